/*
 * Builds the node tree that GuideView drives: the stage with the figure, the editor panel, and the
 * story over both. The story is added last and fills the canvas, so it covers the editor until
 * GuideView hides it. Names are the link between the two: GuideView looks widgets up by them and
 * also composes some, so a rename here has to be made there as well.
 */
#include "engine/ui/Button.h"
#include "screens/goals/GuideView.h"
#include "screens/shell/avatar/AvatarController.h"
#include "screens/shell/kit/BusyButton.h"
#include "screens/shell/widgets/Scenery.h"

namespace kelmora {
namespace {

constexpr size_t kLongestNickname = 8;
constexpr Color kVioletLight = Color::Hex(0xB57BFF);

void AddStage(Node canvas) {
    canvas.TitlePlaque("Title", "开宗立派").CenterAt(203, 34);
    canvas.Picture("Platform", "Hero/Platform").CenterAt(203, 347);
    canvas.Figure("Leader", 220).CenterAt(203, 212).As<AvatarController>().actionFlag = true;
    AddCloud(canvas, {112, 345}, 0.7f, Color::Hex(0xD4EADC));
    AddCloud(canvas, {300, 349}, -0.65f, Color::Hex(0xD4EADC));

    const Node genders = canvas.Group("Genders").At(14, 150, 54, 124).AsColumn(16);
    // Both buttons sit in one group because InitOutline marks the current gender with SelectAlone.
    for (const TabLabel& gender : {TabLabel{"MaleBtn", "男"}, TabLabel{"FemaleBtn", "女"}}) {
        const Node button = genders.IconButton(gender.name, "UI/btn_round", 54);
        button.Label("Text", gender.label, Theme::kHeading.Sized(22));
        // The mark covers the button's own label, so it carries a second one in another colour.
        // The negative margin lets it reach 2 units past the button's edge.
        button.Picture("Selected", "UI/nav_selected")
            .Fill(-2)
            .Hidden()
            .Label("Text", gender.label, Theme::kHeading.Sized(22).In(Theme::kCinnabar));
    }
}

// One part name yields two widget names: "Hair" gives "HairBox", which OpenTab shows or hides, and
// "HairWrapper", which ListOptions fills. The returned option is for the caller to dress, and
// needs a child "Image".
Node AddOptions(Node parent, const std::string& part, const Rect& box, Vec2 cell) {
    const Node well = parent.Well(part + "Box").At(box.x, box.y, box.width, box.height);
    return well.ScrollingRow(part + "Wrapper", 8).Group("Option").Sized(cell).Clickable();
}

void AddSwatches(Node parent, const std::string& part, const Rect& box, float size) {
    const Node option = AddOptions(parent, part, box, {size, size});
    // The rim is inset by 3 and the colour by 4.5, which leaves a gold ring 1.5 wide. At size 48
    // the rim is 42 across and the colour 39.
    option.Picture("Rim", "UI/circle").Fill(3).Tinted(Theme::kGold);
    option.Picture("Image", "UI/circle").Fill(4.5f);
    option.WithSelection();
}

void AddEditor(Node canvas) {
    const Node panel = canvas.Panel("Panel").At(8, 388, 389, 324);
    // A tab's name plus "Box" must be the name of a box below, since OpenTab goes through all the
    // tabs and looks each box up.
    panel.Tabs("Types", {{"SkinColor", "肤色"}, {"Hair", "发型"}, {"Face", "容貌"}, {"Clothes", "服饰"}})
        .At(22, 20, 345, Theme::kTabHeight);

    // The tabs share this area, and only one tab's boxes show at a time. Hair splits it with the
    // hair colours: 56 to 136 and 138 to 190, which ends where kBox does.
    constexpr Rect kBox{20, 56, 349, 134};
    AddSwatches(panel, "SkinColor", kBox, 48);
    AddSwatches(panel, "HairColor", {20, 138, 349, 52}, 36);

    const Node hair = AddOptions(panel, "Hair", {20, 56, 349, 80}, {64, 64});
    hair.Portrait("Image", 58);
    hair.WithSelection();

    const Node face = AddOptions(panel, "Face", kBox, {88, 88});
    face.Portrait("Image", 82);
    face.WithSelection();

    const Node clothes = AddOptions(panel, "Clothes", kBox, {84, 114});
    clothes.Picture("Plate", "UI/row_lit").Fill().Figure("Image", 104);
    clothes.WithSelection();

    panel.Label("Caption", "道号", Theme::kHeading).At(28, 202, 44, 40);
    panel.Input("Input", "请输入昵称", kLongestNickname).At(74, 202, 240, 40);
    panel.IconButton("RandomBtn", "UI/btn_refresh", 40).At(324, 202);
    // HandleSubmit asks this button for its BusyButton, so the component must stay on it.
    panel.TextButton("SubmitBtn", "开始冒险", Theme::kGoldButton)
        .Sized(180, 46)
        .Pin(Gravity::kBottom, {0, -22})
        .With<BusyButton>("进入中");
}

void AddStory(Node canvas) {
    const Node story = canvas.Picture("TextWrapper", "Login/Sky").Fill().Clickable();
    // A scale of 1 keeps the full-screen picture from shrinking under a press.
    story.As<Button>().pressedScale = 1;
    story.Picture("Peaks", "Login/Peaks").Fill();
    story.Patch("Shade", Theme::kInk.WithAlpha(0.45f)).Fill();
    story.Picture("Light", "UI/rays")
        .Sized(560, 560)
        .CenterAt(203, 170)
        .Tinted(kVioletLight.WithAlpha(0.3f))
        .Glowing()
        .Animated(Motion::Spin(50));
    story.Picture("Trigrams", "UI/trigram_ring")
        .Sized(280, 280)
        .CenterAt(203, 170)
        .Tinted(kVioletLight.WithAlpha(0.28f))
        .Animated(Motion::Spin(80));

    constexpr Theme::Font kTale = Theme::kCaption.Sized(18).Aligned(Gravity::kTop);
    // The three passages start empty and are filled by TypeOut. Top alignment in a fixed box keeps
    // the lines already typed in place as new ones come.
    story.Paragraph("Tip1", {}, kTale.Sized(24).In(Theme::kPaleGold)).At(30, 102, 345, 150);
    story.Seal("Tag1", "万法不侵").CenterAt(136, 334).Scaled(1.4f).Rotated(-5).Hidden().Animated(Motion::Land());
    story.Seal("Tag2", "五行俱全").CenterAt(270, 334).Scaled(1.4f).Rotated(4).Hidden().Animated(Motion::Land());
    story.Paragraph("Tip2", {}, kTale).At(30, 388, 345, 110);
    story.Paragraph("Tip3", {}, kTale.Sized(16).In(Color::Hex(0xBFE3DC))).At(20, 510, 365, 70);
    // Shown by ShowText in the same step that wires the press, so the prompt does not appear
    // before it works.
    story.Label("Tip4", "点击屏幕继续", Theme::kCaption.Sized(15).In(Theme::kPaleGold))
        .CenterAt(203, 660)
        .Hidden()
        .Animated(Motion::Twinkle(0.3f, 1.6f));
}

}  // namespace

void GuideView::Build(Node root) {
    // The component sits on the canvas itself, above all three parts, so its lookups by name reach
    // each of them.
    const Node canvas = root.SceneCanvas("Hero/Backdrop").With<GuideView>();
    AddStage(canvas);
    AddEditor(canvas);
    AddStory(canvas);
}

}  // namespace kelmora
