// Placing, adjectives and the plain things.
#include "screens/shell/theme/Node.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kelmora {
namespace {

// Leaves the colour out, which goes to Text separately; Label and Paragraph add their own way of
// fitting.
TextStyle StyleOf(const Theme::Font& font) {
    return {.size = font.size,
            .bold = font.bold,
            .alignment = font.alignment,
            .outline = font.outline,
            .outlineColor = font.outlineColor,
            .darkInkOutlineColor = font.darkInkOutlineColor,
            .plain = font.plain};
}

}  // namespace

Node Node::At(float x, float y, float width, float height) const {
    (*this)->transform.Place({x, y, width, height});
    (*this)->Touch();
    return *this;
}

Node Node::At(float x, float y) const {
    // Keeps the present size, so a node has to be sized before it is placed this way.
    const Vec2 size = (*this)->transform.size;
    return At(x, y, size.x, size.y);
}

// A node of 100 by 40 centred at (200, 150) gets its top left corner at (150, 130).
Node Node::CenterAt(float x, float y) const {
    const Vec2 size = (*this)->transform.size;
    return At(x - size.x / 2, y - size.y / 2);
}

// Size the node, and add any FitContent, before pinning it: both are read here and not again.
Node Node::Pin(Vec2 gravity, Vec2 offset) const {
    Transform& transform = (*this)->transform;
    transform.anchorMin = transform.anchorMax = gravity;
    // What follows its content has to grow away from the pin; anything else turns and shrinks about its middle.
    if ((*this)->GetComponent<FitContent>()) transform.pivot = gravity;
    // The position is that of the pivot, so this shifts the node until its own edge meets the
    // anchor. A width of 20 with the pivot at 0.5, pinned to the right at 1, moves by 20 * (0.5 -
    // 1) = -10. Where the pivot equals the gravity the shift is zero, whatever size the content
    // takes later.
    transform.position = offset + transform.size * (transform.pivot - gravity);
    return *this;
}

Node Node::Sized(Vec2 size) const {
    (*this)->transform.size = size;
    (*this)->Touch();
    return *this;
}

Node Node::Fill(const Padding& margins) const {
    Transform& transform = (*this)->transform;
    transform.Stretch();
    // On a stretched node the size is the difference from the parent: margins of 10 all round give
    // -20 each way, and a margin of -4 makes it 8 larger, so that it sticks out by 4 on each side.
    transform.size = -margins.Total();
    transform.position = margins.TopLeft() + transform.size * transform.pivot;
    return *this;
}

// Multiplies the scale that is there, so repeated calls add up, whereas Rotated replaces the
// angle.
Node Node::Scaled(float scale) const {
    (*this)->transform.scale = (*this)->transform.scale * scale;
    return *this;
}

Node Node::Mirrored() const {
    (*this)->transform.scale.x *= -1;
    return *this;
}

Node Node::Rotated(float degrees) const {
    (*this)->transform.rotation = degrees;
    return *this;
}

Node Node::Glowing() const {
    // Needs an image on the node or below it already, and throws without one.
    As<Image>().blend = Blend::Additive;
    return *this;
}

Node Node::Animated(AnimationSet motion) const {
    return With<Animator>(std::move(motion));
}

Node Node::Clickable() const {
    return With<Button>();
}

Node Node::WithRedDot(Vec2 offset) const {
    const Node dot = Picture("RedPoint", "UI/red_dot").With<IgnoreLayout>().Hidden();
    // The added half size cancels the shift that Pin makes, which leaves the dot's middle on the
    // corner, moved by the offset.
    dot.Pin(Gravity::kTopRight, offset + dot->transform.size * Vec2{0.5f, -0.5f});
    return *this;
}

Node Node::WithSelection() const {
    // Widget::SetSelected finds the mark by this name and shows it. It ignores the layout, so that
    // it frames the node instead of taking a cell in it.
    Picture("Selected", "UI/selection").With<IgnoreLayout>().Fill(-4).Hidden();
    return *this;
}

Node Node::WithTick() const {
    // WithSelection returns the node itself, so the mark is fetched by name. Veil and tick go
    // below it and thus appear and vanish with the selection.
    const Node mark(WithSelection()["Selected"]);
    mark.Picture("Veil", "UI/box").Fill(5).Tinted(Theme::kInk.WithAlpha(0.45f));
    mark.Picture("Tick", "UI/tick");
    return *this;
}

Node Node::AsRow(float spacing, Vec2 alignment) const {
    return With<RowLayout>(LayoutStyle{.spacing = {spacing, 0}, .alignment = alignment});
}

Node Node::AsColumn(float spacing, const Padding& padding) const {
    return With<ColumnLayout>(LayoutStyle{.padding = padding, .spacing = {0, spacing}, .fill = true});
}

Node Node::AsGrid(Vec2 cellSize, Vec2 spacing, Vec2 alignment) const {
    return With<GridLayout>(cellSize, LayoutStyle{.spacing = spacing, .alignment = alignment});
}

Node Node::Fitted(Fit fit) const {
    return With<FitContent>(fit);
}

Node Node::Group(std::string name) const {
    return (*this)->AddChild(std::move(name));
}

Node Node::Picture(std::string name, std::string_view sprite) const {
    const Node node = Group(std::move(name));
    // An empty path gives a transparent image, a place for a picture that Widget::SetSprite fills
    // in and makes opaque later.
    auto& image = node->AddComponent<Image>(sprite, sprite.empty() ? kWhite.WithAlpha(0) : kWhite);
    // Decoration must not catch presses meant for what lies under it.
    image.SetTakesHits(false);
    const Sprite* shown = image.GetSprite();
    // A sprite with insets may stretch to any size; one without them keeps its proportions.
    if (!shown || !shown->insets.Any()) image.fit = ImageFit::Contain;
    // Takes the sprite's own size, so a caller who wants another calls Sized afterwards.
    return shown ? node.Sized(shown->size) : node;
}

// Gets no size here: the caller follows with Sized or Fill.
Node Node::Patch(std::string name, Color color) const {
    const Node node = Group(std::move(name));
    node->AddComponent<Image>(color).SetTakesHits(false);
    return node;
}

// The label is as large as its first text, and a longer text set later shrinks to fit. One that
// starts out empty therefore needs a size from the caller.
Node Node::Label(std::string name, std::string text, const Theme::Font& font) const {
    TextStyle style = StyleOf(font);
    style.shrinkToFit = true;
    const Node node = Group(std::move(name));
    return node.Sized(node->AddComponent<Text>(std::move(text), style, font.color).PreferredSize(Graphic::kAnyWidth));
}

// Wraps at the width it is given and sets no size itself, so it relies on a layout or a FitContent
// for one.
Node Node::Paragraph(std::string name, std::string text, const Theme::Font& font) const {
    TextStyle style = StyleOf(font);
    style.wrap = true;
    style.lineSpacing = 1.15f;
    // Text of several lines starts at the top of its box, where a label's single line sits at
    // mid-height.
    if (style.alignment == Gravity::kLeft) style.alignment = Gravity::kTopLeft;
    return Group(std::move(name)).With<Text>(std::move(text), style, font.color);
}

}  // namespace kelmora
