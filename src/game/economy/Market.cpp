/*
 * Runs a shop of nine lots, each priced in jade or fairy stones. A lot is drawn by choosing a
 * maker function, which picks the item and its base price, and BuildSellGoods then rolls currency
 * and discount. Buy and Redraw make their checks first, then take payment, and only then change
 * the goods, so a refusal alters nothing. Redraws are limited by a daily counter, which Reset can
 * refill a limited number of times.
 */
#include "game/economy/Market.h"

#include <algorithm>
#include <array>

#include "game/foundation/UtilRandom.h"
#include "game/model/Elixir.h"
#include "game/model/LevelConfig.h"
#include "game/model/RawMaterial.h"

namespace kelmora {
namespace {

using Lot = std::shared_ptr<SellGoods>;

constexpr int kGoodsPerDay = 9;
constexpr int kRedrawsPerReset = 5;

constexpr float kStapleChance = 0.6f;
constexpr float kJadeChance = 0.6f;
constexpr float kDiscountChance = 0.3f;
constexpr std::pair kRebateRange{0.1f, 0.9f};
constexpr float kHighestPrice = 1e9f;

constexpr int kMaterialPrice = 150;
constexpr int kElixirPricePerGrade = 10;
constexpr int kElixirsPerLot = 5;
constexpr int kAdvancePricePerRealm = 50;
constexpr int kLastRealm = LevelConfig::GetStep(LevelConfig::maxLevel);

Lot BuildSellGoods(const InventoryItemDetail& detail, int price, int count = 1) {
    auto lot = std::make_shared<SellGoods>();
    lot->detail = ShallowCopy(detail);
    lot->price = price;
    lot->count = count;
    lot->sellType = Util::IsHit(kJadeChance) ? SellGoods::kForJade : SellGoods::kForFairyStones;
    // The discount is the share still to be paid: a rebate of 0.3 is stored as 0.7.
    if (Util::IsHit(kDiscountChance)) lot->discount = 1 - Util::RandomNum(kRebateRange, ValueMode::Default, 1);
    return lot;
}

// Each instance is a plain function, so the constexpr table below can hold its address and the
// goods are built only when drawn. The grades, if any, become constructor arguments.
template <class Kind, int... kGrade>
std::shared_ptr<Goods> Make() {
    return std::make_shared<Kind>(kGrade...);
}

struct Staple {
    std::shared_ptr<Goods> (*make)();
    int price;
    int count;
};

constexpr auto kStaples = std::to_array<Staple>({
    {Make<EnhancementStone>, 20, 5},
    {Make<StarStone>, 20, 5},
    {Make<BookFragment>, 20, 5},
    {Make<Spirit>, 50, 2},
    {Make<RecruitTicket, kCommonTicket>, 100, 1},
    {Make<RecruitTicket, kGoldTicket>, 200, 1},
    {Make<RecruitTicket, kRedTicket>, 300, 1},
    {Make<LibraryTicket, kCommonTicket>, 100, 1},
    {Make<LibraryTicket, kGoldTicket>, 200, 1},
    {Make<LibraryTicket, kRedTicket>, 300, 1},
    {Make<ExtendStone>, 500, 1},
    {Make<ElixirReset>, 500, 1},
});

template <class T, std::size_t kSize>
const T& OneOf(const std::array<T, kSize>& choices) {
    return choices[Util::RandomIndex(kSize)];
}

int LeaderRealm() {
    return LevelConfig::GetStep(Player::Current().myHero.LeaderLevel());
}

Lot RandomGoods() {
    const Staple& staple = OneOf(kStaples);
    return BuildSellGoods(*staple.make(), staple.price, staple.count);
}

Lot RandomRawMaterial() {
    return BuildSellGoods(RawMaterialCatalogue::Get(OneOf(kRareMaterials)), kMaterialPrice);
}

Lot RandomElixir() {
    // The lower bound matters for the price too, since grade 0 would make the lot free. Grade 3
    // costs 30 apiece, so 150 for the five before discount and currency are applied.
    const int grade = std::clamp(LeaderRealm(), 1, Elixir::kMaxLevel);
    const auto elixir = ElixirBuilder::RandomElixir(ElixirType::Exp, grade);
    return BuildSellGoods(*elixir, kElixirPricePerGrade * grade, kElixirsPerLot);
}

// For any realm up to the leader's next.
Lot RandomAdvanceElixir() {
    // A leader in realm 2 draws from realms 1 to 3, at 50 to 150. The cap keeps a leader in the
    // last realm from being offered one beyond it.
    const int realm = 1 + static_cast<int>(Util::RandomIndex(std::min(LeaderRealm() + 1, kLastRealm)));
    return BuildSellGoods(AdvanceElixir(realm), kAdvancePricePerRealm * realm);
}

constexpr std::array kMakers = {RandomRawMaterial, RandomElixir, RandomGoods, RandomAdvanceElixir};

std::vector<Lot> DrawGoods() {
    std::vector<Lot> goods(kGoodsPerDay);
    // Lots are drawn independently, so the same goods can appear more than once.
    std::ranges::generate(goods, Market::RandomSellGoods);
    return goods;
}

}  // namespace

KELMORA_REGISTER(SellGoods);

int SellGoods::GetPrice() const {
    // Worked in floating point, because a large price times a large count could overflow an int.
    float total = discount * static_cast<float>(price) * static_cast<float>(count);
    if (sellType != kForJade) total *= static_cast<float>(ratio);
    // The upper limit fits an int, so the conversion is defined; a negative total becomes 0.
    return static_cast<int>(std::clamp(total, 0.0f, kHighestPrice));
}

void SellGoods::AfterRead() {
    Goods::AfterRead();
    discount = std::clamp<float>(discount, 0, 1);
    // Buy dereferences the detail, so a lot read without one gets an empty detail and counts as
    // sold, which makes Buy refuse it before reaching that step.
    if (detail) return;
    detail = std::make_shared<InventoryItemDetail>();
    selloutFlag = true;
}

Market::Market(Player& player) : player_(player), goods_("shopGoods", DrawGoods) {}

RefreshData Market::GetRefreshData() {
    return RefreshData::Get("shopRefreshData", kMaxRefreshTimes);
}

Lot Market::RandomSellGoods() {
    // RandomGoods is among kMakers as well, so with an even pick it makes 0.6 + 0.4 / 4 = 0.7 of
    // the lots and each other maker 0.1.
    return Util::IsHit(kStapleChance) ? RandomGoods() : OneOf(kMakers)();
}

Outcome<void> Market::Buy(std::size_t index) {
    const Lot lot = goods_.Current(index);
    if (!lot || lot->selloutFlag) return Refusal{};
    // The price covers the whole lot, and one purchase hands over all of its count.
    if (auto paid = Pay(lot->GetCurrency(), lot->GetPrice()); !paid) return paid;

    lot->selloutFlag = true;
    goods_.Store();
    player_.myInventory.Add(*lot->detail, lot->count);
    return {};
}

Outcome<void> Market::Redraw() {
    RefreshData today = GetRefreshData();
    // Checked before paying, so a player without redraws left loses no fairy stones.
    if (today.IsUsedUp()) return Refusal{};
    if (auto paid = Pay(Currency::FairyStone, kRefreshPrice); !paid) return paid;

    today.CountOne();
    goods_.Replace(DrawGoods());
    player_.notices.RedrawBadge(RedPointType::Shop);
    return {};
}

Outcome<void> Market::CanReset() {
    if (GetRefreshData().resetTimes >= kMaxResetTimes) return Refusal{"今日重置次数已达上限"};
    return {};
}

void Market::Reset() {
    RefreshData today = GetRefreshData();
    // A reset is accepted only when the redraws are used up, so none that remain are overwritten.
    if (!today.IsUsedUp() || !CanReset()) return;

    // The day's limit itself is replaced, so from here on the counter allows kRedrawsPerReset
    // redraws, counted from zero.
    today.maxTimes = kRedrawsPerReset;
    today.currentTimes = 0;
    ++today.resetTimes;
    today.Store();
    Player::Current().notices.RedrawBadge(RedPointType::Shop);
}

Outcome<void> Market::Pay(Currency currency, int price) const {
    if (player_.myAsset.Spend(currency, price)) return {};
    // Every currency but jade gets the fairy stone message, so a lot sold for a third currency
    // would need its own text here.
    return Refusal{currency == Currency::Jade ? "仙玉不足" : "灵石不足"};
}

}  // namespace kelmora
