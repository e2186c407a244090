/*
 * Drives the tutorial's handler with chains of names and checks which object the mask points at
 * after each press. A chain is taken name by name: a press on the mask's focus reaches the target
 * below and, after a step's wait, the next name is looked up in whatever scene or popup is then
 * open. TargetNames holds only the names still ahead, without the one pointed at. Each test begins
 * in the Home scene with the handler's own first hint already dismissed, so that the chain it
 * starts is the only one.
 */
#include "game/goals/QuestChain.h"
#include "game/model/Elixir.h"
#include "game/model/Equipment.h"
#include "screens/shell/Guide.h"
#include "screens/shell/GuideHandler.h"
#include "support/screens/ScreenFixture.h"

namespace kelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GuideTest : public ScreenFixture {
protected:
    GuideTest() {
        CreatePlayer();
        Enter("Home");
        SetAside();
    }

    GuideHandler& Handler() { return *GuideHandler::Find(); }

    // The name of what the mask points at, or nothing without a mask.
    std::string Pointed() {
        Object* const mask = engine.FindActive(Guide::kTemplate);
        Object* const target = mask ? mask->Require<Guide>().Target() : nullptr;
        return target ? target->name : std::string();
    }

    // The home view points at the first quest, which is done; a press on the open sky sets that aside.
    void SetAside() {
        Tap({150, 118});
        Wait(GuideHandler::kStepSeconds);
        // ASSERT needs a function that returns void, so this can't stand in the constructor
        // itself. A failure here leaves only this helper.
        ASSERT_EQ(Pointed(), "");
    }

    void Press() {
        Click(Find("Focus"));
        // Slightly more than one step, so that the handler has surely moved on to the next name.
        Wait(GuideHandler::kStepSeconds + 0.1);
    }
};

TEST_F(GuideTest, AChainSkipsTheSceneThatThePlayerStandsIn) {
    Handler().Mask({"Home", "CurrentQuest"});
    EXPECT_EQ(Pointed(), "CurrentQuest");
    const Rect quest = Find("CurrentQuest")->CanvasRect();
    EXPECT_EQ(Find("Focus")->CanvasRect(), quest);
    EXPECT_EQ(Find("Point")->CanvasRect().TopLeft(), quest.Center()) << "the finger rests on the centre";
}

TEST_F(GuideTest, EachPressOfTheTargetLeadsOnThroughTheScenes) {
    Player::Current().myInventory.Add(Elixir(ElixirType::Exp, 1), 5);
    Handler().Mask({"Follower", "HeroItem", "Upgrade"});
    EXPECT_EQ(Pointed(), "Follower") << "the hub bar's button";
    Press();
    EXPECT_EQ(engine.SceneName(), "Follower");
    EXPECT_EQ(Pointed(), "HeroItem");
    Press();
    EXPECT_EQ(engine.SceneName(), "HeroPanel");
    EXPECT_EQ(Pointed(), "Upgrade");
    Press();
    EXPECT_GT(Player::Current().myHero.Leader()->level, 1) << "the press reached the button";
    EXPECT_EQ(Pointed(), "");
    EXPECT_THAT(Handler().TargetNames(), IsEmpty());
}

TEST_F(GuideTest, APressBesideTheTargetStillWorksButEndsTheChain) {
    Handler().Mask({"Follower", "HeroItem", "Upgrade"});
    // Another button of the hub bar than the one pointed at: it still opens its scene, but the
    // rest of the chain is dropped.
    Click(Canvas()["Nav/Adventure"]);
    Wait(GuideHandler::kStepSeconds + 0.1);
    EXPECT_EQ(engine.SceneName(), "Adventure");
    EXPECT_EQ(Pointed(), "");
    EXPECT_THAT(Handler().TargetNames(), IsEmpty());

    Enter("Home");
    // Entering Home again brings back the hint for the first quest, which must go before the
    // test's own chain starts.
    SetAside();
    Handler().Mask({"Follower", "HeroItem"});
    Tap({150, 118});
    EXPECT_EQ(Pointed(), "") << "the mask goes with any press";
    EXPECT_THAT(Handler().TargetNames(), ElementsAre("HeroItem")) << "until the chain has waited its step";
    Wait(GuideHandler::kStepSeconds);
    EXPECT_THAT(Handler().TargetNames(), IsEmpty());
    EXPECT_EQ(engine.SceneName(), "Home");
}

TEST_F(GuideTest, APressOnTheQuestRibbonBesideTheTargetStartsItsOwnChainAfresh) {
    Player::Current().gameProgress.Set(&GameProgress::questIndex, EnumIndex(QuestType::Upgrade10));
    // The quest was changed after Home was built, so the scene is entered again to show it.
    Enter("Home");
    Handler().Mask({"Trial", "Travel"});
    Click("CurrentQuest");
    Wait(GuideHandler::kStepSeconds + 0.1);
    EXPECT_EQ(Pointed(), "Follower");
    EXPECT_THAT(Handler().TargetNames(), ElementsAre("HeroItem", "Upgrade")) << "the old chain's end spares the new";
    Press();
    EXPECT_EQ(Pointed(), "HeroItem");
}

TEST_F(GuideTest, TheMaskLiesOverTheItemTooltipThatItPointsInto) {
    Player::Current().myInventory.Add(Equipment());
    // Home is skipped as the current scene, so the two presses below go to InventoryBtn and
    // InventoryItem. The equipment added above gives the inventory an item to press.
    Handler().Mask({"Home", "InventoryBtn", "InventoryItem", "SubmitEnhancement"});
    Press();
    Press();
    ASSERT_EQ(Pointed(), "SubmitEnhancement");
    Press();
    EXPECT_TRUE(Find("EnhancementPopup").IsShown());
    EXPECT_EQ(engine.FindActive(Guide::kTemplate), nullptr) << "the press was the mask's, which it ended";
    EXPECT_THAT(Handler().TargetNames(), IsEmpty());
}

TEST_F(GuideTest, ANameThatFindsNothingShowsNoMaskAndHoldsTheRestBack) {
    Handler().Mask({});
    EXPECT_EQ(Pointed(), "");
    Handler().Mask({"Home", "NoSuchButton", "CurrentQuest"});
    EXPECT_EQ(Pointed(), "");
    // The missing name has been taken off the list, while the one after it is neither shown nor
    // dropped.
    EXPECT_THAT(Handler().TargetNames(), ElementsAre("CurrentQuest"));
}

TEST_F(GuideTest, ThePointerStaysOnTheScreenNearItsEdges) {
    Handler().Mask({"ResourceArea"});
    // Elsewhere the pointer's top left corner lies on the target's centre, and it reaches right
    // and down from there. Close to those edges it has to be moved back to fit.
    const Rect point = Find("Point")->CanvasRect();
    EXPECT_GE(point.x, 0);
    EXPECT_LE(point.Right(), kCanvasSize.x);
    EXPECT_LE(point.Bottom(), kCanvasSize.y);
}

}  // namespace
}  // namespace kelmora
