/*
 * Shares out SDL events between the interface and the focused text field. Deliver turns mouse
 * positions from window points into canvas units for the Ui, and passes what is left to the field,
 * if one has focus. FollowFocus compares that field with the one it last served, switches SDL's
 * text input to match and reports the caret's place, so it has to run after whatever may move
 * either.
 */
#include "engine/desktop/WindowInput.h"

#include "engine/desktop/Sdl.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Ui.h"

namespace kelmora {
namespace {

struct KeyMeaning {
    SDL_Keycode code;
    EditKey key;
};

constexpr KeyMeaning kEditKeys[] = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},  {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},      {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter}, {SDLK_ESCAPE, EditKey::Escape},
};

bool MeansPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

// Typed characters arrive as text input events instead; this handles paste shortcuts and editing
// keys, and drops the rest. The clipboard text is a copy that must be freed, which SdlPtr does
// once Insert has returned.
void PressKey(TextField& field, const SDL_Keysym& key) {
    if (MeansPaste(key)) return field.Insert(SdlPtr<char>(SDL_GetClipboardText()).get());
    const auto* const meaning = std::ranges::find(kEditKeys, key.sym, &KeyMeaning::code);
    if (meaning != std::end(kEditKeys)) field.Press(meaning->key);
}

void DeliverToField(TextField& field, const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN: return PressKey(field, event.key.keysym);
        case SDL_TEXTINPUT: return field.Insert(event.text.text);
        case SDL_TEXTEDITING: return field.Compose(event.edit.text);
        // Unlike the plain event, the extended one carries text that its receiver must free.
        case SDL_TEXTEDITING_EXT: return field.Compose(SdlPtr<char>(event.editExt.text).get());
        default: return;
    }
}

}  // namespace

WindowInput::WindowInput(SDL_Window& window) : window_(window) {
    SDL_StopTextInput();
}

void WindowInput::Deliver(const SDL_Event& event) {
    Ui& ui = Ui::Current();
    switch (event.type) {
        case SDL_MOUSEMOTION: return ui.PointerMove(OnCanvas(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return ui.Wheel(-event.wheel.preciseY);
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) ui.PointerDown(OnCanvas(event.button.x, event.button.y));
            // The press may have moved the focus, and keys queued behind it should find the input
            // method ready.
            return FollowFocus();
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) ui.PointerUp(OnCanvas(event.button.x, event.button.y));
            return;
        default:
            if (TextField* field = TextField::Focused()) DeliverToField(*field, event);
    }
}

void WindowInput::FollowFocus() {
    TextField* const field = TextField::Focused();
    // Once a field is destroyed, its handle and `field` are both null and look unchanged; the
    // second test still switches text input off.
    if (field != typingInto_.Get() || (!field && SDL_IsTextInputActive())) {
        if (typingInto_) typingInto_->Compose({});
        typingInto_ = field;
        SDL_StopTextInput();
        if (field) SDL_StartTextInput();
    }
    if (!field) return;

    const Rect caret = GetViewport().ToWindow().Bounds(field->CaretRect());
    if (std::exchange(caret_, caret) == caret) return;
    const SDL_Rect place{static_cast<int>(caret.x), static_cast<int>(caret.y), 1, static_cast<int>(caret.height)};
    SDL_SetTextInputRect(&place);
}

// In the window's own points, which on a dense screen are larger than its pixels.
Viewport WindowInput::GetViewport() const {
    PixelSize size;
    SDL_GetWindowSize(&window_, &size.width, &size.height);
    return Viewport({static_cast<float>(size.width), static_cast<float>(size.height)});
}

// With a scale of 0.5 and side bars 100 wide, the point (300, 200) is (400, 400) on the canvas.
Vec2 WindowInput::OnCanvas(int x, int y) const {
    return GetViewport().ToCanvas({static_cast<float>(x), static_cast<float>(y)});
}

}  // namespace kelmora
