/*
 * Shows the day's gifts and hands each one out through an ad: the button starts the ad, its reward
 * claims the gift, and the view is then rebuilt so that the card reads as taken.
 */
#include "screens/economy/market/WelfarePopup.h"

#include "game/online/AdSystem.h"
#include "screens/shell/widgets/InventoryItemSlot.h"

namespace kelmora {

void WelfarePopup::Start() {
    welfare_ = std::make_shared<Welfare>(Player::Current());
    UpdateView();
}

void WelfarePopup::UpdateView() {
    const auto& gifts = welfare_->GetWelfareList();
    RemoveAllObj(Child("WelfareBox"));
    for (std::size_t index = 0; index < gifts.size(); ++index)
        DrawGift(GetObj(Child("WelfareBox")), *gifts[index], index);
}

void WelfarePopup::DrawGift(Widget row, const WelfareGoods& gift, std::size_t index) {
    row["Name"].SetText(gift.detail->name);
    row["InventoryItem"].As<InventoryItemSlot>().Present(BuildItem(gift.detail, gift.count));
    row["Sellout"].Show(gift.receiveFlag);
    // The reward captures the gift list and an index but not the popup; only the redraw uses the
    // popup itself.
    row["Btn"].Show(!gift.receiveFlag).OnClick([this, index] {
        Player::Current().System<AdSystem>().Exec([welfare = welfare_, index] { welfare->Claim(index); }, *this,
                                                  [this] { UpdateView(); });
    });
}

}  // namespace kelmora
