/*
 * Opens the travel and shop popups over prepared data and compares their labels with worked
 * values. The trip test moves the device's clock and the player's confirmed time separately, since
 * the countdown needs both. The price test sets the purse and stores its own goods before the shop
 * opens, then matches each row to its case by index.
 */
#include "engine/ui/Text.h"
#include "game/economy/Market.h"
#include "game/economy/Travel.h"
#include "game/model/HeroBuilder.h"
#include "screens/economy/market/ShopPopup.h"
#include "screens/economy/travel/TravelPopup.h"
#include "support/screens/ScreenFixture.h"

namespace kelmora {
namespace {

class StallsTest : public ScreenFixture {
protected:
    StallsTest() {
        CreatePlayer();
        Enter("Home");
    }

    static std::string TextOf(Widget label) { return label.As<Text>().VisibleText(); }
    // Keeps the colour tag that VisibleText leaves out, which is how a red price is recognised.
    static std::string RichTextOf(Widget label) { return label.As<Text>().GetText(); }
};

TEST_F(StallsTest, ATripCountsDownToItsEndOnlyWhileTheTimeIsConfirmed) {
    Player& player = Player::Current();
    player.now = clock.Now();
    const auto hero = HeroBuilder::RandomHero();
    player.myHero.Add(hero);
    EXPECT_TRUE(Travel(player).Send({hero}));
    const TravelPopup& view = OpenPopup<TravelPopup>();
    Step(2);
    const Widget income = view.Child("Wrapper/Trip/Income");

    EXPECT_EQ(TextOf(income), "游历中 30分0秒");
    EXPECT_TRUE(view.Child("AdBtn").IsShown());
    // Minutes appear above 60 seconds: 61 reads as one minute and one second, while 60 is still
    // written as 60 seconds.
    for (const auto& [left, text] : {std::pair{61, "游历中 1分1秒"}, std::pair{60, "游历中 60秒"}}) {
        clock.Set(Travel(player).Tasks()[0]->startTime + Travel::kTripSeconds - left);
        Wait(1);
        EXPECT_EQ(TextOf(income), text);
    }

    // The trip has 60 seconds left and the clock moves on by 60, which brings it to its end. With
    // `now` at 0 the label stays at 60 seconds and the trip stays open; putting the old value back
    // completes it.
    const std::int64_t confirmed = player.now;
    player.now = 0;
    clock.Advance(60);
    Wait(1.1);
    EXPECT_EQ(TextOf(income), "游历中 60秒");
    EXPECT_FALSE(Travel(player).Tasks()[0]->completeFlag);

    player.now = confirmed;
    Wait(1.1);
    EXPECT_EQ(TextOf(view.Child("Wrapper/Trip/Income")), "游历结束了");
    EXPECT_FALSE(view.Child("AdBtn").IsShown());
    EXPECT_TRUE(view.Child("ReceiveBtn/RedPoint").IsShown());
    EXPECT_TRUE(Travel(player).Tasks()[0]->completeFlag);
}

TEST_F(StallsTest, PricesReadAsTheStallWritesThemAndTurnRedWhenThePurseIsShort) {
    struct Case {
        int price;
        int sellType;
        float discount;
        std::string priceText;
        std::string discountText;
        bool red;
    };
    // With 9999 jade and no fairy stones.
    const auto cases = std::to_array<Case>({
        {9999, SellGoods::kForJade, 1, "9999", "", false},
        {100, SellGoods::kForFairyStones, 1, "1万", "", true},
        {150, SellGoods::kForFairyStones, 1, "1.5万", "", true},
        {12345, SellGoods::kForJade, 1, "1.2万", "", true},
        {100, SellGoods::kForJade, 0.7f, "70", "7折", false},
        {100, SellGoods::kForJade, 0.1f, "10", "1折", false},
    });
    Player& player = Player::Current();
    // Adds the difference, so the balance is exactly 9999 whatever the player started with.
    player.myAsset.Add(Currency::Jade, 9999 - player.myAsset.GetJade());
    player.myAsset.Add(Currency::FairyStone, -player.myAsset.GetFairyStone());
    const Market market(player);
    std::vector<std::shared_ptr<SellGoods>> goods;
    for (const Case& lot : cases) {
        goods.push_back(std::make_shared<SellGoods>());
        goods.back()->detail = std::make_shared<StarStone>();
        goods.back()->price = lot.price;
        goods.back()->sellType = lot.sellType;
        goods.back()->discount = lot.discount;
    }
    RefreshData::Get("shopGoods").SetData(goods);

    const ShopPopup& view = OpenPopup<ShopPopup>();
    Step(2);

    std::vector<Widget> rows;
    for (Object& row : view.Child("Wrapper")->Children()) {
        if (row.IsActiveSelf()) rows.emplace_back(row);
    }
    // The loop indexes the rows by case, so a missing row has to end the test here.
    ASSERT_EQ(rows.size(), cases.size());
    for (std::size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(cases[index].priceText);
        EXPECT_EQ(TextOf(rows[index]["Price/Val"]), cases[index].priceText);
        EXPECT_EQ(RichTextOf(rows[index]["Price/Val"]).starts_with("<color=red>"), cases[index].red);
        EXPECT_EQ(rows[index]["Discount"].IsShown(), !cases[index].discountText.empty());
        if (!cases[index].discountText.empty()) {
            EXPECT_EQ(TextOf(rows[index]["Discount/Text"]), cases[index].discountText);
        }
    }
}

}  // namespace
}  // namespace kelmora
