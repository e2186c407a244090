/*
 * Walks the chain of quests and checks what each one asks for, how its progress reads and what it
 * pays. A QuestChain takes its position from the stored questIndex, CheckQuest measures the
 * current quest against the player, and CompleteQuest pays and moves on. The state a quest looks
 * at therefore has to be set up before CheckQuest runs, which At does as part of building the
 * chain.
 */
#include <gmock/gmock.h>

#include "game/economy/LiveSkillTask.h"
#include "game/goals/QuestChain.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

using testing::ElementsAre;

class QuestChainTest : public PlayerFixture {
protected:
    void AddSystems(Object& manager) override { manager.AddComponent<LiveSkillTask>(); }

    // Stores the index before the chain is built and runs one check, so the caller gets a quest
    // whose progress is already measured.
    QuestChain At(int questIndex) const {
        Progress().Set(&GameProgress::questIndex, questIndex);
        QuestChain chain(*player);
        chain.CheckQuest();
        return chain;
    }
};

TEST_F(QuestChainTest, TheFirstQuestIsDoneOnArrivalAndPaysOnce) {
    QuestChain chain = At(0);
    EXPECT_EQ(chain.CurrentQuest().GetText(), "签到成功 (<color=green>1</color>/1)");

    const auto paid = chain.CompleteQuest();
    ASSERT_TRUE(paid);
    EXPECT_THAT(Summary(*paid), ElementsAre("FairyStone x5000", "Elixir_Exp_Health_1 x20"));
    EXPECT_EQ(Asset().Get(Currency::FairyStone), 5000);
    EXPECT_EQ(Bag().Count("Elixir_Exp_Health_1"), 20);
    EXPECT_EQ(Leader()->level, 5) << "500 experience is what levels 1 to 4 need";
    EXPECT_EQ(chain.CurrentQuest().type, QuestType::Upgrade10);

    Relaunch();
    QuestChain again(*player);
    // The chain is new after the relaunch, so it has to find its place from the save and measure
    // the quest again before anything is asked of it.
    again.CheckQuest();
    EXPECT_EQ(again.CurrentQuest().type, QuestType::Upgrade10) << "the claim was kept";
    EXPECT_FALSE(again.CompleteQuest()) << "the leader is far from level 10";
    EXPECT_EQ(Asset().Get(Currency::FairyStone), 5000);
}

TEST_F(QuestChainTest, ProgressIsRedUntilItReachesTheTarget) {
    Leader()->SetLevel(3);
    QuestChain chain = At(1);
    EXPECT_EQ(chain.CurrentQuest().GetText(), "把等级升到10级 (<color=red>3</color>/10)");
    EXPECT_THAT(chain.CurrentQuest().targetNames, ElementsAre("Follower", "HeroItem", "Upgrade"));
    EXPECT_THAT(Summary(chain.CurrentQuest().awardList), ElementsAre("RecruitTicket_0 x5"));
}

TEST_F(QuestChainTest, PlaceholdersNameTheStageAndTheRealm) {
    // The stage or realm is already filled in, while {0} and {1} stay open in desc for the
    // progress and the target.
    EXPECT_EQ(At(3).CurrentQuest().desc, "通关仙灵岛1-1 ({0}/{1})");
    EXPECT_EQ(At(15).CurrentQuest().desc, "通关仙灵岛1-10 ({0}/{1})");
    EXPECT_EQ(At(22).CurrentQuest().desc, "任意弟子突破到筑基期 ({0}/{1})");
}

TEST_F(QuestChainTest, RepeatingQuestsGrowWithEveryCycle) {
    struct Case {
        int questIndex;
        QuestType type;
        int target;
    };
    // The cycle is nine quests long: Upgrade comes at 23, 32 and 41 and asks for ten levels more
    // each time, 60, 70 and 80. In the same way Challenge goes from 1 at index 31 to 2 at index
    // 40.
    const Case cases[] = {
        {23, QuestType::Upgrade, 60},  {32, QuestType::Upgrade, 70},  {41, QuestType::Upgrade, 80},
        {24, QuestType::Stage, 20},    {27, QuestType::Travel, 5},    {38, QuestType::Tower, 20},
        {31, QuestType::Challenge, 1}, {40, QuestType::Challenge, 2},
    };
    for (const Case& test : cases) {
        const QuestItem quest = At(test.questIndex).CurrentQuest();
        EXPECT_EQ(quest.type, test.type) << test.questIndex;
        EXPECT_EQ(quest.targetValue, test.target) << test.questIndex;
    }
}

TEST_F(QuestChainTest, ALifetimeCounterCanFinishARepeatingQuestOnArrival) {
    // Progress is the total ever reached, not what was done since the quest began, so 35 already
    // covers the target of 20.
    Progress().Set(&GameProgress::stageIndex, 35);
    const QuestItem stage = At(24).CurrentQuest();
    EXPECT_TRUE(stage.completeFlag());
    EXPECT_EQ(stage.desc, "通关仙灵岛1-20 ({0}/{1})");
}

TEST_F(QuestChainTest, LevelsPastTheLastAreSkipped) {
    // Index 194 is 23 + 19 * 9, an Upgrade quest whose target would be 60 + 19 * 10 = 250. The
    // check inside At passes over it and stores 195.
    QuestChain chain = At(194);
    EXPECT_EQ(chain.CurrentQuest().type, QuestType::Stage);
    EXPECT_EQ(Progress().questIndex, 195);
    EXPECT_EQ(chain.CurrentQuest().targetValue, 10 * (2 + 19));
    // The target of 210 reads as 11-10 because a chapter has 20 stages: ten full chapters make
    // 200, and 10 are left.
    EXPECT_EQ(chain.CurrentQuest().desc, "通关翠云峰11-10 ({0}/{1})") << "read at once, not two seconds later";
}

TEST_F(QuestChainTest, GatheringQuestsCountTasksAndPayTheirMaterials) {
    auto task = std::make_shared<LiveSkillTaskItem>();
    task->liveSkillType = LiveSkillType::Herbalism;
    task->heroId = Leader()->id;
    player->System<LiveSkillTask>().AddTask(task);

    QuestChain chain = At(11);
    EXPECT_TRUE(chain.CurrentQuest().completeFlag());
    EXPECT_THAT(Summary(chain.CurrentQuest().awardList),
                ElementsAre("RawMaterial_Horn_1 x30", "RawMaterial_Herbs_1 x50"));
}

TEST_F(QuestChainTest, AConditionThatHeldOnceStaysCountedWhileTheQuestIsCurrent) {
    QuestChain chain = At(10);
    // A reference to the leader's own slot, so the assignments below put the piece on and take it
    // off again.
    auto& piece = Leader()->equipments[0];
    piece = std::make_shared<Equipment>();
    chain.CheckQuest();
    piece = nullptr;
    chain.CheckQuest();
    EXPECT_TRUE(chain.CurrentQuest().completeFlag());
    // That the condition once held is remembered by the chain object and not in the save, so a
    // newly built chain starts without it.
    EXPECT_FALSE(At(10).CurrentQuest().completeFlag()) << "a new home view reads it afresh";
}

}  // namespace
}  // namespace kelmora
