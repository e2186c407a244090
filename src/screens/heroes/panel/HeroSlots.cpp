/*
 * Draws the gear and book slots and handles presses on them. Each draw reads the outfit anew and
 * binds a handler to the slot: a removable piece opens a tip with change and take-off, and
 * otherwise the picker opens at once. A pick goes to HeroOutfit, and its outcome to FinishPick,
 * which redraws the whole panel because power and tabs depend on what is worn.
 */
#include <fmt/format.h>

#include "game/foundation/UtilText.h"
#include "screens/heroes/InventoryPopup.h"
#include "screens/heroes/panel/HeroSections.h"
#include "screens/heroes/panel/HeroStage.h"
#include "screens/shell/widgets/DescTip.h"

namespace kelmora {
namespace {

// Dereferences at once, so the entry must hold an Equipment; the picker that relies on this is
// opened with Equipment::kClass.
const Equipment& PieceOf(const ItemPtr& entry) {
    return *entry->GetDetail<Equipment>();
}

// An empty slot shows the icon that is named after it.
void FillSlot(Widget slot, const std::shared_ptr<InventoryItemDetail>& detail, bool betterInBag) {
    slot.As<InventoryItemSlot>().SetItem(detail ? BuildItem(detail) : nullptr);
    if (!detail) slot.SetSprite("UI/slot_empty")["Icon"].SetSprite("Icons/Common/" + slot->name);
    slot["Caption"].Show(!detail);
    slot["RedPoint"].Show(betterInBag);
}

InventoryPopup& OpenPicker(std::string title, const RecordClass& kind) {
    auto& chooser = OpenPopup<InventoryPopup>();
    chooser.SetTitle(std::move(title));
    // Only the address is stored, so kind has to outlive the popup.
    chooser.type = &kind;
    chooser.showType = false;
    chooser.longPressable = true;
    return chooser;
}

std::string ElementBonusText(FiveElement element) {
    const std::string pieces =
        element == FiveElement::All ? "所有装备" : fmt::format("五行属{}的装备", EnumUtil::GetName(element));
    return fmt::format("{}将获得{}属性加成", pieces, Util::FormatNum(Equipment::kElementAddition, true));
}

}  // namespace

void HeroSlots::Start() {
    Child("ChangeAll").OnClick([this] { HandleChangeAllEquipment(); });
}

void HeroSlots::Draw() {
    for (const EquipmentType type : kEnumValues<EquipmentType>) DrawSlot(type);
    DrawSlot(BookKind::Skill);
    DrawSlot(BookKind::Talent);
}

void HeroSlots::DrawSlot(EquipmentType type) {
    const Widget slot = Child(fmt::format("{}Slot", EnumName(type)));
    const auto piece = Outfit().Worn(type);
    FillSlot(slot, piece, Outfit().HasBetterEquipment(type));

    // Both handlers call Outfit() when pressed, not now, so they act on the hero shown at that
    // moment.
    const auto change = [this, type] { OpenInventoryPopup(type); };
    const auto takeOff = [this, type] { Outfit().TakeOff(type); };
    slot.OnClick([=, this] { piece ? ShowEquipmentDetail(piece, change, takeOff) : change(); });
}

void HeroSlots::DrawSlot(BookKind kind) {
    const Widget slot = Child(kind == BookKind::Skill ? "SkillBg" : "TalentBg");
    const auto book = Outfit().Carried(kind);
    FillSlot(slot, book, Outfit().HasBetterBook(kind));

    // A book in the slot is not enough to offer take-off: IsSlotTaken must agree. Otherwise the
    // book is shown, but a press goes straight to the picker.
    const bool taken = book && Outfit().IsSlotTaken(kind);
    const auto change = [this, kind] { OpenInventoryBook(kind); };
    const auto takeOff = [this, kind] { Outfit().TakeOff(kind); };
    slot.OnClick([=, this] { taken ? ShowEquipmentDetail(book, change, takeOff) : change(); });
}

void HeroSlots::ShowEquipmentDetail(std::shared_ptr<InventoryItemDetail> detail, std::function<void()> change,
                                    std::function<void()> takeOff) const {
    auto& tip = OpenPopup<DescTip>();
    tip.showOpt = true;
    tip.item = BuildItem(std::move(detail));
    tip.BuildBtn("ChangeBtn", "更换", [&tip, change = std::move(change)] {
        change();
        tip.Dismiss();
    });
    // The redraw follows takeOff, so that slots and power are read from the changed outfit.
    tip.BuildBtn("TakeOffBtn", "卸下", [this, &tip, takeOff = std::move(takeOff)] {
        takeOff();
        tip.Dismiss();
        Panel().UpdateView();
    });
}

void HeroSlots::OpenInventoryPopup(EquipmentType type) const {
    // One outfit is copied into the filter, the sort and the mark, which run after this method has
    // returned. The click asks for a new one.
    const HeroOutfit outfit = Outfit();
    auto& chooser = OpenPicker("更换装备", Equipment::kClass);
    chooser.SetTipBottom(ElementBonusText(Hero().fiveElement));
    chooser.filter = [outfit, type](const ItemPtr& entry) { return outfit.CanWear(PieceOf(entry), type); };
    // Strongest first. The comparison is strict, as a sort requires, so two pieces of equal power
    // come out as equivalent.
    chooser.sort = [outfit](const ItemPtr& a, const ItemPtr& b) {
        return outfit.GetPower(&PieceOf(a)) > outfit.GetPower(&PieceOf(b));
    };
    chooser.compareFunc = [outfit](const ItemPtr& entry) {
        // The entry is tested before PieceOf, which would dereference it; no entry simply gets no
        // mark.
        return entry && outfit.IsUpgrade(PieceOf(entry)) ? Util::Colored("↑", "green") : "";
    };
    chooser.clickAction = [this, &chooser](const ItemPtr& entry) { FinishPick(chooser, Outfit().SetEquipment(entry)); };
}

void HeroSlots::OpenInventoryBook(BookKind kind) const {
    auto& chooser = OpenPicker(kind == BookKind::Skill ? "更换武学" : "更换心法", ClassOf(kind));
    chooser.sort = [](const ItemPtr& a, const ItemPtr& b) { return a->detail->quality > b->detail->quality; };
    chooser.clickAction = [this, &chooser](const ItemPtr& entry) { FinishPick(chooser, Outfit().SetBook(entry)); };
}

void HeroSlots::FinishPick(const InventoryPopup& chooser, const Outcome<void>& outcome) const {
    // On failure the picker stays open, so another entry can be chosen.
    if (!Report(outcome)) return;
    Panel().UpdateView();
    Panel().Stage().ShowDressed();
    chooser.Dismiss();
}

void HeroSlots::HandleChangeAllEquipment() const {
    // The result decides only whether the effect plays; the panel is redrawn either way.
    if (Outfit().ChangeAll()) Panel().Stage().ShowDressed();
    Panel().UpdateView();
}

}  // namespace kelmora
