/*
 * Sets a player's progress, opens the achievement popup and reads its titles, claim buttons,
 * badges and bar back from the screen. The tests follow claims from one tier to the next and check
 * that the currency paid matches the tiers claimed.
 */
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/UtilText.h"
#include "game/model/LiveSkill.h"
#include "screens/goals/AchievementPopup.h"
#include "support/screens/ScreenFixture.h"

namespace kelmora {
namespace {

using testing::Contains;

// A row's title, and the text of its claim button.
using Row = std::pair<std::string, std::string>;

class AchievementPopupTest : public ScreenFixture {
protected:
    AchievementPopupTest() {
        CreatePlayer();
        Enter("Home");
    }

    Player& Me() { return Player::Current(); }

    void Open() {
        OpenPopup<AchievementPopup>();
        Step(2);
    }
    Widget Popup() { return Find(AchievementPopup::kTemplate); }
    // Takes the list's first child rather than searching by title, so it also checks the order in
    // which the popup sorts its rows.
    Row FirstRow() {
        const Widget list = Find("AchievementList");
        const Widget row = *list->Children().begin();
        return {row["Title"].As<Text>().GetText(), row["ReceiveBtn/Text"].As<Text>().GetText()};
    }
};

TEST_F(AchievementPopupTest, ClaimableRowsComeFirstAndAClaimMovesOnAtOnce) {
    Me().gameProgress.Set(&GameProgress::stageIndex, 40);
    Open();
    EXPECT_EQ(FirstRow(), Row("势如破竹I", "领取"));

    Me().myHero.Leader()->SetLevel(95);
    // The level changed while the popup was open; leaving the tab and coming back makes the list
    // show it.
    Click(Popup()["Category/1"]);
    Click(Popup()["Category/0"]);
    EXPECT_EQ(FirstRow().first, "学有所成I");
    Click(Find("ReceiveBtn"));
    Wait(0.2);
    EXPECT_THAT(Texts(), Contains("恭喜您获得"));
    EXPECT_EQ(Me().myAsset.GetJade(), 500);
    EXPECT_EQ(Me().myAsset.GetFairyStone(), 50'000);
    EXPECT_THAT(Texts(), Contains("任意一个弟子等级到达60级"));
    EXPECT_THAT(Texts(), Contains("学有所成II"));
}

TEST_F(AchievementPopupTest, AClaimedOutRowStaysAndATabShowsWhatWaitsInIt) {
    LiveSkillUtil::GetLiveSkill(LiveSkillType::Alchemy).level = 4;
    Open();
    EXPECT_TRUE(Popup()["Category/2/RedPoint"]->IsActiveSelf()) << "while tab 0 is shown";
    EXPECT_FALSE(Popup()["Category/0"]["RedPoint"].IsShown());

    Click(Popup()["Category/2"]);
    for (int tier = 0; tier < 3; ++tier) {
        ASSERT_EQ(FirstRow(), Row(fmt::format("炼丹大师{}", Util::GetRomanNum(tier + 1)), "领取"));
        Click(Find("ReceiveBtn"));
        Wait(0.2);
        Tap({200, 40});  // closes the award window
    }
    EXPECT_THAT(Texts(), Contains("已领取"));
    EXPECT_THAT(Texts(), Contains("炼丹大师III"));
    EXPECT_FALSE(Popup()["Category/2"]["RedPoint"].IsShown());
    EXPECT_EQ(Me().myAsset.GetJade(), 1500) << "three tiers, each paid once";
}

TEST_F(AchievementPopupTest, TheArenasBarFillsAsTheRankFallsTowardsTheTarget) {
    Open();
    Click(Popup()["Category/2"]);
    Object* arena = nullptr;
    // The row is searched for by title because its place is not fixed by the test; the pointer
    // stays null if none matches, and the assertion stops before it is used.
    for (Object& row : Find("AchievementList")->Children()) {
        if (row.IsActiveSelf() && row.Child("Title").Require<Text>().GetText() == "独孤求败I") arena = &row;
    }
    ASSERT_TRUE(arena);
    const Widget bar = Widget(*arena)["Bar"];
    // The rank is the bar's maximum and the target its value, so 20 of 1000 fills 2 percent, and a
    // smaller rank fills more.
    EXPECT_EQ(bar.As<Slider>().MaxValue(), 1000) << "no rank yet";
    EXPECT_EQ(bar.As<Slider>().Value(), 20);
    EXPECT_EQ(bar["Text"].As<Text>().GetText(), "1000/20");
}

}  // namespace
}  // namespace kelmora
