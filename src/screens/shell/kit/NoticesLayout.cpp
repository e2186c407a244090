/*
 * Builds the object trees of the notices and registers each under the name by which OpenPopup asks
 * for it. The builders only lay things out; the views that they attach, or the functions in
 * Notices.cpp, fill in the texts later. Those look children up by name, so a name such as "Strip",
 * "SubmitBtn" or "Wrapper" has to change in both places. RegisterNotices has to run before the
 * first notice is opened.
 */
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "screens/shell/kit/Notices.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

// Over every popup and tooltip, whatever their own order.
constexpr int kToastOrder = 2000;

void BuildMsg(Node root) {
    // The clip lasts exactly as long as Msg::Start lets the toast live: opaque from 0.1 s to 1.3
    // s, and faded out at 1.5 s, just as it is destroyed.
    constexpr float kEnd = Msg::kSeconds;
    // Its place is chosen as it starts, clear of whatever is on the screen by then.
    root.With<Msg>().With<SortingOrder>(kToastOrder).CenterAt(kCanvasSize.x / 2, kCanvasSize.y / 2);
    const Node strip = root.Picture("Strip", "UI/toast").With<FitContent>(Fit::Both, kCanvasSize.x, Vec2{260, 38});
    strip.With<RowLayout>(LayoutStyle{.padding = Padding::Symmetric(48, 8), .alignment = Gravity::kCenter});
    strip.Paragraph("Text", {}, Theme::kBody.Centered().Outlined()).With<FitContent>(Fit::Both, 305);
    strip.Animated({AnimationClip("Appear", kEnd)
                        .Default()
                        .Hold()
                        .Move("", {{0, {0, 14}}, {0.2f, {}}})
                        .Fade("", {{0, 0}, {0.1f, 1}, {kEnd - 0.2f, 1}, {kEnd, 0}})});
}

void BuildDynamicNum(Node root) {
    root.With<SortingOrder>(kToastOrder);
    // Stands still in size after 0.12 s, drifts up 30 units in all and fades over the last 0.12 s.
    // The size is fixed here because the text is still empty.
    root.Label("Text", {}, Theme::kBody.In(Theme::kGreen).Centered().Outlined())
        .Sized(380, 40)
        .Animated({AnimationClip("Rise", 0.5f)
                       .Default()
                       .Hold()
                       .Scale("", {{0, 1.4f}, {0.12f, 1.1f}})
                       .Move("", {{0, {}}, {0.5f, {0, -30}}})
                       .Fade("", {{0.38f, 1}, {0.5f, 0}})});
}

void BuildMarquee(Node root) {
    constexpr float kEnd = kMarqueeSeconds;
    constexpr Vec2 kSize = {kCanvasSize.x, 30};
    // The label is as wide as the band and its text is centred, so at this offset a text narrower
    // than the band less 120 lies wholly outside the mask. Moving by the negative offset at the
    // end takes it out on the other side.
    constexpr Vec2 kOffStage = {kSize.x - 60, 0};
    // The mask cuts the text off at the band's edges while it slides in and out.
    root.With<SortingOrder>(kToastOrder).Sized(kSize).CenterAt(kCanvasSize.x / 2, 150).With<ClipMask>();
    root.Patch("Band", Theme::kInk.WithAlpha(0.85f)).Fill();
    for (const Vec2 edge : {Gravity::kTop, Gravity::kBottom})
        root.Patch("Edge", Theme::kGold).Sized(kSize.x, 1).Pin(edge);
    root.Label("Text", {}, Theme::kBody.Sized(16).In(Theme::kGold).Centered().Outlined()).Sized(kSize);
    // The text rests in the middle for long enough to be read.
    root.Animated({AnimationClip("Cross", kEnd)
                       .Default()
                       .Hold()
                       .Move("Text", {{0, kOffStage}, {2, {}}, {kEnd - 2, {}}, {kEnd, -kOffStage}}, Ease::Sine)
                       .Fade("", {{0, 0}, {0.3f, 1}, {kEnd - 0.3f, 1}, {kEnd, 0}})});
}

void BuildDialog(Node root) {
    root.With<Dialog>().Backdrop();
    // Only the width is fixed; the height of 0 is a placeholder that Fitted replaces with what the
    // column needs.
    const Node panel = root.Panel("Panel").Sized(320, 0).AsColumn(16, {26, 42, 26, 22}).Fitted();
    // The plaque ignores the column, or it would be stacked above the text instead of straddling
    // the panel's top edge.
    panel.Animated(Motion::PopIn()).TitlePlaque("Title", "提示").With<IgnoreLayout>().Pin(Gravity::kTop, {0, -17});
    panel.Paragraph("Content", {}, Theme::kBody.Sized(16).Centered())
        .With<FitContent>(Fit::Height, FitContent::kNoLimit, Vec2{0, 60});
    const Node buttons = panel.Group("Buttons").Sized(Theme::kButtonSize).AsRow(16);
    buttons.TextButton("CancelBtn", "取消");
    buttons.TextButton("SubmitBtn", "确定", Theme::kGoldButton);
}

void BuildAwardPopup(Node root) {
    root.With<Modal>().Backdrop();
    // Added before the panel, so the rays are drawn behind it.
    root.Picture("Rays", "UI/rays")
        .Sized(520, 520)
        .Tinted(Theme::kGold.WithAlpha(0.45f))
        .Glowing()
        .Animated(Motion::Spin(24));

    const Node panel =
        root.Panel("Panel").Sized(384, 0).AsColumn(4, {18, 36, 18, 12}).Fitted().Animated(Motion::PopIn());
    // A press on the panel falls through to the backdrop, which closes the popup, as the rays take
    // no hits either. For the same reason a toast does not count this panel among its frames.
    panel.As<Image>().SetTakesHits(false);
    // Hidden until Modal::ShowItems gives it a text and shows it.
    panel.TitlePlaque("Title", {}).With<IgnoreLayout>().Pin(Gravity::kTop, {0, -17}).Hidden();
    // ShowItems sets the height of List to the rows it wants seen; further rows are reached by
    // scrolling.
    panel.Group("List").ScrollingGrid("Wrapper", Theme::kSlotSize);
    // On the panel's own lacquer: below it, the hint would cross whatever the dimmer lets through.
    panel.Label("Hint", "点击空白处关闭", Theme::kCaption.Centered()).Animated(Motion::Twinkle(0.6f, 2));
}

void BuildHelp(Node root) {
    // The height is the most that the box takes: FitHelpToContent shortens it for a brief text.
    const Node panel = root.PopupFrame({}, {350, 520});
    // Filling by margins ties this view to the panel, so it shrinks along when the panel is
    // shortened.
    const Node lines = panel.Group("Scroll View").Fill({18, 36, 18, 20}).ScrollingColumn("Lines");
    lines.Paragraph("Content").Fitted();
}

void BuildLoading(Node root) {
    root.Fill().With<Image>(Theme::kInk.WithAlpha(0.5f)).Animated(Motion::FadeIn(0.3f));
    root.Picture("Ring", "UI/loading_ring").Animated(Motion::Spin(1.2f));
}

}  // namespace

void RegisterNotices(Engine& engine) {
    engine.RegisterTemplate(Msg::kTemplate, BuildMsg);
    engine.RegisterTemplate(kDynamicNumTemplate, BuildDynamicNum);
    engine.RegisterTemplate(kMarqueeTemplate, BuildMarquee);
    engine.RegisterTemplate(Dialog::kTemplate, BuildDialog);
    engine.RegisterTemplate(Modal::kTemplate, BuildAwardPopup);
    engine.RegisterTemplate(kHelpTemplate, BuildHelp);
    engine.RegisterTemplate(kLoadingTemplate, BuildLoading);
}

}  // namespace kelmora
