/*
 * Fills the popup once, when it starts, from the three public fields that the opener sets
 * beforehand. Power and attributes are both worked out with the same addAttr and team, so the
 * figures rest on the same bonuses. The sections for books, talents and equipment each draw their
 * rows and show a "None" line when they have none. heroInfo is used without a null check.
 */
#include "screens/heroes/HeroDetailPopup.h"

#include <fmt/format.h>

#include "game/foundation/UtilText.h"
#include "game/model/StateUtil.h"
#include "screens/shell/theme/Theme.h"
#include "screens/shell/widgets/AttrPanel.h"
#include "screens/shell/widgets/DescTip.h"
#include "screens/shell/widgets/HeroItem.h"
#include "screens/shell/widgets/InventoryItemSlot.h"

namespace kelmora {
namespace {

constexpr Color kActiveColor = Color::Hex(0xCC4040);
constexpr Color kPassiveColor = Color::Hex(0x40CC40);

}  // namespace

void HeroDetailPopup::Init() {
    const Color quality = Theme::QualityColor(heroInfo->quality);
    Child("HeroName").SetText(heroInfo->name).SetTextColor(quality);  // a plain label: another player's shows as typed
    Child("Aura").SetImageColor(quality.WithAlpha(0.5f));
    Child("Power").SetText("战力 " + Util::FormatNum(static_cast<float>(heroInfo->GetPower(addAttr, team))));
    Self().As<HeroItem>().SetHeroInfo(heroInfo);

    DrawAttr();
    DrawBooks();
    DrawTalentStates();
    DrawEquipment();
}

void HeroDetailPopup::DrawAttr() const {
    // Worked out once and copied into the handler, so the detail panel opens with the same figures
    // as those drawn here.
    const Attr attr = heroInfo->GetPanelAttr(addAttr, team);
    // The enum name of a stat is the name of its cell in the layout. Values are rounded for
    // display: 12.6 shows as 13.
    for (const AttrMember& member : kBaseAttrMembers)
        Child("Attr")[EnumName(member.stateType)].SetText(fmt::format("{} <b>{:.0f}</b>", member.label, attr[member]));
    Child("AttrDetailBtn").OnClick([attr] { OpenPopup<AttrPanel>().attr = attr; });
}

void HeroDetailPopup::DrawBooks() {
    const Widget box = Child("SkillBox/Box");
    // Skills and talents share one box, so it is cleared once before both lists are added;
    // clearing between them would lose the skills.
    RemoveAllObj(box);
    for (const auto& skill : heroInfo->skills) SetBookItem(skill, box);
    for (const auto& talent : heroInfo->talents) SetBookItem(talent, box);
    Child("SkillBox/None").Show(heroInfo->skills.empty() && heroInfo->talents.empty());
}

void HeroDetailPopup::SetBookItem(const std::shared_ptr<Book>& book, Widget container) {
    // An exact Skill is marked as active, and any other book as passive.
    const bool active = book->IsExactly<Skill>();
    const Widget row = GetObj(container);
    row["Icon"].SetSprite(KnownSprite(book->cover));
    row["Type"].SetImageColor(active ? kActiveColor : kPassiveColor).SetText(active ? "主动" : "被动");
    // The handler runs long after this call, so it holds its own pointer to the book.
    row.OnClick([book] { OpenPopup<DescTip>().item = BuildItem(book); });
}

void HeroDetailPopup::DrawTalentStates() {
    ShowRows(Child("TalentStateBox/Box"), heroInfo->talentStates, [](Widget row, const std::shared_ptr<State>& state) {
        const std::string name(EnumUtil::GetName(state->type));
        row.SetText(name).OnClick([name, state] { ShowHelp(StateUtil::BuildInnateDesc(*state), name); });
    });
    Child("TalentStateBox/None").Show(heroInfo->talentStates.empty());
}

void HeroDetailPopup::DrawEquipment() {
    ItemList worn;
    for (const auto& piece : heroInfo->equipments) {
        // An equipment place may be null and is left out. "None" therefore depends on the pieces
        // found, not on the length of the equipment list.
        if (piece) worn.push_back(BuildItem(piece));
    }
    ShowItems(Child("EquipmentBox/Box"), worn);
    Child("EquipmentBox/None").Show(worn.empty());
}

}  // namespace kelmora
