/*
 * Watches the quest ribbon on the home view and the mask that points at things, once for a quest
 * done before the view opened and once for a quest done while it is open. Each test enters Home,
 * reads the ribbon's text and asks where the mask points, then acts on it by clicking.
 */
#include "engine/ui/Text.h"
#include "screens/goals/QuestSystem.h"
#include "screens/shell/Guide.h"
#include "screens/shell/GuideHandler.h"
#include "support/screens/ScreenFixture.h"

namespace kelmora {
namespace {

using testing::Contains;
using testing::HasSubstr;

class QuestSystemTest : public ScreenFixture {
protected:
    QuestSystemTest() { CreatePlayer(); }

    std::string Ribbon() { return Find("CurrentQuest")["Text"].As<Text>().GetText(); }
    // False when no mask is active. Otherwise it compares object addresses, so a mask aimed at
    // another button, such as Follower, does not count.
    bool IsPointingAtTheRibbon() {
        Object* const mask = engine.FindActive(Guide::kTemplate);
        return mask && mask->Require<Guide>().Target() == &*Find("CurrentQuest");
    }
};

TEST_F(QuestSystemTest, AQuestDoneBeforeTheViewOpensIsPointedOutAndClaimedOnce) {
    Enter("Home");
    EXPECT_EQ(Ribbon(), "签到成功 (<color=green>1</color>/1)");
    ASSERT_TRUE(IsPointingAtTheRibbon());

    Click(Find("Focus"));
    Wait(0.5);
    EXPECT_THAT(Texts(), Contains("恭喜您获得"));
    EXPECT_EQ(Player::Current().gameProgress.questIndex, 1);
    EXPECT_EQ(Player::Current().myAsset.GetFairyStone(), 5000);
    EXPECT_THAT(Ribbon(), HasSubstr("把等级升到10级"));
}

TEST_F(QuestSystemTest, AnUnfinishedQuestLeadsTheWayAndTurnsGreenWhenDone) {
    Enter("Home");
    Player::Current().gameProgress.Set(&GameProgress::questIndex, 2);
    // The index was changed under an open view, so Home is entered again before the ribbon is
    // read.
    Enter("Home");
    EXPECT_EQ(Ribbon(), "上阵1个弟子 (<color=red>0</color>/1)");
    EXPECT_FALSE(IsPointingAtTheRibbon());

    Click("CurrentQuest");
    EXPECT_EQ(engine.FindActive(Guide::kTemplate)->Require<Guide>().Target()->name, "Follower");
    Click(Find("Focus"));  // to the roster, and out of the chain
    Wait(0.5);
    Enter("Home");

    // One battle member lifts the count from 0 to 1, which the ribbon must show after one check
    // interval.
    Player::Current().myHero.SetBattleArray({Player::Current().myHero.Leader()});
    Wait(QuestSystem::kCheckSeconds);
    EXPECT_EQ(Ribbon(), "上阵1个弟子 (<color=green>1</color>/1)");
    EXPECT_FALSE(IsPointingAtTheRibbon()) << "only a quest done before the view opened is pointed out";
}

}  // namespace
}  // namespace kelmora
