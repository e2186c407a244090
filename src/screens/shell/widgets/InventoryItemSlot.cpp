/*
 * Draws one item in a square slot and opens its tooltip on a click or a long press. SetItem stores
 * the item and Init redraws from it, reading showCount and the label functions at that moment, so
 * set them first. A press clears descTipFlag and may start a timer; if the timer runs out, it sets
 * the flag and opens the tooltip, and the click on release then does nothing.
 */
#include "screens/shell/widgets/InventoryItemSlot.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Resources.h"
#include "game/foundation/UtilText.h"
#include "game/model/Goods.h"
#include "screens/shell/avatar/AvatarController.h"
#include "screens/shell/avatar/Figure.h"
#include "screens/shell/widgets/DescTip.h"

namespace kelmora {
namespace {

constexpr double kLongPressSeconds = 0.5;

std::string_view KnownIcon(const InventoryItemDetail* detail) {
    return detail ? KnownSprite(detail->icon) : std::string_view();
}

// The item wrapped in a package or a fragment, or null for anything else. The pointer is borrowed
// from the item, so use it only while the item lives.
const InventoryItemDetail* ContentOf(const ItemPtr& item) {
    if (!item) return nullptr;
    if (const auto package = item->GetDetail<GoodsPackage>()) return package->detail.get();
    if (const auto fragment = item->GetDetail<GoodsFragment>()) return fragment->detail.get();
    return nullptr;
}

}  // namespace

// Returns the caller's own view, which is valid only as long as the string behind it.
std::string_view KnownSprite(std::string_view path) {
    return Engine::Current().Service<Resources>().FindSprite(path) ? path : std::string_view();
}

void InventoryItemSlot::Awake() {
    Self().As<Button>().onClick.Subscribe(*this, [this] { HandleClick(); });
}

void InventoryItemSlot::SetItem(ItemPtr item) {
    item_ = std::move(item);
    Init();
}

void InventoryItemSlot::Present(ItemPtr item) {
    showTips = showCount = true;
    SetItem(std::move(item));
}

void InventoryItemSlot::Init() const {
    // Takes the place of a missing item, so that an empty slot runs the same calls and wipes what
    // the last item left.
    static const InventoryItemDetail kNothing;
    const InventoryItemDetail& detail = item_ ? *item_->detail : kNothing;
    const auto* hero = dynamic_cast<const HeroInfo*>(&detail);
    const bool counted = item_ && showCount && detail.addFlag;

    Self().SetSprite(fmt::format("UI/bg_bag_icon_{}", detail.quality));
    // A hero is drawn as a figure under Mask, so its icon is cleared.
    Child("Icon").SetSprite(KnownIcon(hero ? nullptr : &detail));
    Child("DetailIcon").SetSprite(KnownIcon(ContentOf(item_)));
    Child("Count").SetText(counted ? Util::FormatNum(static_cast<float>(item_->count)) : "");
    Child("Ext").SetText(item_ && extFunc ? extFunc(item_) : detail.GetExt());
    Child("Level").SetText(detail.GetLevel());
    Child("Info").SetText(detail.GetInfo());
    if (compareFunc) Child("Compare").SetText(compareFunc(item_));
    DrawHero(hero);
}

void InventoryItemSlot::DrawHero(const HeroInfo* hero) const {
    const Widget mask = Child("Mask").Show(hero != nullptr);
    if (!hero) return;
    // Most slots never show a hero, so the figure is only built for the first one.
    if (mask->ChildCount() == 0) {
        mask->AddChild("Hero", [](Object& figure) {
            BuildFigure(figure, FigureKind::Bust);
            figure.transform.Stretch();
        });
    }
    mask.As<AvatarController>().SetAvatar(hero->avatar);
}

void InventoryItemSlot::HandleClick() const {
    if (showTips && !descTipFlag) BuildDescTip();
}

void InventoryItemSlot::OnPointerDown(const PointerEvent& /*event*/) {
    // Without this, one long press would silence the clicks that come after it.
    descTipFlag = false;
    if (longPressable) showId_ = StartRoutine(ShowDetail());
}

Routine InventoryItemSlot::ShowDetail() {
    co_await Seconds(kLongPressSeconds);
    descTipFlag = true;
    BuildDescTip();
}

void InventoryItemSlot::BuildDescTip() const {
    if (!item_) return;
    auto& tip = OpenPopup<DescTip>();
    tip.showOpt = showOpt;
    tip.item = item_;
}

}  // namespace kelmora
