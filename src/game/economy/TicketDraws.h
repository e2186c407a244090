// What tickets buy: heroes at the recruiting terrace, and books in the library. Both draw by one rule. A gold or red
// ticket gives its own quality; an ordinary one leaves it to chance, except that ten of them always hold a red.
#pragma once

#include <memory>
#include <vector>

#include "game/foundation/Outcome.h"
#include "game/model/Player.h"

namespace kelmora {

// The size of a ten-draw.
inline constexpr int kBatchNum = 10;

class Recruiting {
public:
    using Heroes = std::vector<std::shared_ptr<HeroInfo>>;

    explicit Recruiting(Player& player) : player_(player) {}

    // The heroes have joined the roster. `quality` is the ticket's, and `num` is 1 or kBatchNum.
    Outcome<Heroes> Recruit(int quality, int num);
    // Names the last ten-draw, so that an ad's reward can say which one it buys again.
    int LastBatch() const { return batchNo_; }
    // What an ad buys: ten others in place of ten-draw `batch`. Nobody, when that is not the last one: a second reward
    // for the same ten-draw buys nothing.
    Heroes Reroll(int batch);

private:
    Heroes Enlist(int quality, int num);

    Player& player_;
    Heroes currentList_;  // the last ten-draw
    int currentQuality_ = 0;
    int batchNo_ = 0;
};

enum class BookKind { Skill, Talent };

// The books are in the bag. `quality` is the ticket's, and `num` is 1 or kBatchNum.
Outcome<ItemList> Realize(Player& player, BookKind kind, int quality, int num);

}  // namespace kelmora
