/*
 * Covers the daily board of eight tasks: how it is drawn, how progress is shown, and how single
 * and final awards are paid. Opening a board loads the stored list, or draws a new one if the date
 * has passed, and fills in missing targets, texts and completion flags. Some tasks follow a
 * progress counter and are done when it reaches the target, while others ask for goods and are
 * done only once these are handed in. Tests therefore plant a list and set the counters or the bag
 * first, and open the board afterwards.
 */
#include <set>

#include "game/economy/EntrustBoard.h"
#include "game/model/RefreshData.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

constexpr int kDay = 24 * 60 * 60;

class EntrustBoardTest : public PlayerFixture {
protected:
    // Today's list, as if the day had drawn these.
    void PlantEntrusts(std::vector<EntrustInfo> entrusts) const {
        // Without today's date the board would treat the list as stale and draw its own. The
        // vector is taken by value, so stamping it leaves the caller's list alone.
        for (EntrustInfo& entrust : entrusts) entrust.date = RefreshData::Today();
        Util::SetStore(EntrustBoard::kStoreKey, entrusts);
    }

    // Duplicates collapse in the set, so a size equal to the list's proves that no kind was drawn
    // twice.
    static std::set<EntrustType> KindsOf(const EntrustBoard& board) {
        std::set<EntrustType> kinds;
        for (const EntrustInfo& entrust : board.GetEntrustList()) kinds.insert(entrust.type);
        return kinds;
    }

    // Whether any of `days` new days drew that kind.
    bool EverDrawn(EntrustType kind, int days) {
        // The clock moves before the look, so the current day's list is not considered, and the
        // clock stays advanced afterwards. Set the leader's level before calling, since the draw
        // depends on it.
        for (int day = 0; day < days; ++day) {
            clock.Advance(kDay);
            if (KindsOf(EntrustBoard(*player)).contains(kind)) return true;
        }
        return false;
    }
};

TEST_F(EntrustBoardTest, EachDayDrawsEightKindsOnceAndKeepsThemUntilMidnight) {
    const EntrustBoard first(*player);  // the home view asks before the hall was ever shown
    ASSERT_EQ(first.GetEntrustList().size(), 8);
    EXPECT_EQ(KindsOf(first).size(), 8);
    // HasUnfinished takes no board and goes by what is stored, so opening the first board must
    // already have saved the draw.
    EXPECT_TRUE(EntrustBoard::HasUnfinished());

    const EntrustBoard again(*player);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(again.GetEntrustList()[i].type, first.GetEntrustList()[i].type);
        EXPECT_EQ(again.GetEntrustList()[i].targetValue, first.GetEntrustList()[i].targetValue);
    }

    // A list of one makes the change visible: the next day must replace it with eight new entries,
    // not keep or top it up.
    PlantEntrusts({EntrustInfo{.type = EntrustType::Recruit, .targetValue = 1, .diffValue = 1}});
    clock.Advance(kDay);
    const EntrustBoard tomorrow(*player);
    EXPECT_EQ(tomorrow.GetEntrustList().size(), 8);
    EXPECT_EQ(tomorrow.GetEntrustList().front().date, RefreshData::Today());
}

TEST_F(EntrustBoardTest, AnInvasionIsAskedForOnlyAtTheLevelWhereInvasionsBegin) {
    // 89 and 91 sit on both sides of 90, so a check for "at least 90" would fail here.
    for (const int level : {1, 89, 91, 240}) {
        Leader()->level = level;
        EXPECT_FALSE(EverDrawn(EntrustType::Invade, 12)) << "level " << level;
    }
    Leader()->level = 90;
    // The draw is random, so the positive case gets 30 days, more than the 12 used for the levels
    // that should never see one.
    EXPECT_TRUE(EverDrawn(EntrustType::Invade, 30));
}

TEST_F(EntrustBoardTest, ACounterEntrustShowsItsProgressAndCompletesWhenReached) {
    Progress().Set(&GameProgress::recruitTimes, 10);
    // Left without a target, the entry has it worked out when the board opens: the counter's
    // current 10 plus a drawn step of 1 to 3. Past recruits therefore do not count.
    PlantEntrusts({EntrustInfo{.type = EntrustType::Recruit}});
    const EntrustInfo drawn = EntrustBoard(*player).GetEntrustList().front();
    EXPECT_THAT(drawn.diffValue, testing::AllOf(testing::Ge(1), testing::Le(3)));
    EXPECT_EQ(drawn.targetValue, 10 + drawn.diffValue);

    // Target 12 with step 2 means the task began at 10. At 11 the progress shown is 2 - (12 - 11)
    // = 1, so the text is red and reads 1/2.
    PlantEntrusts({EntrustInfo{.type = EntrustType::Recruit, .targetValue = 12, .diffValue = 2}});
    Progress().Set(&GameProgress::recruitTimes, 11);
    EntrustBoard board(*player);
    EXPECT_EQ(board.GetEntrustList().front().desc, "招募弟子2次 (<color=red>1</color>/2)");
    EXPECT_FALSE(board.Complete(0));

    Progress().Set(&GameProgress::recruitTimes, 12);
    // Opened anew so that the text and the flag are worked out with the counter at 12.
    EntrustBoard reopened(*player);
    EXPECT_EQ(reopened.GetEntrustList().front().desc, "招募弟子2次 (<color=#00A400>2</color>/2)");
    EXPECT_TRUE(reopened.GetEntrustList().front().completeFlag);
    ASSERT_TRUE(reopened.Complete(0));
    EXPECT_EQ(Asset().GetFairyStone(), 5000);
    EXPECT_EQ(Asset().Get(Currency::Contribution), 100);
    // The flag says the goal is reached, not that the award is still due, so a second call must
    // pay nothing.
    EXPECT_FALSE(reopened.Complete(0));
    EXPECT_EQ(Asset().GetFairyStone(), 5000);
}

TEST_F(EntrustBoardTest, GoodsAreCountedUpToTheTargetAndHandedInOnce) {
    Bag().Add(StarStone(), 5);
    PlantEntrusts({EntrustInfo{.type = EntrustType::StarStone, .targetValue = 3}});
    EntrustBoard board(*player);
    // Five are held but the text stops at the target of 3. It is green because there is enough,
    // yet the flag stays false, since goods count as done only when they are handed in.
    EXPECT_EQ(board.GetEntrustList().front().desc, "上交3个星魂石 (<color=#00A400>3</color>/3)");
    EXPECT_FALSE(board.GetEntrustList().front().completeFlag);

    ASSERT_TRUE(board.Complete(0));
    // Takes exactly the target: 5 - 3 leaves 2.
    EXPECT_EQ(Bag().Count("StarStone"), 2);
    ASSERT_FALSE(notices.awards.empty());
    EXPECT_EQ(Summary(notices.awards.back().items),
              (std::vector<std::string>{"FairyStone x5000", "ContributeVal x100"}));
    EXPECT_FALSE(board.Complete(0));
    EXPECT_EQ(Bag().Count("StarStone"), 2);

    // Once handed in it stays done, though the bag no longer holds enough.
    EXPECT_EQ(EntrustBoard(*player).GetEntrustList().front().desc, "上交3个星魂石 (<color=#00A400>3</color>/3)");
}

TEST_F(EntrustBoardTest, TooFewGoodsAreNotTaken) {
    Bag().Add(Spirit(), 1);
    PlantEntrusts({EntrustInfo{.type = EntrustType::Spirit, .targetValue = 2}});
    EntrustBoard board(*player);
    EXPECT_EQ(board.GetEntrustList().front().desc, "上交2个元神碎片 (<color=red>1</color>/2)");
    // Handing in is all or nothing: one of two is refused, and the single piece stays in the bag.
    EXPECT_FALSE(board.Complete(0));
    EXPECT_EQ(Bag().Count("Spirit"), 1);
    EXPECT_EQ(Asset().GetFairyStone(), 0);
}

TEST_F(EntrustBoardTest, TheElixirsAskedForFollowTheAlchemyLevel) {
    for (const auto& [alchemy, highest] : {std::pair{1, 1}, {3, 2}, {8, 4}}) {
        LiveSkillUtil::GetLiveSkill(LiveSkillType::Alchemy).level = alchemy;
        std::set<int> grades;
        for (int draw = 0; draw < 40; ++draw) {
            // The entry names no grade, so each newly opened board draws one. Planting it again in
            // every pass is what makes 40 separate draws.
            PlantEntrusts({EntrustInfo{.type = EntrustType::ElixirAttack}});
            grades.insert(EntrustBoard(*player).GetEntrustList().front().level);
        }
        // The set is sorted, so its ends are the lowest and highest grades drawn. A better
        // alchemist still gets the easy grades, and only the upper end moves.
        EXPECT_EQ(*grades.begin(), 1) << "alchemy " << alchemy;
        EXPECT_EQ(*grades.rbegin(), highest) << "alchemy " << alchemy;
    }
}

TEST_F(EntrustBoardTest, TheFinalAwardIsTakenOnceADayWhenAllEightAreDone) {
    Progress().Set(&GameProgress::moneyTreeTimes, 100);
    std::vector<EntrustInfo> done(8, EntrustInfo{.type = EntrustType::MoneyTree, .targetValue = 50, .diffValue = 50});
    // Seven tasks have their target of 50 behind them at 100 shakes. The last needs 150, so one
    // open task is enough to hold back the final award.
    done.back().targetValue = 150;
    PlantEntrusts(done);
    EntrustBoard board(*player);
    EXPECT_FALSE(board.IsAllComplete());
    EXPECT_FALSE(board.TakeFinalAward());

    Progress().Set(&GameProgress::moneyTreeTimes, 150);
    EntrustBoard reopened(*player);
    // No single task was claimed with Complete beforehand: for counter tasks, reaching the target
    // is enough for the final award.
    ASSERT_TRUE(reopened.TakeFinalAward());
    EXPECT_EQ(Summary(notices.awards.back().items), Summary(EntrustBoard::GetQuestCompleteAwards()));
    EXPECT_TRUE(EntrustBoard::IsFinalAwardTaken());
    EXPECT_FALSE(reopened.TakeFinalAward());

    // The hall left open over midnight still holds yesterday's eight: they earn no second award.
    clock.Advance(kDay);
    EXPECT_FALSE(EntrustBoard::IsFinalAwardTaken());
    EXPECT_FALSE(reopened.TakeFinalAward());
    // The refused attempt must not mark the new day as taken, or today's own eight tasks could no
    // longer earn their award.
    EXPECT_FALSE(EntrustBoard::IsFinalAwardTaken());
}

}  // namespace
}  // namespace kelmora
