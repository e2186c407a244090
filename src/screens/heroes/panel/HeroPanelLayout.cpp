/*
 * Builds the node tree of the hero screen from fixed coordinates. Build adds the layers from back
 * to front, starting with the stage and ending with the element popup, so the order of its calls
 * decides what covers what. HeroPanel and its sections find these nodes by name, so a name changed
 * here must change there too.
 */
#include "game/model/HeroStarInfo.h"
#include "screens/heroes/panel/HeroPanel.h"
#include "screens/heroes/panel/HeroSections.h"
#include "screens/heroes/panel/HeroStage.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

void AddHeader(Node canvas) {
    const Node lock = canvas.IconButton("LockBtn", "UI/btn_round", 42).CenterAt(375, 32);
    // Both icons fill the same place, and DrawHeader shows one of them according to lockFlag.
    lock.Picture("Lock", "UI/lock").Fill(8);
    lock.Picture("Unlock", "UI/unlock").Fill(8);

    const Node top = canvas.Picture("Top", "UI/name_plate").Sized(250, 42).CenterAt(203, 32).Clickable();
    top.Picture("Element").At(12, 7, 28, 28).Label("FiveElement", {}, Theme::kBody.Bold().Centered()).Fill();
    top.Label("HeroName", {}, Theme::kHeading.Sized(20).Centered().Outlined()).Fill(Padding::Symmetric(44, 0));
    top.Picture("HeroType").At(209, 6, 30, 30);

    const Node stars = canvas.Group("Stars").Sized(200, 18).CenterAt(203, 67).AsRow(1);
    // DrawHeader walks these pips by index, so their number limits how many stars can be lit.
    for (int i = 0; i < HeroStarInfo::kMaxStar; ++i) stars.Picture("Pip", "UI/star_off").Sized(18, 18);
}

void AddSideButtons(Node canvas) {
    canvas.IconButton("PrevBtn", "UI/arrow_left", 36).CenterAt(94, 222).Animated(Motion::Drift({2, 0}, 1.6f));
    canvas.IconButton("NextBtn", "UI/arrow_right", 36).CenterAt(311, 222).Animated(Motion::Drift({-2, 0}, 1.6f));
    canvas.SmallButton("RebirthBtn", "重生").At(8, 284, 70, 36);
    canvas.SmallButton("ExtendBtn", "继承").At(8, 326, 70, 36);
    canvas.SmallButton("FiveElementBtn", "灵根").At(327, 326, 70, 36);
}

// The Tab component is attached before Tab::Build adds the content. DrawTab later fetches it as a
// HeroSection, so Tab must derive from that class.
template <class Tab>
void AddBox(Node boxes, std::string name) {
    Tab::Build(boxes.Group(std::move(name)).Fill().Hidden().With<Tab>());
}

void AddTabs(Node canvas) {
    const Node panel = canvas.Panel("Panel").At(6, 382, 393, 292);
    // The negative offset lifts the plaque over the panel's top edge.
    const Node power = panel.Picture("Plaque", "UI/title_plaque").Sized(250, 42).Pin(Gravity::kTop, {0, -19});
    power.Picture("Flame", "Icons/Stat/Power").Sized(24, 24).CenterAt(64, 20);
    power.Label("Power", {}, Theme::kTitle.Sized(19)).At(76, 6, 122, 28);

    // Each box is named after a tab below plus "Box", which is how DrawTab pairs them: Elixir
    // opens ElixirBox. A new tab needs both entries.
    const Node boxes = panel.Group("Boxes").At(20, 28, 353, 246);
    AddBox<AttrTab>(boxes, "AttrBox");
    AddBox<SkillTab>(boxes, "SkillBox");
    AddBox<TalentStateTab>(boxes, "TalentStateBox");
    AddBox<ElixirTab>(boxes, "ElixirBox");
    AddBox<StarTab>(boxes, "StarBox");

    canvas
        .Tabs("Types",
              {{"Attr", "属性"}, {"Skill", "绝学"}, {"TalentState", "天赋"}, {"Elixir", "炼化"}, {"Star", "升星"}})
        .At(8, 678, 389, 42);
}

void AddFiveElementPopup(Node canvas) {
    // Closing only hides this popup, because ShowFiveElementPopup shows the same node again each
    // time.
    const Node panel = canvas.Group("FiveElementPopup").Hidden().PopupFrame("灵根", {330, 330}, OnClose::Hide);
    panel.Picture("Ring", "UI/trigram_ring")
        .Sized(116, 116)
        .CenterAt(165, 94)
        .Tinted(Theme::kGold.WithAlpha(0.45f))
        .Animated(Motion::Spin(40));
    panel.Picture("Element").Sized(62, 62).CenterAt(165, 94);
    panel.Label("FiveElement", {}, Theme::kHeading.Sized(20).Centered().Outlined()).At(20, 152, 290, 28);

    const Node rows = panel.Group("Rows").At(24, 188, 282, 120).AsColumn(4);
    // The name goes to the label, not to the row, so popup["HeroType"] reaches the text directly.
    // The left padding of 46 clears the picture, which is 28 wide, centred at 23 and so ends at
    // 37.
    const auto addRow = [rows](std::string name) {
        const Node row = rows.Plate("Row", 37);
        row.Label(std::move(name)).Fill({.left = 46, .right = 8});
        return row;
    };
    addRow("HeroType").Picture("Class").Sized(28, 28).CenterAt(23, 18.5f);
    addRow("Generation").Seal("Mark", "生").CenterAt(23, 18.5f);
    addRow("Controlling").Seal("Mark", "克").CenterAt(23, 18.5f);
}

}  // namespace

void HeroPanel::Build(Node root) {
    // The component sits on the canvas, above slots and tabs, because HeroSection::Panel looks for
    // it among its parents.
    const Node canvas = root.SceneCanvas("Hero/Backdrop").With<HeroPanel>();
    HeroStage::Build(canvas.Group("Stage").Fill());
    AddHeader(canvas);
    HeroSlots::Build(canvas.Group("Slots").Fill().With<HeroSlots>());
    AddSideButtons(canvas);
    AddTabs(canvas);
    // While a breakthrough is shown it takes every press but that on the way out.
    canvas.Group("Shield").Fill().Clickable().Hidden();
    canvas.IconButton("BackBtn", "UI/btn_back", 42).CenterAt(30, 32);
    AddFiveElementPopup(canvas);
}

}  // namespace kelmora
