// One line of text that the player types, with the system's input method if they like. It draws only its text and
// its caret: put it on an object that has the picture of a well. What is typed is never taken for markup.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace kelmora {

struct TextFieldStyle {
    float size = 15;
    float padding = 10;   // left and right
    float alignment = 0;  // 0 left, 0.5 centred
    Color color;
    Color placeholderColor = Color::Hex(0x9DB5B8, 0.7f);
    std::size_t characterLimit = 200;  // of what is typed; SetText is not bound by it
};

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

class TextField : public Graphic, public PressHandler {
public:
    explicit TextField(std::string_view placeholder = {}, const TextFieldStyle& style = {});

    // The field that has the keyboard, or null.
    static TextField* Focused();

    std::string GetText() const;
    // Raises `onValueChanged` if that changes it.
    void SetText(std::string_view text);
    // The text, or the placeholder while that shows.
    std::string VisibleText() const;

    // --- The keyboard ---

    // Typed or pasted, at the caret. Control characters are dropped.
    void Insert(std::string_view text);
    // What the input method is still working on: shown at the caret, but not yet part of the text.
    void Compose(std::string_view text);
    void Press(EditKey key);
    // On the canvas, for the input method's list of candidates.
    Rect CaretRect() const;

    void Draw(Renderer& renderer, const DrawContext& context) const override;
    Vec2 PreferredSize(float width) const override;
    void OnPointerDown(const PointerEvent& event) override;

    Event<const std::string&> onValueChanged;
    Event<> onSubmit;  // the Enter key

private:
    bool ShowsPlaceholder() const { return text_.empty() && composition_.empty(); }
    void Edit(std::u32string text, std::size_t caret);
    void Refresh();
    // Where the line starts in a field of this width: aligned, or scrolled to keep the caret in view.
    float LineStart(float width) const;
    Rect CaretIn(Vec2 size) const;

    TextFieldStyle style_;
    std::u32string placeholder_;
    std::u32string text_;
    std::u32string composition_;
    std::size_t caret_ = 0;

    std::u32string shown_;
    std::vector<float> edges_;  // of the shown characters, from the start of the line; one more than there are
    double lastEditTime_ = 0;
};

}  // namespace kelmora
