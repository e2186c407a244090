// The base of a screen's component: it draws state into the objects below it and turns presses into calls of rules.
// With it come the few things that every view does: open a popup, change the scene, tell the player.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/foundation/Outcome.h"
#include "game/model/Player.h"
#include "screens/shell/kit/Widget.h"

namespace kelmora {

class Node;

class View : public Component {
public:
    Widget Self() const { return GetObject(); }
    // The descendant of that name or path, at any depth.
    Widget Child(std::string_view path) const { return Self()[path]; }
    // Removes a popup whose root carries this view.
    void Dismiss() const { GetObject().Destroy(); }
};

// The active scene's "Canvas": the parent of whatever pops up.
Widget Canvas();

// Makes a template on top of the canvas. Its views start in the next frame, so the opener can fill in their members.
Widget OpenPopup(std::string_view templateName);

// The same for a view that names its template in kTemplate.
template <class T>
T& OpenPopup() {
    return OpenPopup(T::kTemplate).template As<T>();
}

void LoadScene(std::string_view name);
// Makes a press of `button` load that scene. A scene that is not in the game yet is not offered.
void LinkToScene(Widget button, std::string name);
// Makes a press of `button` open that popup.
void LinkToPopup(Widget button, std::string templateName);

// For a failed call that came back without a message of its own.
inline constexpr std::string_view kNoAnswerText = "无法连接服务器，请稍后再试";

// Shows a toast. Unlike GameManager::ShowMsg it also works where there is no manager.
void ShowToast(std::string_view text);
// True for a success; a refusal becomes a toast.
bool Report(const Outcome<void>& outcome);
// A box of explanations, which scrolls when they are long.
void ShowHelp(std::string text, std::string title = "说明");

// Plays a sound at the volume that the player chose for effects.
void PlayEffect(std::string_view path);

}  // namespace kelmora
