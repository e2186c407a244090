/*
 * Lays out the watchtower popup as a fixed-height box with two faces, one for the quiet post and
 * one for an invasion. Both faces fill the same box, so only one of them may be seen at a time,
 * and the panel keeps its height whichever it is. Texts that change are left empty here, while
 * fixed captions are given on the spot. The invasion face repeats one heading-and-well block for
 * the enemies, the reward and the penalty.
 */
#include "engine/ui/Appearance.h"
#include "screens/economy/invasion/InvadePopup.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

// The frame's 386 less the panel's padding of 18 on either side.
constexpr float kContentWidth = 350;
// The invasion face sets this height: the banner's 150 and three slot rows of 24 + 76 make 450,
// which leaves 36 for its six gaps of kGap, three between its parts and three inside the rows.
constexpr float kFaceHeight = 486;
constexpr float kSceneHeight = 196;
constexpr float kBannerHeight = 150;
constexpr float kGuardHeight = 124;
constexpr float kSlotRowHeight = 76;
constexpr Theme::Font kOverArt = Theme::kHeading.Outlined();

// A framed picture whose scenery is cut to the frame.
Node AddScene(Node face, std::string name, std::string_view scenery, float height) {
    const Node scene = face.Group(std::move(name)).Sized(0, height);
    // The scenery sits 2 inside the frame, and the rim is added after it so as to lie over its
    // edge.
    scene.Picture("Scenery", scenery).Fill(2).With<ClipMask>();
    scene.Picture("Rim", "UI/box_outline").Fill().Tinted(Theme::kGold);
    return scene;
}

// A heading over a well that holds the row of item slots `name`.
Node AddSlotRow(Node parent, std::string name, std::string heading, float width) {
    // The height is the heading's 24, one gap and the well. AddInvasion sizes its last row by the
    // same sum, so change both together.
    const Node part = parent.Group(name + "Part").Sized(width, 24 + Theme::kGap + kSlotRowHeight).AsColumn();
    part.Heading("Heading", std::move(heading));
    const Node well = part.Well("Well").Sized(0, kSlotRowHeight);
    well.Group(std::move(name)).Fill({8, 7, 8, 7}).AsRow(Theme::kGap, Gravity::kLeft).ItemSlot();
    return part;
}

void AddQuiet(Node faces) {
    const Node face = faces.Group("None").Fill().AsColumn(Theme::kGap);
    const Node post = AddScene(face, "Post", "Watchtower/Calm", kSceneHeight);
    // The guards stand 91 to either side of the middle, 350 / 2 = 175. Their centres are at 196 -
    // 16 - 62 = 118, which puts their feet 16 above the scene's lower edge.
    for (const auto& [name, x] : {std::pair{"HeroLeft", 84.0f}, {"HeroRight", 266.0f}}) {
        post.Figure(name, kGuardHeight).CenterAt(x, kSceneHeight - 16 - kGuardHeight / 2);
    }

    face.Label("Empty", {}, Theme::kHeading.Centered()).Sized(0, 30);
    face.Well("Talk").Sized(0, 180).Paragraph("Tip", {}, Theme::kBody.Sized(14)).Fill({14, 10, 14, 10});
    face.Group("Buttons")
        .Sized(0, 52)
        .TextButton("SearchBtn", "搜索敌人", Theme::kGoldButton)
        .Sized(168, 46)
        .Pin(Gravity::kBottom);
}

void AddInvasion(Node faces) {
    const Node face = faces.Group("Active").Fill().AsColumn(Theme::kGap);
    const Node banner = AddScene(face, "Alarm", "Watchtower/Alarm", kBannerHeight);
    banner.Paragraph("TipInfo", {}, kOverArt.Sized(18)).At(14, 12, 200, 56);
    banner.Label("Power", {}, kOverArt).At(14, 70, 220, 24);
    banner.Seal("Time", "备战时间").Pin(Gravity::kBottomLeft, {12, -12});

    AddSlotRow(face, "Team", "来犯之敌", kContentWidth);
    AddSlotRow(face, "SuccessAward", "击退奖励", kContentWidth);

    const Node last = face.Group("Stakes").Sized(0, 24 + Theme::kGap + kSlotRowHeight);
    // The penalty and the button share one row: 150 + 168 = 318 of the 350, so they keep 32 apart.
    AddSlotRow(last, "FailAward", "失败惩罚", 150).Pin(Gravity::kLeft);
    last.TextButton("CombatBtn", "应战", Theme::kGoldButton).Sized(168, 46).Pin(Gravity::kBottomRight, {0, -14});
}

}  // namespace

void InvadePopup::Build(Node root) {
    root.With<InvadePopup>();
    const Node panel = root.PopupFrame("哨塔", {386, 0}).AsColumn(Theme::kGap, {18, 32, 18, 18}).Fitted();
    const Node faces = panel.Group("Faces").Sized(0, kFaceHeight);
    AddQuiet(faces);
    AddInvasion(faces);
    // Belongs to the box and not to a face, so one help button serves both; it is added last to
    // lie above them.
    faces.IconButton("HelpBtn", "UI/btn_help", 34).Pin(Gravity::kTopRight, {-6, 6});
}

}  // namespace kelmora
