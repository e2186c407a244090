/*
 * Builds the nodes of the slots around the stage and of the five tabs. Most texts and pictures
 * start empty, and the sections look the nodes up by name to fill them, so the names here and in
 * the drawing code must agree. Lists, grids and columns hold a single Item as the pattern for
 * their entries. Where a tab has several states, their groups share one place and are meant to be
 * shown in turn.
 */
#include "screens/heroes/panel/HeroSections.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

// Equals the width of the Boxes group in HeroPanelLayout.cpp, which the tabs fill; the two have to
// change together.
constexpr float kBoxWidth = 353;

void AddSlot(Node slots, std::string name, std::string caption, float x, float y) {
    const Node slot = slots.ItemSlot(std::move(name)).At(x, y);
    // FillSlot shows this caption only while the slot is empty.
    slot.Label("Caption", std::move(caption), Theme::kCaption.Sized(12).In(Theme::kMist)).At(0, 43, 62, 16);
    slot.WithRedDot({-3, 3});
}

// "Key" on the left and "Val" on the right.
void AddKeyAndVal(Node row, float left, const Theme::Font& valFont) {
    // With left = 32 in a cell 173 wide, the key starts at 32 and the value is right-aligned
    // between 78 and 163.
    row.Label("Key", {}, Theme::kHint.Sized(14)).Fill({.left = left});
    row.Label("Val", {}, valFont.Right()).Fill({.left = left + 46, .right = 10});
}

// An emblem over a line and a hint, in place of what the hero cannot do.
void AddNotice(Node notice, std::string_view emblem, std::string text, std::string hint) {
    // Rays and emblem share the centre (176.5, 84); the rays are added first, so they turn behind
    // the emblem.
    notice.Picture("Rays", "UI/rays")
        .Sized(170, 170)
        .CenterAt(kBoxWidth / 2, 84)
        .Tinted(Theme::kGold.WithAlpha(0.3f))
        .Animated(Motion::Spin(30));
    notice.Picture("Emblem", emblem).Sized(68, 68).CenterAt(kBoxWidth / 2, 84);
    notice.Label("Text", std::move(text), Theme::kHeading.Sized(19).Centered()).At(0, 156, kBoxWidth, 28);
    notice.Label("Hint", std::move(hint), Theme::kHint.Centered()).At(0, 188, kBoxWidth, 20);
}

void AddExpBlock(Node block) {
    block.Group("Box").At(0, 0, kBoxWidth, 58).AsRow(14).ItemSlot("Slot").Sized(58, 58);
    // Two buttons of 140 and the gap of 16 take 296 of the 353.
    const Node buttons = block.Group("Buttons").At(0, 66, kBoxWidth, 44).AsRow(16);
    // Has no caption yet, unlike its neighbour, so the text has to be set at run time.
    buttons.TextButton("BatchUpgradeBtn", {}).Sized(140, 44);
    buttons.TextButton("Upgrade", "升级", Theme::kGoldButton).Sized(140, 44);
}

// Advance and MaxLevelTip both fill the block. They exclude each other: one offers the
// breakthrough with its material, the other tells that the highest realm is reached.
void AddAdvanceBlock(Node block) {
    const Node advance = block.Group("Advance").Fill();
    advance.Picture("Plate", "UI/row_lit").At(0, 0, kBoxWidth, 60);
    advance.ItemSlot("Slot").At(30, 4, 52, 52);
    advance.Label("Goal", {}, Theme::kHeading.Sized(16)).At(96, 7, 240, 22);
    advance.Label("Text").At(96, 31, 240, 22);
    advance.TextButton("AdvanceBtn", "突破", Theme::kGoldButton).Sized(170, 44).CenterAt(kBoxWidth / 2, 88);

    const Node tip = block.Group("MaxLevelTip").Fill();
    tip.Picture("Glow", "UI/glow").Sized(320, 110).Tinted(Theme::kGold.WithAlpha(0.3f));
    tip.Label("Text", "功德圆满", Theme::kTitle.Sized(28)).At(0, 16, kBoxWidth, 40);
    tip.Divider().CenterAt(kBoxWidth / 2, 64);
    tip.Label("Hint", "已达最高境界", Theme::kHint.Sized(14).Centered()).At(0, 72, kBoxWidth, 22);
}

}  // namespace

void HeroSlots::Build(Node slots) {
    constexpr float kLeft = 12;
    constexpr float kRight = 331;
    // HeroSlots::DrawSlot builds these names: an EquipmentType name plus "Slot" for gear, and
    // SkillBg or TalentBg for books. FillSlot also uses them as the icon name of an empty slot, so
    // a new name needs a picture under Icons/Common.
    AddSlot(slots, "NecklaceSlot", "项链", kLeft, 78);
    AddSlot(slots, "RingSlot", "戒指", kLeft, 146);
    AddSlot(slots, "SkillBg", "武学", kLeft, 214);
    AddSlot(slots, "AccessorySlot", "饰品", kRight, 78);
    AddSlot(slots, "ShoesSlot", "鞋子", kRight, 146);
    AddSlot(slots, "TalentBg", "心法", kRight, 214);
    slots.SmallButton("ChangeAll", "换装", Theme::kGoldButton).At(327, 284, 70, 36);
}

void AttrTab::Build(Node box) {
    box.Label("Level", {}, Theme::kHeading).At(2, 0, 220, 26);
    const Node detail = box.Group("DetailBtn").At(257, -4, 96, 34).Clickable();
    detail.Label("Text", "详细属性", Theme::kSmall.In(Theme::kGold).Right()).Fill({.right = 16});
    detail.Picture("Arrow", "UI/arrow_right").Sized(14, 14).Pin(Gravity::kRight);
    // The bar's own label is called Text; the new name lets it be looked up as ExpValue.
    box.Bar("Slider").At(0, 31, kBoxWidth, 14)["Text"]->name = "ExpValue";

    // Two cells of 173 make 346 of the 353, so the grid holds two columns, and two rows of 30 fit
    // into its height of 66.
    const Node attr = box.Group("Attrs").At(0, 54, kBoxWidth, 66).AsGrid({173, 30}).Well("Item");
    attr.Picture("Icon").At(6, 4, 22, 22);
    AddKeyAndVal(attr, 32, Theme::kBody);
    box.Divider().CenterAt(kBoxWidth / 2, 128);

    // Both wrappers cover the same area, from 136 down to 246, the full height of the boxes, so
    // only one may be visible at a time.
    AddExpBlock(box.Group("ExpWrapper").At(0, 136, kBoxWidth, 110));
    AddAdvanceBlock(box.Group("ElixirWrapper").At(0, 136, kBoxWidth, 110));
}

void SkillTab::Build(Node box) {
    const Node row = box.Well("List").Fill().ScrollingColumn("Content", 5, 4).Plate("Item");
    // The row has no height of its own: the head takes 44 and the description as much as its text
    // needs.
    row.AsColumn(4, {10, 8, 10, 10}).Fitted();
    const Node head = row.Group("Head").Sized(0, 44);
    head.Picture("Icon").At(0, 0, 44, 44);
    head.Label("Name", {}, Theme::kHeading).At(52, 1, 136, 24);
    head.Label("Type", {}, Theme::kHint.Sized(12)).At(52, 25, 136, 18);
    // The shift of 66 is the width of Upgrade, 62, plus a gap of 4.
    head.SmallButton("Sort", "换序").Sized(62, 34).Pin(Gravity::kRight, {-66, 0});
    head.SmallButton("Upgrade", "强化", Theme::kGoldButton).Sized(62, 34).Pin(Gravity::kRight);
    row.Paragraph("Desc", {}, Theme::kSmall).Fitted();
}

void TalentStateTab::Build(Node box) {
    const Node row = box.Well("List").Fill().ScrollingColumn("Content", 5, 4).Plate("Item", 54);
    row.Picture("Disc", "UI/btn_round").At(8, 7, 40, 40).Label("Glyph", {}, Theme::kHeading.Centered()).Fill();
    row.Label("Name", {}, Theme::kHeading.Sized(15)).At(56, 6, 276, 21);
    row.Label("Desc", {}, Theme::kSmall).At(56, 28, 276, 20);
    box.EmptyMark("该弟子没有天赋");
}

void ElixirTab::Build(Node box) {
    const Node row = box.Group("Attrs").Fill().AsColumn(4).Plate("Item", 58);
    row.Picture("Frame").At(6, 6, 46, 46).Picture("Icon", "Icons/Elixir/Attack").Fill(3);
    row.Label("Key", {}, Theme::kHeading.Sized(16)).At(60, 8, 96, 22);
    row.Bar("Val", "UI/bar_gold").At(59, 34, 98, 14);
    // The three buttons are 58 wide and start 61 apart, which leaves gaps of 3; the last one ends
    // at 346.
    row.SmallButton("Detail", "详情").At(166, 12, 58, 34);
    row.SmallButton("Reset", "重置").At(227, 12, 58, 34);
    row.SmallButton("UseElixirBtn", "炼化", Theme::kGoldButton).At(288, 12, 58, 34);
}

void StarTab::Build(Node box) {
    // Wrapper, MaxStar and Not lie over each other: the step to the next star, the notice at the
    // highest star, and the notice for a quality too low to gain stars.
    const Node wrapper = box.Group("Wrapper").Fill();
    wrapper.Label("CurrentStar", {}, Theme::kHeading.Right()).At(0, 0, 152, 28);
    wrapper.Picture("Arrow", "UI/arrow_right").Sized(22, 22).CenterAt(kBoxWidth / 2, 14);
    wrapper.Label("NextStar", {}, Theme::kHeading).At(201, 0, 152, 28);

    // Two columns of 173 with a gap of 6 make 352 of 353, and three rows of 27 with gaps of 4 make
    // 89 of 90, so six bonuses fill the grid.
    const Node bonuses = wrapper.Group("Attrs").At(0, 32, kBoxWidth, 90).AsGrid({173, 27}, {6, 4}, Gravity::kCenter);
    AddKeyAndVal(bonuses.Well("Item"), 12, Theme::kBody.In(Theme::kGreen));
    wrapper.Divider().CenterAt(kBoxWidth / 2, 130);

    const Node material = wrapper.Group("HeroBox").At(0, 139, kBoxWidth, 56).AsRow().Group("Item").Sized(156, 56);
    material.ItemSlot("Slot").At(0, 0, 56, 56);
    material.Label("Name", {}, Theme::kHint).At(62, 7, 94, 20);
    material.Label("Num").At(62, 28, 94, 22);
    wrapper.TextButton("StarBtn", "进阶", Theme::kGoldButton).Sized(170, 44).CenterAt(kBoxWidth / 2, 224);

    AddNotice(box.Group("MaxStar").Fill(), "UI/star_on", "九星圆满", "已达最高星级");
    AddNotice(box.Group("Not").Fill(), "UI/star_off", "资质不足，无法升星", "品质为红色的弟子方可升星");
}

}  // namespace kelmora
