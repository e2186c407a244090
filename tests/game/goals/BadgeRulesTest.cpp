/*
 * Puts a player into known states and checks whether BadgeRules would light the badge of a
 * feature. The tests prepare the bag, purse, tasks, mail or clock, then ask through IsLit, which
 * reads the state as it is at that moment. Gather and Own are shortcuts for that preparation: one
 * starts a gathering task, the other stocks the materials of a recipe. Several tests ask about the
 * same badge before and after a single change, so the order of their lines is part of what they
 * check.
 */
#include <gmock/gmock.h>

#include "game/economy/LiveSkillTask.h"
#include "game/economy/Market.h"
#include "game/economy/MoneyTree.h"
#include "game/economy/Travel.h"
#include "game/economy/Welfare.h"
#include "game/goals/BadgeRules.h"
#include "game/model/Formula.h"
#include "game/model/LiveSkill.h"
#include "game/model/RawMaterial.h"
#include "game/online/Email.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

class BadgeRulesTest : public PlayerFixture {
protected:
    void AddSystems(Object& manager) override {
        manager.AddComponent<LiveSkillTask>();
        manager.AddComponent<Email>();
    }

    // Builds new rules for each question and passes no source for the chat count, so the Chat
    // badge stays out when asked through here.
    bool IsLit(RedPointType type) const { return BadgeRules(*player)(type).remindFlag; }

    void Gather(LiveSkillType skill, int level, const std::string& heroId) const {
        auto task = std::make_shared<LiveSkillTaskItem>();
        task->liveSkillType = skill;
        task->liveSkillLevel = level;
        task->heroId = heroId;
        player->System<LiveSkillTask>().AddTask(task);
    }

    // Adds to what the bag already holds, so a second call tops up the first. With lacking = 1, a
    // line that needs 5 gets 4.
    void Own(const BaseFormula& formula, int lacking = 0) const {
        for (const FormulaItem& line : formula.formulaItems)
            Bag().Add(RawMaterialCatalogue::Get(line.rawMaterialId), line.num - lacking);
    }
};

TEST_F(BadgeRulesTest, ChatPrintsItsUnreadCount) {
    int unread = 12;
    const BadgeRules rules(*player, [&unread] { return unread; });
    EXPECT_EQ(rules(RedPointType::Chat).unreadCount, 12);
    EXPECT_TRUE(rules(RedPointType::Chat).remindFlag);
    // The lambda holds unread by reference and the rules object stays the same, so this passes
    // only if the count is fetched again on each question.
    unread = 0;
    EXPECT_FALSE(rules(RedPointType::Chat).remindFlag);
    EXPECT_FALSE(IsLit(RedPointType::Chat)) << "without a chat service nothing is unread";
}

TEST_F(BadgeRulesTest, WelfareWaitsUntilEveryGiftOfTheDayIsClaimed) {
    EXPECT_TRUE(IsLit(RedPointType::WelfareGoods)) << "today's gifts are not drawn yet";
    Welfare welfare(*player);
    // Stops one short of the end, leaving the last gift unclaimed: with 4 gifts the loop claims 0,
    // 1 and 2.
    for (std::size_t gift = 0; gift + 1 < welfare.GetWelfareList().size(); ++gift) welfare.Claim(gift);
    EXPECT_TRUE(IsLit(RedPointType::WelfareGoods));
    welfare.Claim(welfare.GetWelfareList().size() - 1);
    EXPECT_FALSE(IsLit(RedPointType::WelfareGoods));
}

TEST_F(BadgeRulesTest, AMailIsOpenUntilReadOrUntilItsAttachmentsAreTaken) {
    Email& mailbox = player->System<Email>();
    ASSERT_TRUE(mailbox.Add({}, "a letter"));
    EXPECT_TRUE(IsLit(RedPointType::Email));
    mailbox.list.front()->readFlag = true;
    EXPECT_FALSE(IsLit(RedPointType::Email));

    ASSERT_TRUE(mailbox.Add({BuildItem(Jade(), 5)}, "a parcel"));
    // The newest mail is expected at the front, so this marks the parcel and not the letter, which
    // was already read above.
    mailbox.list.front()->readFlag = true;
    EXPECT_TRUE(IsLit(RedPointType::Email)) << "read, but not taken";
    mailbox.list.front()->receiveFlag = true;
    EXPECT_FALSE(IsLit(RedPointType::Email));
}

TEST_F(BadgeRulesTest, AWorkshopLightsWhenOneRecipeCanBeMadeOnce) {
    const BaseFormula ring = FormulaUtil::GetFormula(EquipmentType::Ring, 5);
    Own(ring, 1);
    EXPECT_FALSE(IsLit(RedPointType::Crafting)) << "one of each short";
    // The last material was one short and gets num - (num - 1) = 1 more here, which just completes
    // it. Another material ends at twice its own need minus the last one's need, which is enough
    // as long as it needs no less than the last.
    Own(ring, ring.formulaItems.back().num - 1);
    EXPECT_TRUE(IsLit(RedPointType::Crafting));
    EXPECT_FALSE(IsLit(RedPointType::Alchemy)) << "the ring's materials make no elixir";

    Own(FormulaUtil::GetFormula(ElixirType::Resist, 3));
    EXPECT_TRUE(IsLit(RedPointType::Alchemy));
}

TEST_F(BadgeRulesTest, TicketsAndElixirsCountByTheirKind) {
    const RedPointType kinds[] = {RedPointType::Recruite, RedPointType::Library, RedPointType::Energy};
    for (const RedPointType kind : kinds) EXPECT_FALSE(IsLit(kind)) << EnumName(kind);
    Bag().Add(RecruitTicket(), 1);
    Bag().Add(LibraryTicket(), 1);
    Bag().Add(EnergyElixir(), 1);
    for (const RedPointType kind : kinds) EXPECT_TRUE(IsLit(kind)) << EnumName(kind);
}

TEST_F(BadgeRulesTest, DailyTriesLightTheirBadgesUntilUsedUp) {
    Asset().Set(Currency::FairyStone, 1'000'000);
    EXPECT_TRUE(IsLit(RedPointType::Shop));
    Market market(*player);
    // The badge may go out only after the last redraw, so the loop has to use up the full
    // allowance, and a redraw that fails early stops the test.
    for (int redraw = 0; redraw < Market::kMaxRefreshTimes; ++redraw) ASSERT_TRUE(market.Redraw());
    EXPECT_FALSE(IsLit(RedPointType::Shop));
    Market::Reset();
    EXPECT_TRUE(IsLit(RedPointType::Shop)) << "a reset gives fresh tries";

    EXPECT_TRUE(IsLit(RedPointType::FairyStone));
    // Has to come after the FairyStone question above: it shows that asking for the badge first
    // leaves the day's limit at 10,000.
    EXPECT_EQ(MoneyTree::TodaysFreeShakes().maxTimes, 10'000) << "the badge asked first today";
    EXPECT_TRUE(IsLit(RedPointType::Arena));
    // Passes a limit of 1 but expects 5, so the limit already in place must win over the argument
    // of a later call.
    EXPECT_EQ(RefreshData::Get("ArenaBattleTimes", 1).maxTimes, 5);
}

TEST_F(BadgeRulesTest, AFormationSlotIsWaitingOnlyOnceFiveCouldFillIt) {
    // Runs three times, which makes four heroes with the leader. The formation holds just the
    // leader, so free slots alone must not light the badge.
    for (int hero = 1; hero < 4; ++hero) AddHero();
    Roster().SetBattleArray({Leader()});
    EXPECT_FALSE(IsLit(RedPointType::BattleArray)) << "four heroes";
    AddHero();
    EXPECT_TRUE(IsLit(RedPointType::BattleArray));
}

TEST_F(BadgeRulesTest, GatheringWaitsForABetterTierOrAnIdleHero) {
    EXPECT_TRUE(IsLit(RedPointType::Mining)) << "the leader is idle";
    // A task in another skill still occupies the leader, so the Mining badge loses its idle hero.
    Gather(LiveSkillType::Woodcutting, 1, Leader()->id);
    EXPECT_FALSE(IsLit(RedPointType::Mining)) << "nobody is idle";

    // Each task gets a hero of its own. The extra hero added afterwards is idle, yet the badge
    // stays out because the skill already has its full number of tasks.
    for (int task = 0; task < BadgeRules::kTasksPerSkill; ++task) Gather(LiveSkillType::Mining, 2, AddHero()->id);
    AddHero();
    EXPECT_FALSE(IsLit(RedPointType::Mining)) << "four tasks at the skill's level";
    // The running tasks are at level 2, so a skill at level 3 gives a reason to replace them.
    LiveSkillUtil::GetLiveSkill(LiveSkillType::Mining).level = 3;
    EXPECT_TRUE(IsLit(RedPointType::Mining)) << "the tasks could gather better";
}

TEST_F(BadgeRulesTest, TravelWaitsForAnEndedTripOrAFreePlace) {
    EXPECT_TRUE(IsLit(RedPointType::Travel));
    // A new Travel is built for each trip, so the trips must be kept outside that object for the
    // limit to be reached.
    for (int trip = 0; trip < Travel::kMaxNum; ++trip) EXPECT_TRUE(Travel(*player).Send({AddHero()}));
    EXPECT_FALSE(IsLit(RedPointType::Travel)) << "five out, none back";
    clock.Advance(Travel::kTripSeconds);
    EXPECT_TRUE(IsLit(RedPointType::Travel));
}

TEST_F(BadgeRulesTest, EnergyForASweep) {
    // Tests both sides of the limit: one point below is too little, the exact amount is enough.
    Asset().Set(Currency::Energy, BadgeRules::kStageBatchEnergy - 1);
    EXPECT_FALSE(IsLit(RedPointType::StageBatch));
    Asset().Set(Currency::Energy, BadgeRules::kStageBatchEnergy);
    EXPECT_TRUE(IsLit(RedPointType::StageBatch));
}

TEST_F(BadgeRulesTest, AReachedTierLightsTheAchievements) {
    EXPECT_FALSE(IsLit(RedPointType::Achievement));
    AddHero(30);
    EXPECT_TRUE(IsLit(RedPointType::Achievement));
}

}  // namespace
}  // namespace kelmora
