// Turns a window's mouse and keyboard events into the interface's pointer events and the edits of a text field.
#pragma once

#include "engine/core/Handle.h"
#include "engine/desktop/Viewport.h"

struct SDL_Window;
union SDL_Event;

namespace kelmora {

class TextField;

class WindowInput {
public:
    explicit WindowInput(SDL_Window& window);

    void Deliver(const SDL_Event& event);

    // Keeps the system's input method switched on while a text field has the keyboard, and beside its caret.
    void FollowFocus();

private:
    Viewport GetViewport() const;
    Vec2 OnCanvas(int x, int y) const;

    SDL_Window& window_;
    Handle<TextField> typingInto_;
    Rect caret_;
};

}  // namespace kelmora
