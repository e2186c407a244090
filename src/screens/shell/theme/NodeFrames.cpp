// Scenes, popups, panels and lists.
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "screens/shell/kit/Notices.h"
#include "screens/shell/kit/Popup.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

// Makes a picture as wide as its child "Text", with `margin` at either end.
Node AroundText(Node picture, std::string text, const Theme::Font& font, float margin, float leastWidth) {
    picture.With<RowLayout>(LayoutStyle{.padding = {margin, 0, margin, 1}, .alignment = Gravity::kCenter});
    // The least width keeps short texts from shrinking the picture. For a title plaque, with
    // margin 58 and least width 196, a text 60 wide would need 176 and gets 196, while one 120
    // wide gets 236.
    picture.With<FitContent>(Fit::Width, FitContent::kNoLimit, Vec2{leastWidth, 0});
    // The label takes its size from its text, which gives the row around it something to measure.
    picture.Label("Text", std::move(text), font).Fitted(Fit::Both);
    return picture;
}

Node ScrollingContent(Node frame, std::string name, Axis axis) {
    // The viewport stays still and the content moves inside it. The content comes back without a
    // layout: the caller must add one, because fitting the content along the scroll axis depends
    // on how its children are arranged.
    const Node viewport = frame.Group("Viewport").Fill(2);
    const Node content = viewport.Group(std::move(name)).Fitted(axis == Axis::Vertical ? Fit::Height : Fit::Width);
    auto& scroll = viewport->AddComponent<ScrollView>(*content, axis);
    if (axis == Axis::Vertical) {
        // The thumb belongs to the viewport, not to the content. It therefore does not scroll
        // away, and the row template stays the content's first child.
        scroll.SetThumb(*viewport.Patch("Thumb", Theme::kGold.WithAlpha(0.45f)).Sized(2, 20).Pin(Gravity::kTopRight));
    }
    return content;
}

}  // namespace

Node Node::SceneCanvas(std::string_view backdrop) const {
    const Node canvas = Group("Canvas").Fill();
    canvas.Picture("Backdrop", backdrop).Fill().As<Image>().fit = ImageFit::Cover;
    return canvas;
}

Node Node::SceneHeader(std::string title) const {
    const Node header = Group("Header").At(0, 0, kCanvasSize.x, 60);
    header.TitlePlaque("Title", std::move(title));
    // A 42 wide button centred at 30, 30 leaves 9 free above, below and to its left in the 60 high
    // header.
    header.IconButton("BackBtn", "UI/btn_back", 42).CenterAt(30, 30);
    return header;
}

Node Node::Backdrop(OnClose onClose) const {
    Fill();
    const Node modal = Patch("Modal", Theme::kDimmer).Fill().Animated(Motion::FadeIn());
    // The Popup component sits on the "Modal" but is given this node, the root, so closing applies
    // to the whole popup and not just to the dimmed background.
    modal->AddComponent<Popup>(**this).destroyFlag = onClose == OnClose::Destroy;
    return modal;
}

Node Node::PopupFrame(std::string title, Vec2 size, OnClose onClose) const {
    const Node modal = Backdrop(onClose);
    // Added to this node after the "Modal" and beside it, not inside it, so the panel lies over
    // the dimmer and has its own animation.
    const Node panel = Panel("Panel").Sized(size).Animated(Motion::PopIn());
    // Callers may arrange the panel's children in a column or row. IgnoreLayout keeps the plaque
    // and the close button out of that, at their places across the panel's edge: the plaque rises
    // 17 above the top.
    panel.TitlePlaque("Title", std::move(title)).With<IgnoreLayout>().Pin(Gravity::kTop, {0, -17});
    modal.As<Popup>().closeBtn =
        panel.IconButton("CloseBtn", "UI/btn_close").With<IgnoreLayout>().Pin(Gravity::kTopRight, {6, -12});
    return panel;
}

Node Node::Panel(std::string name) const {
    return Group(std::move(name)).With<Image>("UI/panel");
}

Node Node::TitlePlaque(std::string name, std::string title) const {
    return AroundText(Picture(std::move(name), "UI/title_plaque"), std::move(title), Theme::kTitle, 58, 196)
        .With<KeepClear>();
}

Node Node::Well(std::string name) const {
    return Picture(std::move(name), "UI/well");
}

Node Node::Plate(std::string name, float height) const {
    // The width is left at 0 because a column stretches its children to its own width. Anywhere
    // else the caller must set it.
    return Picture(std::move(name), "UI/row").Sized(0, height);
}

Node Node::Heading(std::string name, std::string text) const {
    const Node heading = Group(std::move(name)).Sized(200, 24);
    heading.Picture("Mark", "UI/heading_mark").Pin(Gravity::kLeft);
    // The left margin of 12 keeps the text clear of the mark.
    heading.Label("Text", std::move(text), Theme::kHeading.Sized(16)).Fill({.left = 12});
    return heading;
}

Node Node::Divider() const {
    return Picture("Divider", "UI/divider");
}

Node Node::Seal(std::string name, std::string text) const {
    constexpr Theme::Font kCarved = Theme::kSmall.In(Color::Hex(0xFFF3DC)).Centered();
    // One character 13 wide needs 13 + 4.5 + 4.5 = 22, exactly the least width, so a seal never
    // gets narrower than that.
    return AroundText(Picture(std::move(name), "UI/seal"), std::move(text), kCarved, 4.5f, 22);
}

Node Node::NamePlate(std::string name, std::string text) const {
    constexpr Theme::Font kBoard = Theme::kBody.Sized(14).Centered();
    // Two characters 14 wide need 28 + 24 = 52 and are raised to 56; three need 66 and widen the
    // board.
    return AroundText(Picture(std::move(name), "UI/name_plate"), std::move(text), kBoard, 12, 56);
}

Node Node::EmptyMark(std::string text) const {
    // Hidden from the start; the view shows it when its list is empty. Ring and text take 96 + 24
    // of the 130, which leaves 10 between them.
    const Node mark = Group("Empty").Sized(240, 130).Hidden();
    mark.Picture("Ring", "UI/trigram_ring").Tinted(Theme::kMist.WithAlpha(0.25f)).Sized(96, 96).Pin(Gravity::kTop);
    mark.Label("Text", std::move(text), Theme::kHint.Sized(15).Centered()).Sized(240, 24).Pin(Gravity::kBottom);
    return mark;
}

Node Node::ScrollingColumn(std::string name, float spacing, float padding) const {
    return ScrollingContent(*this, std::move(name), Axis::Vertical).AsColumn(spacing, Padding::All(padding));
}

Node Node::ScrollingGrid(std::string name, Vec2 cellSize, Vec2 spacing) const {
    const Node content = ScrollingContent(*this, std::move(name), Axis::Vertical);
    const LayoutStyle style{
        .padding = Padding::Symmetric(0, Theme::kGap), .spacing = spacing, .alignment = Gravity::kTop};
    // The layout is added directly, not through AsGrid, which takes no padding and returns the
    // node instead of the component whose flag is set here.
    content->AddComponent<GridLayout>(cellSize, style).keepsEmptyColumns = true;
    return content;
}

Node Node::ScrollingRow(std::string name, float spacing) const {
    // AsRow takes no padding, so the row is also laid out by hand. Left alignment starts a short
    // list at the left edge.
    const LayoutStyle style{.padding = Padding::Symmetric(8, 0), .spacing = {spacing, 0}, .alignment = Gravity::kLeft};
    return ScrollingContent(*this, std::move(name), Axis::Horizontal).With<RowLayout>(style);
}

}  // namespace kelmora
