// Raises the enhancement level of a piece of gear or a skill book, in place, whether it lies in the bag or is worn.
// Each step costs fairy stones and a material: enhancement stones for gear, book fragments for books.
#pragma once

#include "game/foundation/Outcome.h"
#include "game/model/Player.h"

namespace kelmora {

class Enhancer {
public:
    static constexpr int kFairyStonesPerStep = 1000;
    static constexpr int kMaterialPerStep = 20;
    static constexpr int kLargestBatch = 10;

    // Gear goes up to its own level, and a book up to the leader's.
    Enhancer(Player& player, Equipment& equipment);
    Enhancer(Player& player, Skill& skill);

    // The material, with the count that the player holds.
    ItemPtr Material() const;
    // The steps of a batch: as many as can be paid for and fit under the cap.
    int GetMaxTimes() const;
    Outcome<void> Enhance(int times);

private:
    Outcome<void> Valid(int times) const;

    Player& player_;
    const InventoryItemDetail& subject_;
    EncryptInt& star_;
    std::shared_ptr<InventoryItemDetail> material_;
    int cap_;
    std::string_view capText_;
};

}  // namespace kelmora
