/*
 * Fills a tip with one item's name, description and count or category, then offers what can be
 * done with it. Start does all the drawing, so `item` and `showOpt` must be set before it runs.
 * The item's exact type decides which action button appears, and that button either uses the item
 * here or opens another popup and dismisses the tip.
 */
#include "screens/shell/widgets/DescTip.h"

#include "game/economy/EnergyElixirs.h"
#include "game/foundation/UtilText.h"
#include "game/heroes/Belongings.h"
#include "game/model/Goods.h"
#include "screens/shell/theme/Node.h"
#include "screens/shell/theme/Skins.h"
#include "screens/shell/widgets/InventoryItemSlot.h"

namespace kelmora {

void DescTip::Start() {
    // Without an item the tip stays as it was built, and no button gets a handler.
    if (!item) return;
    const InventoryItemDetail& detail = *item->detail;
    const std::string power = detail.GetPowerVal();

    Child("Title").SetText(detail.GetName()).SetTextColor(Theme::QualityColor(detail.quality));
    // The power, when there is one, gets its own line above the description.
    Child("Desc").SetText(power.empty() ? detail.GetDesc() : power + "\n" + detail.GetDesc());
    if (detail.addFlag) {
        Child("Owned").SetText("拥有 " +
                               Util::FormatNum(static_cast<float>(Belongings::Count(Player::Current(), *item))));
    } else {
        Child("Category").SetText(detail.GetCategory());
    }
    Self().As<InventoryItemSlot>().SetItem(item);

    if (showOpt) OfferAction();
    if (Belongings::CanLock(Player::Current(), detail)) OfferLock();
}

void DescTip::OfferAction() {
    const InventoryItemDetail& detail = *item->detail;
    // IsExactly does not match derived types, so a new kind of item gets no button until it has a
    // branch here.
    if (detail.IsExactly<EnergyElixir>()) {
        BuildBtn("Btn", "使用", [this] { Drink(); });
    } else if (detail.IsExactly<Equipment>()) {
        // The quests' tutorial points at it by this name.
        BuildBtn("SubmitEnhancement", "强化", [this] { Improve("EnhancementPopup"); });
    } else if (detail.IsExactly<Skill>()) {
        BuildBtn("EnhancementBtn", "强化", [this] { Improve("BookUpgradePopup"); });
    } else if (detail.IsExactly<SkillExpBook>()) {
        BuildBtn("SkillExpBtn", "去使用", [this] {
            OpenPopup("LiveSkillExpPopup");
            Dismiss();
        });
    }
}

void DescTip::BuildBtn(std::string name, std::string label, std::function<void()> action) const {
    constexpr int kWideButtons = 2;
    constexpr float kNarrowWidth = 81;
    const Widget row = Child("Opt").Show();
    // Each button is a copy of the template, so the row can take further ones, and the template
    // itself stays unchanged.
    const Widget button = row->AddCopyOf(*Child("BtnTemplate"));
    button->name = std::move(name);
    button.Show().SetText(std::move(label)).OnClick(std::move(action));
    // One gold button a row: the last, which is the item's own action when it has one.
    for (Object& each : row->Children()) {
        auto* const skin = each.GetComponent<ButtonSkin>();
        // Children without a ButtonSkin are passed over, and the new button keeps the look it was
        // copied with.
        if (skin && &each != &*button) skin->SetLook(Theme::kJadeButton);
    }

    // Up to two children keep their width. A third narrows them all, the earlier ones included, to
    // 81 each, or 243 in total without gaps.
    if (row->ChildCount() <= kWideButtons) return;
    for (Object& each : row->Children()) Node(each).Sized(kNarrowWidth, Theme::kButtonSize.y);
}

void DescTip::Drink() const {
    Player& player = Player::Current();
    Report(EnergyElixirs::Drink(player, item->id));
    // Counted after drinking, so this is what is left. The tip stays open for another drink until
    // none remain.
    if (const int left = player.myInventory.Count(item->id); left > 0) {
        Child("Owned").SetText("拥有 " + std::to_string(left));
    } else {
        Dismiss();
    }
    // Raised whatever the result was. `player` is a local reference, so this line does not touch
    // the tip, which may just have been dismissed.
    player.refreshEvent.Raise();
}

void DescTip::Improve(std::string_view popup) const {
    // The popup named here must carry an ItemImprover. It receives the item before the tip is
    // dismissed, because `item` is the tip's own member.
    OpenPopup(popup).As<ItemImprover>().SetSubject(item->detail);
    Dismiss();
}

void DescTip::OfferLock() {
    DrawLock();
    Child("LockBtn").Show().OnClick([this] {
        Belongings::ToggleLock(Player::Current(), *item->detail);
        // The lock flag has just changed, so the icons are drawn again from it.
        DrawLock();
    });
}

void DescTip::DrawLock() const {
    // Both icons follow the same flag, so exactly one of them is shown.
    Child("Lock").Show(item->detail->lockFlag);
    Child("Unlock").Show(!item->detail->lockFlag);
}

}  // namespace kelmora
