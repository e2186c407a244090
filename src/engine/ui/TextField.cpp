/*
 * Edits one line as whole code points, so the caret is an index into them. Each change of text or
 * caret goes through Edit, which drops the composition and has Refresh rebuild the shown
 * characters and their edges. Drawing, caret and clicks all read those edges and LineStart, so
 * they agree on where a character is.
 */
#include "engine/ui/TextField.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Unicode.h"

namespace kelmora {
namespace {

constexpr double kBlinkSeconds = 1.06;
constexpr float kCaretWidth = 1.2f;
constexpr float kUnderlineWidth = 1;

// Line breaks are control characters too, so pasted text stays on one line.
std::u32string Printable(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, IsControlCharacter);
    return characters;
}

}  // namespace

TextField::TextField(std::string_view placeholder, const TextFieldStyle& style)
    : Graphic(/*takesHits=*/true), style_(style), placeholder_(Printable(placeholder)) {
    SetColor(style.color);
    Refresh();
}

TextField* TextField::Focused() {
    // Null as well when something other than a text field has the focus.
    return dynamic_cast<TextField*>(Ui::Current().Focus());
}

std::string TextField::GetText() const {
    return EncodeUtf8(text_);
}

void TextField::SetText(std::string_view text) {
    const std::u32string characters = Printable(text);
    Edit(characters, characters.size());
}

std::string TextField::VisibleText() const {
    return EncodeUtf8(shown_);
}

void TextField::Insert(std::string_view text) {
    // SetText may have gone past the limit. With 250 characters and a limit of 200 the room is 0,
    // where a plain subtraction would wrap around.
    const std::size_t room = style_.characterLimit - std::min(style_.characterLimit, text_.size());
    const std::u32string typed = Printable(text).substr(0, room);
    Edit(std::u32string(text_).insert(caret_, typed), caret_ + typed.size());
}

void TextField::Compose(std::string_view text) {
    // The text itself is unchanged, so no event is raised.
    composition_ = Printable(text);
    Refresh();
}

void TextField::Press(EditKey key) {
    if (!composition_.empty()) return;  // the input method has the keys

    // At the start this equals the caret, so Backspace erases nothing.
    const std::size_t before = caret_ > 0 ? caret_ - 1 : 0;
    switch (key) {
        case EditKey::Backspace: return Edit(std::u32string(text_).erase(before, caret_ - before), before);
        // At the end of the text this erases nothing.
        case EditKey::Delete: return Edit(std::u32string(text_).erase(caret_, 1), caret_);
        // Moving the caret passes the same text, so Edit raises no event but the blink starts
        // over.
        case EditKey::Left: return Edit(text_, before);
        case EditKey::Right: return Edit(text_, std::min(caret_ + 1, text_.size()));
        case EditKey::Home: return Edit(text_, 0);
        case EditKey::End: return Edit(text_, text_.size());
        case EditKey::Enter: return onSubmit.Raise();
        case EditKey::Escape: return Ui::Current().SetFocus(nullptr);
    }
}

Rect TextField::CaretRect() const {
    return GetObject().ToCanvas().Bounds(CaretIn(GetObject().Size()));
}

void TextField::Draw(Renderer& renderer, const DrawContext& context) const {
    const Color ink = GetColor() * context.tint;
    const Color color = ShowsPlaceholder() ? style_.placeholderColor * context.tint : ink;
    const float start = LineStart(context.size.x);
    const float baseline = context.size.y / 2 + style_.size * (FontMetrics::kBaseline - FontMetrics::kLineHeight / 2);
    const float margin = style_.padding / 2;
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        // A character that would cross the margin is left out whole, not cut.
        if (start + edges_[i] < margin || start + edges_[i + 1] > context.size.x - margin) continue;
        renderer.DrawGlyph(context.toCanvas, {.character = shown_[i],
                                              .pen = {start + edges_[i], baseline},
                                              .size = style_.size,
                                              .top = color,
                                              .bottom = color});
    }
    if (Focused() != this) return;

    const auto fill = [&](const Rect& area) {
        renderer.DrawQuad(context.toCanvas, {.area = area, .tint = CornerColors::All(ink)});
    };
    const Rect caret = CaretIn(context.size);
    // The underline runs from the start of the composition to the caret behind it, or from the
    // margin if that start has scrolled out.
    const float composedFrom = std::max(start + edges_[caret_], margin);
    if (!composition_.empty()) fill({composedFrom, caret.Bottom(), caret.x - composedFrom, kUnderlineWidth});
    // Counted from the last edit, so the caret is lit right after each key.
    if (std::fmod(Engine::Current().Time() - lastEditTime_, kBlinkSeconds) < kBlinkSeconds / 2) fill(caret);
}

Vec2 TextField::PreferredSize(float /*width*/) const {
    return {edges_.back() + 2 * style_.padding, style_.size * FontMetrics::kLineHeight};
}

void TextField::OnPointerDown(const PointerEvent& event) {
    Ui::Current().SetFocus(this);
    const float x = GetObject().ToCanvas().Inverse().Apply(event.position).x - LineStart(GetObject().Size().x);
    const auto nearest = std::ranges::min_element(edges_, {}, [x](float edge) { return std::abs(edge - x); });
    // The placeholder has edges too; the cap keeps the caret at 0 while the text is empty.
    Edit(text_, std::min(static_cast<std::size_t>(nearest - edges_.begin()), text_.size()));
}

void TextField::Edit(std::u32string text, std::size_t caret) {
    const bool changed = text != text_;
    text_ = std::move(text);
    caret_ = caret;
    composition_.clear();
    Refresh();
    if (!changed) return;
    GetObject().Touch();
    // Raised last, when text, caret and edges already match, so a handler may read or set the
    // field.
    onValueChanged.Raise(GetText());
}

void TextField::Refresh() {
    shown_ = ShowsPlaceholder() ? placeholder_ : std::u32string(text_).insert(caret_, composition_);
    const FontMetrics& font = FontMetrics::Current();
    // The leading 0 means there is an edge even with nothing shown. Two characters 10 wide give 0,
    // 10, 20.
    edges_ = {0};
    for (const char32_t character : shown_) edges_.push_back(edges_.back() + font.Advance(character) * style_.size);
    lastEditTime_ = Engine::Current().Time();
}

float TextField::LineStart(float width) const {
    const float room = width - 2 * style_.padding;
    // A width of 200 with padding 10 leaves room for 180; centred text of 100 starts at 50.
    if (edges_.back() <= room) return style_.padding + (room - edges_.back()) * style_.alignment;
    // With the same room and the caret at 250, the line starts at -60, which puts the caret at
    // 190, on the right padding. A caret within the room leaves the line unscrolled.
    return style_.padding + std::min(0.0f, room - edges_[caret_ + composition_.size()]);
}

Rect TextField::CaretIn(Vec2 size) const {
    const float height = style_.size * FontMetrics::kLineHeight;
    return {LineStart(size.x) + edges_[caret_ + composition_.size()], (size.y - height) / 2, kCaretWidth, height};
}

}  // namespace kelmora
