/*
 * Runs the market stall: it draws a card for each lot on sale and the row below that offers a
 * redraw. Start creates the Market before anything is drawn, since UpdateView and the buttons read
 * through it. Each successful purchase, redraw or ad reward ends in UpdateView, which rebuilds all
 * the cards from the Market, so the popup keeps no copy of what is sold. An action that Report
 * turns down leaves the view as it was.
 */
#include "screens/economy/market/ShopPopup.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/ui/Animator.h"
#include "game/foundation/UtilText.h"
#include "game/online/AdSystem.h"
#include "screens/shell/widgets/InventoryItemSlot.h"

namespace kelmora {
namespace {

constexpr int kTenThousand = 10'000;
constexpr int kThousand = 1000;
constexpr float kTenths = 10;

constexpr const char* kHelp =
    "1. 坊市可以用灵石和仙玉购买到各种奇珍异宝\n"
    "2. 商品有机率打折，随机<color=green>1-9折</color>\n"
    "3. 每天可刷新10次\n";

// "9999", then "1万", "1.5万" and "1.2万" for 12345, cut down to a tenth. Red when the player holds less.
std::string GetPriceText(int price, Currency currency) {
    // Whole-number division drops the rest, so a price is never shown higher than it is: 19999
    // gives 19 tenths and reads 1.9, not 2.
    const int tenths = price / kThousand;
    std::string text =
        price < kTenThousand ? std::to_string(price) : Util::NumberText(static_cast<float>(tenths) / kTenths) + "万";
    // Compares the full price, not the shortened text, so 12345 is red for a player with 12344
    // though it reads as 1.2.
    if (Player::Current().myAsset.Get(currency) < price) return Util::Colored(text, "red");
    return text;
}

std::string_view GetIcon(Currency currency) {
    return currency == Currency::Jade ? "Icons/Common/Jade" : "Icons/Common/FairyStone";
}

// "7折", and nothing at the full price.
std::string DiscountText(float discount) {
    if (discount >= 1) return {};
    // Rounded rather than cut, so that a float product just short of a whole number does not lose
    // a step.
    return fmt::format("{}折", static_cast<int>(std::nearbyint(discount * kTenths)));
}

void ShowPrice(Widget amount, int price, Currency currency) {
    amount["Icon"].SetSprite(GetIcon(currency));
    amount["Val"].SetText(GetPriceText(price, currency));
}

}  // namespace

void ShopPopup::Start() {
    market_.emplace(Player::Current());
    Child("RefreshBtn").OnClick([this] { HandleRefresh(); });
    Child("AdBtn").OnClick([this] { HandleShowAd(); });
    Child("HelpBtn").OnClick([] { ShowHelp(kHelp, "坊市说明"); });
    UpdateView();
}

void ShopPopup::UpdateView() {
    const auto& goods = market_->GetGoods();
    // The old cards go first; otherwise the new ones would be added to them.
    RemoveAllObj(Child("Wrapper"));
    for (std::size_t index = 0; index < goods.size(); ++index) DrawLot(GetObj(Child("Wrapper")), *goods[index], index);
    DrawRedraws();
}

// Sets both the sold and the unsold look each time, so the card need not come in a known state.
void ShopPopup::DrawLot(Widget row, const SellGoods& lot, std::size_t index) {
    row["Name"].SetText(lot.detail->name);
    const std::string discount = DiscountText(lot.discount);
    row["Discount"].Show(!discount.empty())["Text"].SetText(discount);
    row["InventoryItem"].As<InventoryItemSlot>().Present(BuildItem(lot.detail, lot.count));
    row["Sellout"].Show(lot.selloutFlag);
    ShowPrice(row["Price"].Show(!lot.selloutFlag), lot.GetPrice(), lot.GetCurrency());
    // Keeps the index and not a reference to the lot, since a redraw replaces the goods while the
    // popup stays open.
    row["Btn"].Show(!lot.selloutFlag).OnClick([this, index] {
        if (!Report(market_->Buy(index))) return;
        ShowToast("购买成功");
        // Redraws all the cards, not just this one, because the money spent may turn other prices
        // red.
        UpdateView();
    });
}

// The paid redraw and the ad take turns: while redraws are left the button and its price show, and
// once they are used up the ad button stands in their place.
void ShopPopup::DrawRedraws() const {
    const RefreshData today = Market::GetRefreshData();
    Child("Opt/Times").SetText(fmt::format("刷新次数 {}/{}", today.currentTimes, today.maxTimes));
    // Asked for by its path, because each lot's card has a Price too.
    ShowPrice(Child("Opt/Price"), Market::kRefreshPrice, Currency::FairyStone);
    Child("RefreshBtn").Show(!today.IsUsedUp());
    Child("Opt/Price").Show(!today.IsUsedUp());
    Child("AdBtn")
        .Show(today.IsUsedUp())
        .SetText(fmt::format("重置刷新次数({}/{})", today.resetTimes, Market::kMaxResetTimes));
}

void ShopPopup::HandleRefresh() {
    if (!Report(market_->Redraw())) return;
    UpdateView();
    // Plays the one-off flash of light that the layout defines on the stall.
    Child("Stall").As<Animator>().Play("Flare");
}

void ShopPopup::HandleShowAd() {
    // Asked before the ad starts, so that nobody watches one for a reset that cannot be given.
    if (!Report(Market::CanReset())) return;
    // The reset itself captures nothing of the popup; only the redraw after it does.
    Player::Current().System<AdSystem>().Exec([] { Market::Reset(); }, *this, [this] { UpdateView(); });
}

}  // namespace kelmora
