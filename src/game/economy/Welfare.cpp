/*
 * Builds the day's gifts and pays each of them out once. The list is stored through DayList under
 * a single key, so the static check can read it without opening a new day's list.
 */
#include "game/economy/Welfare.h"

#include <algorithm>

namespace kelmora {
namespace {

constexpr std::string_view kStoreKey = "welfareGoods";

DayList<WelfareGoods>::Entries MakeGifts() {
    const auto gift = [](const InventoryItemDetail& detail, int count) {
        return std::make_shared<WelfareGoods>(detail, count);
    };
    return {
        gift(Jade(), 1000),
        gift(FairyStone(), 100'000),
        gift(RecruitTicket(kCommonTicket), 20),
        gift(LibraryTicket(kCommonTicket), 20),
        gift(EnergyElixir(EnergyElixir::kLarge), 5),
        gift(RecruitTicket(kRedTicket), 5),
        gift(LibraryTicket(kRedTicket), 5),
        gift(SkillExpBook(), 10),
    };
}

}  // namespace

KELMORA_REGISTER(WelfareGoods);

WelfareGoods::WelfareGoods(const InventoryItemDetail& gift, int giftCount)
    : Goods(kClass), count(giftCount), detail(ShallowCopy(gift)) {}

void WelfareGoods::AfterRead() {
    Goods::AfterRead();
    // A record read without its detail gets an empty one, because GetDesc and Claim dereference
    // it. It then counts as claimed, so the blank item is never paid out.
    if (detail) return;
    detail = std::make_shared<InventoryItemDetail>();
    receiveFlag = true;
}

Welfare::Welfare(Player& player) : player_(player), gifts_(kStoreKey, MakeGifts) {}

bool Welfare::HasUnclaimed() {
    const auto gifts = DayList<WelfareGoods>::Stored(kStoreKey);
    // An empty list needs its own test, since all_of is true for it.
    return gifts.empty() || !std::ranges::all_of(gifts, &WelfareGoods::receiveFlag);
}

void Welfare::Claim(std::size_t index) {
    const auto gift = gifts_.Current(index);
    if (!gift || gift->receiveFlag) return;

    // The claim is stored before the goods are added, so a repeated call stops at the check above.
    gift->receiveFlag = true;
    gifts_.Store();
    player_.myInventory.Add(*gift->detail, gift->count);

    player_.refreshEvent.Raise();
    player_.notices.ShowMsg("领取成功");
    player_.notices.RedrawBadge(RedPointType::WelfareGoods);
}

}  // namespace kelmora
