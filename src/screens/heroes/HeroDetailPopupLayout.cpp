/*
 * Builds a popup frame with a block for the hero's card and figures, followed by three sections of
 * one shape for books, talents and equipment. HeroDetailPopup fills them by name and multiplies
 * the single row given to each section.
 */
#include <fmt/format.h>

#include "screens/heroes/HeroDetailPopup.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

void AddInfo(Node panel) {
    const Node info = panel.Group("Info").Sized(0, 132);
    info.Picture("Aura", "UI/glow").Sized(170, 190).CenterAt(48, 66).Glowing().Animated(Motion::Twinkle(0.5f, 3));
    info.HeroCard("Card").At(4, 6);
    // Must stay Plain, as Init passes the name on unescaped.
    info.Label("HeroName", {}, Theme::kHeading.Sized(21).Outlined().Plain()).At(106, 4, 150, 30);
    info.Picture("Flame", "Icons/Stat/Power").At(103, 37, 24, 24);
    info.Label("Power", {}, Theme::kHeading).At(129, 37, 130, 24);
    info.SmallButton("AttrDetailBtn", "详情").Sized(64, 34).Pin(Gravity::kTopRight, {0, 27});

    // Room for two by two cells: 114 + 4 + 114 is the full width of 232, and 28 + 3 + 28 is 59 of
    // the 60 in height.
    const Node attr = info.Group("Attr").At(104, 68, 232, 60).AsGrid({114, 28}, {4, 3});
    for (const AttrMember& member : kBaseAttrMembers) {
        const std::string name(EnumName(member.stateType));
        // The stat's enum name is both the cell's name, by which DrawAttr finds it, and the icon's
        // file name.
        const Node cell = attr.Well(name);
        cell.Picture("Icon", fmt::format("Icons/Stat/{}", name)).At(4, 4, 20, 20);
        cell.Label("Val", {}, Theme::kSmall).Fill({.left = 27, .right = 4});
    }
}

// A heading over a grid, "Box", which is returned, or over the line that stands in for an empty one.
Node AddSection(Node panel, std::string name, std::string heading, std::string none, Vec2 cellSize) {
    const Node section = panel.Group(std::move(name)).AsColumn(4).Fitted();
    section.Heading("Heading", std::move(heading));
    // Hidden from the start; the popup shows it once it knows that the section has no rows.
    section.Label("None", std::move(none), Theme::kHint.Centered()).Sized(0, 26).Hidden();
    return section.Group("Box").AsGrid(cellSize, {8, 6}, Gravity::kTopLeft).Fitted();
}

}  // namespace

void HeroDetailPopup::Build(Node root) {
    root.With<HeroDetailPopup>();
    // The height of 0 is only a start: the frame is fitted to its column, whose sections are
    // fitted to their rows, so a hero with more books gets a taller popup.
    const Node panel = root.PopupFrame("人物详情", {376, 0}).AsColumn(8, {20, 34, 20, 26}).Fitted();
    AddInfo(panel);
    panel.Divider();

    // The cell is 68 high, with an icon of 60 at the top and a type mark of 18 at the bottom, so
    // the mark overlaps the icon by 10.
    const Node book = AddSection(panel, "SkillBox", "绝学", "未习得绝学", {62, 68}).Group("Book").Clickable();
    book.Picture("Icon").Sized(60, 60).Pin(Gravity::kTop);
    const Node type = book.Picture("Type", "UI/box").Sized(40, 18).Pin(Gravity::kBottom);
    type.Label("Val", {}, Theme::kCaption.Sized(12)).Fill();

    const Node state = AddSection(panel, "TalentStateBox", "天赋", "没有天赋", {78, 32}).Plate("State").Clickable();
    state.Label("Val", {}, Theme::kSmall.Sized(14).In(Theme::kPaleGold).Centered()).Fill(4);

    AddSection(panel, "EquipmentBox", "装备", "未穿戴装备", Theme::kSlotSize).ItemSlot("Slot");
}

}  // namespace kelmora
