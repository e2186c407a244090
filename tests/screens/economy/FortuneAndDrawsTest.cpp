/*
 * Lets each test decide when a fake ad loads and when its reward arrives, and checks that late or
 * repeated rewards neither double the money tree's shaking nor repeat a ten-draw. An ad test
 * presses a button, takes the record from Playing and passes it to Reward later; holding the
 * record by reference lets an earlier ad pay while a later one plays. The last two tests need no
 * ads: they cover the promise shown on the draw tabs, and a drag against a tap in the wilds.
 */
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/economy/MoneyTree.h"
#include "game/model/Goods.h"
#include "support/screens/ScreenFixture.h"

namespace kelmora {
namespace {

// Ads that the player asked for while an earlier one was already playing, and rewards that come late.
class FortuneAndDrawsTest : public ScreenFixture {
protected:
    FortuneAndDrawsTest() {
        CreatePlayer();
        Enter("Home");
        Wait(0.5);  // the ads are set up
    }

    static Player& Me() { return Player::Current(); }

    // The ad that was asked for last has loaded and is playing.
    FakePlatform::AdRecord& Playing() {
        Step(2);
        FakePlatform::AdRecord& ad = platform.LastAd();
        ad.Report(AdEvent::Loaded);
        Step();
        return ad;
    }

    static void Reward(const FakePlatform::AdRecord& ad) { ad.Report(AdEvent::RewardVerified); }

    // The zero is stored before the popup opens, and the 00:00 check confirms that the view took
    // it, so seconds counted afterwards come from ad rewards.
    void OpenTreeWithNoSecondsLeft() {
        RefreshData time = RefreshData::Get("moneyTreeTime", 600);
        time.maxTimes = 0;
        time.Store();
        Me().myAsset.Add(Currency::Energy, 200);
        Click("FairyStone");
        EXPECT_EQ(Find("Time").As<Text>().VisibleText(), "00:00");
    }

    std::int64_t Shakes() const { return Me().gameProgress.moneyTreeTimes; }
};

TEST_F(FortuneAndDrawsTest, TwoAdsForTheTreeStartOneChainOfShakes) {
    OpenTreeWithNoSecondsLeft();
    Click("AutoBtn");
    const FakePlatform::AdRecord& first = Playing();
    // The first of these presses stops the tree while its ad is still playing, and the second asks
    // for another ad.
    Click("AutoBtn");
    Click("AutoBtn");
    const FakePlatform::AdRecord& second = Playing();
    // Paying one record twice would not test two ads, so the addresses must differ.
    ASSERT_NE(&first, &second);

    Reward(first);
    Reward(second);
    const std::int64_t before = Shakes();
    Wait(6.05);

    // One chain makes ten shakes in six seconds; two would make about twenty. The rewards do not
    // stack either: 600 - 6 leaves 594, not 1194.
    EXPECT_EQ(Shakes() - before, 10);
    EXPECT_EQ(MoneyTree::AutoSecondsLeft(), 594);
}

TEST_F(FortuneAndDrawsTest, AnAdRewardAfterTheTreeWasStoppedPaysItsSecondsButShakesNothing) {
    OpenTreeWithNoSecondsLeft();
    Click("AutoBtn");
    const FakePlatform::AdRecord& ad = Playing();
    Click("AutoBtn");

    const std::int64_t before = Shakes();
    Reward(ad);
    // Long enough for about five shakes if the late reward had restarted the chain.
    Wait(3);

    EXPECT_EQ(Shakes(), before);
    EXPECT_EQ(MoneyTree::AutoSecondsLeft(), 600);
}

TEST_F(FortuneAndDrawsTest, ATenDrawIsDrawnAgainOnceHoweverManyAdsPay) {
    Me().myInventory.Add(BuildItem(RecruitTicket(), 10));
    Click("RecruitBtn");
    Click("BatchRecruit");
    Wait(2.5);
    const Widget modal = Find("RecruitResult");
    Click(modal["Refresh"]);
    const FakePlatform::AdRecord& first = Playing();
    Click(modal["Refresh"]);
    const FakePlatform::AdRecord& second = Playing();

    Reward(first);
    // Lets the first reward's redraw finish, so the second meets a result that was already
    // redrawn.
    Step();
    Reward(second);
    Step();

    // The redraw replaces the first ten heroes: 1 + 10 = 11. Both draws are counted, 10 + 10 = 20;
    // a redraw for the second ad would make it 30.
    EXPECT_EQ(Me().myHero.list.size(), 11);
    EXPECT_EQ(Me().gameProgress.recruitTimes, 20);
    EXPECT_FALSE(modal["Refresh"].IsShown());
}

TEST_F(FortuneAndDrawsTest, ARerollThatPaysAfterTheModalClosedChangesNothing) {
    Me().myInventory.Add(BuildItem(RecruitTicket(), 10));
    Click("RecruitBtn");
    Click("BatchRecruit");
    Wait(2.5);
    Click(Find("RecruitResult")["Refresh"]);
    const FakePlatform::AdRecord& ad = Playing();
    // A copy of the pointers, so the comparison below is by identity and even a lookalike hero
    // would fail it.
    const std::vector<std::shared_ptr<HeroInfo>> drawn = Me().myHero.list;
    Find("RecruitResult")->Destroy();
    Step();

    Reward(ad);
    Step();

    EXPECT_EQ(Me().myHero.list, drawn);
    EXPECT_EQ(Me().gameProgress.recruitTimes, 10);
}

// Only an ordinary ten-draw holds a forced red; a gold or red ticket gives its own quality and nothing else.
TEST_F(FortuneAndDrawsTest, OnlyTheOrdinaryTabPromisesARedInTenDraws) {
    const std::pair<std::string_view, std::string_view> popups[] = {{"RecruitBtn", "普通十连必出红色弟子"},
                                                                    {"LibraryBtn", "十连领悟必出红色绝学"}};
    for (const auto& [door, promise] : popups) {
        Click(door);
        // The ordinary tab comes last, so the promise has to return after two tabs without it.
        for (const auto& [tab, promised] : {std::pair{"3", false}, {"4", false}, {"0", true}}) {
            Click(Find(door == "RecruitBtn" ? "Types" : "Quality")[tab]);
            EXPECT_EQ(std::ranges::count(Texts(), promise) == 1, promised) << door << " " << tab;
        }
        Click("CloseBtn");
    }
}

TEST_F(FortuneAndDrawsTest, ADragOverTheWildsFindsNothing) {
    // Adding the difference leaves exactly 2 energy whatever the player began with, so a single
    // search shows as 1.
    Me().myAsset.Add(Currency::Energy, 2 - Me().myAsset.GetEnergy());
    Enter("ResourceArea");
    const Vec2 ground = Find("Discovery")["Hint"]->CanvasRect().Center();

    Ui::Current().PointerDown(ground);
    Step();
    Ui::Current().PointerMove(ground + Vec2{6, 0});
    Step();
    Ui::Current().PointerUp(ground + Vec2{6, 0});
    Step(2);
    EXPECT_EQ(Me().myAsset.GetEnergy(), 2);

    Tap(ground);
    EXPECT_EQ(Me().myAsset.GetEnergy(), 1);
    EXPECT_TRUE(Find("Discovery")["Text"].IsShown());
    Wait(1.1);
    EXPECT_FALSE(Find("Discovery")["Text"].IsShown());
}

}  // namespace
}  // namespace kelmora
