/*
 * Builds the hall's popup once, hidden, with a banner, three tabs and one box for each tab. The
 * boxes lie on top of each other in a single area, and HallSystem shows the one that belongs to
 * the chosen tab. Lists hold a single pattern row, whose child names are the ones HallSystem looks
 * up when it fills the rows.
 */
#include "engine/ui/Appearance.h"
#include "screens/economy/hall/HallSystem.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

// The popup's width of 386 less the column's padding of 17 on either side.
constexpr float kContentWidth = 352;
constexpr float kBoxHeight = 404;
constexpr float kFinalHeight = 92;

void AddBanner(Node panel) {
    // The glow is 160 high and centred at 70, so it reaches from -10 to 150 in a well of 112; the
    // mask cuts off what sticks out.
    const Node banner = panel.Well("Banner").Sized(0, 112).With<ClipMask>();
    banner.Picture("Light", "UI/glow").Sized(320, 160).CenterAt(176, 70).Tinted(Theme::kPaleGold.WithAlpha(0.45f));
    banner.Picture("Hall", "Home/Hall").Scaled(0.62f).CenterAt(176, 66);
    banner.Seal("Motto", "同心戮力").Pin(Gravity::kTopLeft, {10, 10});
    banner.IconButton("HelpBtn", "UI/btn_help", 34).Pin(Gravity::kBottomRight, {-4, -4});
    banner.Picture("Rim", "UI/box_outline").Fill().Tinted(Theme::kGold);
}

void AddDonations(Node boxes) {
    const Node box = boxes.Group("ContributeBox").Fill().AsColumn(10);
    box.Label("Total", {}, Theme::kHeading).Sized(0, 30);
    // Two plates of 92 with a gap of 12 make exactly 196, one for each currency; a third donation
    // would need more height.
    const Node row = box.Group("Opt").Sized(0, 196).AsColumn(12).Plate("Donation", 92);
    row.Picture("Icon").Sized(56, 56).Pin(Gravity::kLeft, {14, 0});
    row.Label("Award", {}, Theme::kHeading).At(84, 18, 130, 26);
    row.Label("Times", {}, Theme::kHint.Sized(14)).At(84, 50, 130, 22);
    row.TextButton("ContributeBtn", {}, Theme::kGoldButton).Sized(132, 42).Pin(Gravity::kRight, {-12, 0});
    box.Paragraph("Hint", "每日每种捐赠至多三次，贡献值可在秘法中学习门派秘法。", Theme::kHint).Sized(0, 44);
}

void AddArts(Node boxes) {
    const Node box = boxes.Group("AttrBox").Fill();
    const Node tip = box.Group("Tip").At(0, 0, kContentWidth, 30);
    tip.Label("Total", {}, Theme::kHeading).Sized(200, 30).Pin(Gravity::kLeft, {4, 0});
    tip.Label("Cap", "每项至多100级", Theme::kHint.Right()).Sized(140, 30).Pin(Gravity::kRight, {-4, 0});

    // Starts 6 below the tip line, which is 30 high and stays in place while the arts scroll.
    const Node row = box.Well("Arts").Fill({.top = 36}).ScrollingColumn("AttrWrapper").Plate("Art", 66);
    row.Picture("Icon").Sized(46, 46).Pin(Gravity::kLeft, {10, 0});
    row.Label("Val", {}, Theme::kBody).At(64, 12, 180, 24);
    row.Label("Level", {}, Theme::kHint).At(64, 38, 120, 18);
    const Node upgrade = row.SmallButton("Btn", "升级", Theme::kGoldButton).Pin(Gravity::kRight, {-12, -8});
    // The cost is a child of the button, because SetAttrVal finds it by the path "Btn/Consume".
    upgrade.Label("Consume", {}, Theme::kTiny.Centered()).Sized(110, 16).Pin(Gravity::kBottom, {0, 17});
}

void AddEntrusts(Node boxes) {
    const Node box = boxes.Group("QuestBox").Fill();
    // Leaves room for the award plate and a gap of 8, so the list is 404 - 100 = 304 high.
    const Node row =
        box.Well("Entrusts").Fill({.bottom = kFinalHeight + 8}).ScrollingColumn("QuestList").Plate("Entrust", 60);
    row.SmallButton("Btn", {}, Theme::kGoldButton).Pin(Gravity::kRight, {-10, 0});  // found before its text
    row.Picture("Icon").Sized(42, 42).Pin(Gravity::kLeft, {10, 0});
    row.Label("Desc", {}, Theme::kBody.Sized(14)).At(60, 0, 196, 60);
    row.Seal("Success", "已完成").Pin(Gravity::kRight, {-18, 0});

    // Sits at 404 - 92 = 312, flush with the bottom of the box.
    const Node final = box.Plate("Final", kFinalHeight).At(0, kBoxHeight - kFinalHeight, kContentWidth, kFinalHeight);
    final.Label("Caption", "八项委托全部完成可领", Theme::kHeading.Sized(14)).At(12, 6, 200, 22);
    final.Group("ResultBox").At(10, 30, 200, 56).AsRow(Theme::kGap, Gravity::kLeft).ItemSlot("Award").Sized(56, 56);
    final.TextButton("QuestCompleteBtn", {}, Theme::kGoldButton).Sized(112, 42).Pin(Gravity::kRight, {-12, 8});
}

}  // namespace

void HallSystem::AddTo(Node canvas) {
    // Hidden from the start, so HallSystem draws nothing until the home view shows the panel.
    const Node root = canvas.Group(std::string(kPanel)).Hidden().With<HallSystem>();
    const Node panel =
        root.PopupFrame("议事厅", {386, 0}, OnClose::Hide).AsColumn(Theme::kGap, {17, 32, 17, 22}).Fitted();
    AddBanner(panel);
    const Node tabs = panel.Tabs("Types", {{"ContributeType", "捐赠"}, {"AttrType", "秘法"}, {"QuestType", "委托"}});
    // UpdateView switches this dot through the path "QuestType/RedPoint".
    Node(tabs["QuestType"]).WithRedDot();
    const Node boxes = panel.Group("Boxes").Sized(0, kBoxHeight);
    AddDonations(boxes);
    AddArts(boxes);
    AddEntrusts(boxes);
}

}  // namespace kelmora
