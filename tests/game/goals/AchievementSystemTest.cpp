/*
 * Builds the achievement list from the player's heroes, skills, assets and progress, then claims
 * tiers and checks what is stored. The list joins live values with stored claims, each holding a
 * tier index and a flag. A claim moves the index on until the last tier, where the flag is set
 * instead. Tests fetch an entry again after a claim to see the stored state rather than their own
 * copy.
 */
#include <gmock/gmock.h>

#include "game/foundation/UtilStore.h"
#include "game/goals/AchievementSystem.h"
#include "game/model/LiveSkill.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

class AchievementSystemTest : public PlayerFixture {
protected:
    // Fetches the whole list anew each time. Looking up by the enumeration's index relies on the
    // list being in that order.
    AchievementInfo Get(AchievementType type) const {
        return AchievementSystem::GetAchievementList(*player).at(EnumIndex(type));
    }
    std::vector<AchievementReceiveItem> Claims() const {
        return Util::GetStoreOr<std::vector<AchievementReceiveItem>>(AchievementSystem::kStoreKey);
    }
};

TEST_F(AchievementSystemTest, AFirstLookStoresEveryKindAtItsFirstTier) {
    const std::vector<AchievementInfo> list = AchievementSystem::GetAchievementList(*player);
    ASSERT_EQ(list.size(), kEnumCount<AchievementType>);
    // Merely asking for the list has written these claims; nothing was received yet.
    EXPECT_EQ(Claims().size(), kEnumCount<AchievementType>);
    EXPECT_THAT(StoredJson(AchievementSystem::kStoreKey),
                testing::StartsWith(R"([{"type":0,"receiveFlag":false,"targetIndex":0},)"));

    const AchievementInfo& level = list.front();
    EXPECT_EQ(level.GetTitle(), "学有所成I");
    EXPECT_EQ(level.GetDesc(), "任意一个弟子等级到达30级");
    EXPECT_EQ(level.currentValue, 1);
    EXPECT_FALSE(level.completeFlag);
    EXPECT_THAT(Summary(level.awardList), testing::ElementsAre("Jade x500", "FairyStone x50000"));
}

TEST_F(AchievementSystemTest, AClaimMovesOnOneTierOnceAndIsKeptAcrossARelaunch) {
    // Level 65 passes the tiers at 30 and 60 but not the one at 90, so exactly two claims succeed.
    AddHero(65);
    AchievementInfo level = Get(AchievementType::HeroLevel);
    ASSERT_TRUE(AchievementSystem::Receive(level));
    // Receive also moves the caller's entry on, not just the stored claim.
    EXPECT_EQ(level.targetIndex, 1);

    Relaunch();
    level = Get(AchievementType::HeroLevel);
    EXPECT_EQ(level.GetTitle(), "学有所成II");
    EXPECT_EQ(level.targetValue(), 60);
    EXPECT_TRUE(level.IsClaimable()) << "65 reaches the next tier at once";
    ASSERT_TRUE(AchievementSystem::Receive(level));
    EXPECT_FALSE(AchievementSystem::Receive(level)) << "90 is not reached";
    EXPECT_EQ(Get(AchievementType::HeroLevel).targetIndex, 2);
}

TEST_F(AchievementSystemTest, TheLastTierIsClaimedOnceAndStays) {
    LiveSkillUtil::GetLiveSkill(LiveSkillType::Alchemy).level = 4;
    for (int tier = 0; tier < 3; ++tier) {
        AchievementInfo alchemy = Get(AchievementType::Alchemy);
        ASSERT_TRUE(AchievementSystem::Receive(alchemy)) << tier;
    }
    const AchievementInfo alchemy = Get(AchievementType::Alchemy);
    // The index stays on the last tier after the third claim. The flag alone marks it as taken, so
    // the entry is complete but no longer claimable.
    EXPECT_EQ(alchemy.targetIndex, 2);
    EXPECT_TRUE(alchemy.receiveFlag);
    EXPECT_EQ(alchemy.GetTitle(), "炼丹大师III");
    EXPECT_TRUE(alchemy.completeFlag && !alchemy.IsClaimable());
}

TEST_F(AchievementSystemTest, TheArenaCountsARankThatFalls) {
    EXPECT_FALSE(Get(AchievementType::Arena).completeFlag) << "no rank yet is 1000";
    // A lower rank is better, so the target is met from above: 15 is enough for the first tier,
    // but the next asks for 10.
    Progress().Set(&GameProgress::arenaMaxRank, 15);
    AchievementInfo arena = Get(AchievementType::Arena);
    EXPECT_TRUE(arena.completeFlag);
    ASSERT_TRUE(AchievementSystem::Receive(arena));
    EXPECT_FALSE(Get(AchievementType::Arena).completeFlag) << "15 is not within 10";
}

TEST_F(AchievementSystemTest, TargetsAreWrittenWithTheirUnits) {
    AchievementInfo trees{.type = AchievementType::MoneyTreeTimes};
    EXPECT_EQ(trees.GetDesc(), "累计摇钱树摇500次");
    trees.targetIndex = 9;
    // From ten thousand on the target is written in units of 万, so 500,000 reads as 50万.
    EXPECT_EQ(trees.GetDesc(), "累计摇钱树摇50万次");
    trees.targetIndex = 10;
    EXPECT_EQ(trees.targetValue(), 0) << "past the last tier";
}

TEST_F(AchievementSystemTest, ADamagedClaimStaysOnATierThatExists) {
    Util::SetStore(AchievementSystem::kStoreKey,
                   std::vector<AchievementReceiveItem>{{.type = AchievementType::Alchemy, .targetIndex = 40}});
    // The stored index 40 is pulled back to 2, the last tier, so the lookup of its target stays
    // within the table.
    EXPECT_EQ(Get(AchievementType::Alchemy).targetIndex, 2);
}

TEST_F(AchievementSystemTest, AClaimIsKeptEvenWhenTheStoredListLostItsEntry) {
    AddHero(30);
    AchievementInfo level = Get(AchievementType::HeroLevel);
    // The entry was fetched before the stored list was emptied. The claim must add its own record,
    // or the same tier could be claimed again.
    Util::SetStore(AchievementSystem::kStoreKey, std::vector<AchievementReceiveItem>{});
    ASSERT_TRUE(AchievementSystem::Receive(level));
    EXPECT_EQ(Get(AchievementType::HeroLevel).targetIndex, 1);
}

TEST_F(AchievementSystemTest, LifetimeTotalsCountEveryGainAndNoSpending) {
    Asset().Add(Currency::Jade, 60'000);
    ASSERT_TRUE(Asset().Spend(Currency::Jade, 60'000));
    // The gains add up to 100,000 although 60,000 were spent in between, so a total taken from the
    // balance would fall short.
    Asset().Add(Currency::Jade, 40'000);
    EXPECT_TRUE(Get(AchievementType::JadeTotal).completeFlag);
    Asset().Add(Currency::FairyStone, 5'000'000);
    EXPECT_TRUE(Get(AchievementType::FairyStoneTotal).completeFlag);
}

}  // namespace
}  // namespace kelmora
