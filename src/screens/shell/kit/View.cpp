/*
 * Holds the services that views share. Popups, toasts and help boxes all go through OpenPopup,
 * which puts them on the active scene's canvas and therefore throws where there is none.
 */
#include "screens/shell/kit/View.h"

#include "engine/core/Engine.h"
#include "engine/ui/AudioSource.h"
#include "game/foundation/Setting.h"
#include "screens/shell/kit/Notices.h"

namespace kelmora {

Widget Canvas() {
    Object* canvas = Engine::Current().FindActive("Canvas");
    if (!canvas) throw std::logic_error("the scene has no canvas");
    return *canvas;
}

Widget OpenPopup(std::string_view templateName) {
    return Engine::Current().Instantiate(templateName, *Canvas());
}

void LoadScene(std::string_view name) {
    Engine::Current().LoadScene(name);
}

void LinkToScene(Widget button, std::string name) {
    button.OnClick([name = std::move(name)] { LoadScene(name); });
}

void LinkToPopup(Widget button, std::string templateName) {
    button.OnClick([name = std::move(templateName)] { OpenPopup(name); });
}

void ShowToast(std::string_view text) {
    // The text is set before the toast's Start runs in the next frame and reads it.
    OpenPopup<Msg>().content = text;
}

bool Report(const Outcome<void>& outcome) {
    // A failure without a text of its own shows no toast but still returns false, so the caller
    // has to speak up for it.
    if (const std::string text = outcome.RefusalText(); !text.empty()) ShowToast(text);
    return static_cast<bool>(outcome);
}

void ShowHelp(std::string text, std::string title) {
    const Widget box = OpenPopup(kHelpTemplate);
    box["Title"].SetText(std::move(title));
    box["Content"].SetText(std::move(text));
    // Comes after the texts, since it measures the lines that they make.
    FitHelpToContent(box);
}

void PlayEffect(std::string_view path) {
    PlaySound(path, Setting::Load().soundEffectVolume);
}

}  // namespace kelmora
