// The eight entrusts that the sect hall hands out each day: things to hand in, or things to do a few times. Each pays
// when it is finished, and all eight together earn the day's final award.
#pragma once

#include <string>
#include <vector>

#include "game/foundation/Outcome.h"
#include "game/model/Player.h"

namespace kelmora {

KELMORA_ENUM(EntrustType, ElixirExp, ElixirHealth, ElixirAttack, ElixirDefense, ElixirSpeed, Spirit, BookFragment,
             StarStone, MoneyTree, Recruit, Library, Travel, Invade, Arena);

struct EntrustInfo {
    EntrustType type = EntrustType::ElixirExp;
    std::string desc;           // the task and its progress, with colour tags
    int currentValue = 0;       // the counter now, or the items held, up to the target
    int targetValue = 0;        // the counter to reach, or the items to hand in; 0 until it is drawn
    int diffValue = 0;          // how far the counter has to rise
    int level = 0;              // the grade of the elixirs asked for
    bool completeFlag = false;  // the counter was reached, or the items were handed in
    bool receiveFlag = false;   // it has paid
    std::string date;

    KELMORA_FIELDS(type, desc, currentValue, targetValue, diffValue, level, completeFlag, receiveFlag, date)

    bool IsReady() const { return !receiveFlag && currentValue >= targetValue; }
    std::string_view Icon() const;

    void AfterRead();
};

class EntrustBoard {
public:
    static constexpr std::string_view kStoreKey = "entrustList";

    // Today's entrusts with their progress as it is now. The first board of a day draws them.
    explicit EntrustBoard(Player& player);

    // Whether today's stored list has an entrust that is not complete. It draws nothing.
    static bool HasUnfinished();

    const std::vector<EntrustInfo>& GetEntrustList() const { return entrustList_; }
    bool IsAllComplete() const;
    // False for a board that was held over midnight: its entrusts are yesterday's.
    bool IsTodays() const;
    // Takes what the entrust asks for and grants its reward. It refuses without a word.
    Outcome<void> Complete(std::size_t index);

    static ItemList GetQuestCompleteAwards();
    static bool IsFinalAwardTaken();
    // It refuses without a word.
    Outcome<void> TakeFinalAward();

private:
    void DrawEntrusts(const std::string& date);
    void DrawTarget(EntrustInfo& entrust) const;
    void Refresh(EntrustInfo& entrust) const;

    Player& player_;
    std::vector<EntrustInfo> entrustList_;
};

}  // namespace kelmora
