/*
 * Checks how heroes are sent to gather for a skill and what a paid speed-up yields. Assigning puts
 * a hero on a tier of one skill, taking him off his earlier place, and a speed-up pays an hour's
 * income for the tasks running at that moment. Gathering objects are thin views on shared state,
 * so two of them for the same skill see the same tasks.
 */
#include <set>

#include "game/economy/Gathering.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

constexpr LiveSkillType kSkill = LiveSkillType::Mining;  // favoured by metal, and by every element at once

class GatheringTest : public PlayerFixture {
protected:
    void AddSystems(Object& manager) override { manager.AddComponent<LiveSkillTask>(); }

    // Builds a new object on each call, which is enough because the tasks live outside it.
    Gathering Mining() const { return Gathering(*player, kSkill); }

    // Hides the base class's AddHero, hence the qualified call. The hero is already in the roster
    // when element and quality are set, and the change reaches it through the shared pointer.
    std::shared_ptr<HeroInfo> AddHero(FiveElement element, int quality) {
        auto hero = PlayerFixture::AddHero();
        hero->fiveElement = element;
        hero->quality = quality;
        return hero;
    }

    std::vector<std::string> Workers() const {
        std::vector<std::string> ids;
        for (const GatheringTaskPtr& task : Mining().Tasks()) ids.push_back(task->heroId);
        return ids;
    }
};

TEST_F(GatheringTest, AssigningAllFillsTheFreePlacesFavouredFirstThenByQuality) {
    // The leader would otherwise be a candidate too and upset the expected order.
    Roster().Remove(Leader()->id);
    const auto red = AddHero(FiveElement::Mu, 4);
    const auto blue = AddHero(FiveElement::Jin, 1);
    const auto purple = AddHero(FiveElement::Shui, 2);
    // Placed by hand before the rest, so he keeps the first place although blue is favoured.
    ASSERT_TRUE(Mining().ExecTask(*purple, 1));

    ASSERT_TRUE(Mining().AssignAll(1));
    // Blue, with quality 1, goes before red, with quality 4, because the favoured element counts
    // first. The additions below show the same: 0.25 for blue, 0 for red.
    EXPECT_EQ(Workers(), (std::vector<std::string>{purple->id, blue->id, red->id}));
    EXPECT_FLOAT_EQ(Mining().TasksAt(1)[1]->addition, 0.25f);
    EXPECT_FLOAT_EQ(Mining().TasksAt(1)[2]->addition, 0);

    // Six heroes are on hand now, and the number of tasks has to stop at kMaxTaskNum however many
    // are left over.
    for (int hero = 0; hero < 3; ++hero) AddHero(FiveElement::All, 0);
    ASSERT_TRUE(Mining().AssignAll(1));
    EXPECT_EQ(Mining().Tasks().size(), Gathering::kMaxTaskNum);
    EXPECT_TRUE(Mining().IsFull());
}

TEST_F(GatheringTest, AHeroMovesFromAnotherSkillOrTierButNotOntoTheSameOne) {
    LiveSkillUtil::GetLiveSkill(kSkill).level = 3;
    const auto hero = AddHero(FiveElement::Tu, 0);
    ASSERT_TRUE(Gathering(*player, LiveSkillType::Fishing).ExecTask(*hero, 1));
    // Moves the hero instead of copying him: the fishing task must be gone, and later the change
    // of tier must leave one mining task, not two.
    ASSERT_TRUE(Mining().ExecTask(*hero, 2));
    EXPECT_TRUE(Gathering(*player, LiveSkillType::Fishing).Tasks().empty());
    EXPECT_FALSE(Mining().ExecTask(*hero, 2));
    EXPECT_FALSE(Mining().ExecTask(*hero, 4));  // a tier above the skill's level is locked
    ASSERT_TRUE(Mining().ExecTask(*hero, 3));
    ASSERT_EQ(Mining().Tasks().size(), 1);
    EXPECT_EQ(Mining().UsualTier(), 3);
}

TEST_F(GatheringTest, ASpeedUpPaysAnHourOfEveryTaskFiveTimesADay) {
    LiveSkill& skill = LiveSkillUtil::GetLiveSkill(kSkill);
    skill.exp = 0;
    // Three workers with an income every 600 s have six incomes in an hour, so 18 exp fits one per
    // income: 3 * 6 * 1.
    for (int hero = 0; hero < 3; ++hero) ASSERT_TRUE(Mining().ExecTask(*AddHero(FiveElement::Huo, 0), 1));

    Mining().SpeedUp();
    EXPECT_EQ(skill.exp, 18);
    ASSERT_EQ(notices.awards.size(), 1);
    std::set<std::string> ids;
    // insert reports false for an id seen before, so the award must merge equal items from
    // different workers into one entry.
    for (const ItemPtr& item : notices.awards.front().items) EXPECT_TRUE(ids.insert(item->id).second) << item->id;
    EXPECT_EQ(Mining().SpeedUpsToday().currentTimes, 1);
    // The bonus hour leaves the running timers alone: the full 600 s are still to go.
    for (const GatheringTaskPtr& task : Mining().Tasks()) EXPECT_EQ(task->SecondsToIncome(), 600);

    // One speed-up was used above, and these four bring the day to its limit of five.
    for (int more = 0; more < 4; ++more) Mining().SpeedUp();
    EXPECT_EQ(Mining().CanSpeedUp().RefusalText(), "今日加速次数已用完");
    clock.Advance(24 * 60 * 60);
    EXPECT_TRUE(Mining().CanSpeedUp());
}

// A speed-up paid after its view has closed works on the tasks as they are then.
TEST_F(GatheringTest, ALateSpeedUpPaysTheTasksThatAreLeft) {
    const auto hero = AddHero(FiveElement::Huo, 0);
    ASSERT_TRUE(Mining().ExecTask(*hero, 1));
    // Made while a task is still running, then used after the task has stopped. It has to find
    // nothing to pay and must not use up one of the day's five.
    const Gathering rules = Mining();
    Mining().Stop(Mining().Tasks());
    rules.SpeedUp();
    EXPECT_TRUE(notices.awards.empty());
    EXPECT_EQ(Mining().SpeedUpsToday().currentTimes, 0);
}

}  // namespace
}  // namespace kelmora
