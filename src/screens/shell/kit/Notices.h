// The small things that pop up over any screen: the toast, the floating text, the confirm dialog, the award list, the
// help box and the loading overlay. Views reach them through GameManager's services and View.h.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "screens/shell/kit/View.h"

namespace kelmora {

class Engine;

inline constexpr std::string_view kDynamicNumTemplate = "DynamicNum";
inline constexpr std::string_view kLoadingTemplate = "Loading";
inline constexpr std::string_view kMarqueeTemplate = "Marquee";
inline constexpr float kMarqueeSeconds = 10.5f;
inline constexpr std::string_view kHelpTemplate = "Tips";

// A toast.
class Msg : public View {
public:
    static constexpr std::string_view kTemplate = "Msg";
    static constexpr float kSeconds = 1.5f;

    std::string content;

private:
    void Start() override;
};

// What a toast keeps clear of, in canvas units.
struct ToastSurroundings {
    std::vector<Rect> guarded;  // titles, controls and texts within reach, and the toasts still showing
    std::vector<Rect> frames;   // the panels that hold them: a toast lies beside them where there is room
    std::vector<Rect> art;      // pictures, which it covers as little as it can after that
};

// The place of a toast of `size`, across the middle of the canvas: clear of everything guarded, and of the frames and
// the art too where there is room, as near to the lower half's middle as that allows. Where nothing is clear it covers
// as little as it can.
Rect PlaceToast(Vec2 size, const ToastSurroundings& around);

// What lies around a toast that `canvas` is about to show: whatever is drawn after the last dimmer that puts the rest
// out of reach, and the other toasts.
ToastSurroundings SurroundingsOf(const Object& canvas, const Object& toast);

// Marks what a toast must not cover although it is neither a control nor a text, such as a title plaque.
class KeepClear : public Component {};

struct DialogOptions {
    std::function<void()> submitAction;
    std::function<void()> cancelAction;
    std::string submitText;  // empty keeps the usual label
    std::string cancelText;
    bool closeable = true;  // otherwise it has no cancel button, and only leaving the scene removes it
};

class Dialog : public View {
public:
    static constexpr std::string_view kTemplate = "Dialog";

    std::string content;
    DialogOptions options;

    void Close() const;

private:
    void Start() override;
    void Bind(Widget button, const std::string& label, const std::function<void()>& action);
};

// The award list.
class Modal : public View {
public:
    static constexpr std::string_view kTemplate = "AwardPopup";

    void ShowItems(const ItemList& items, std::string title) const;
};

// An announcement that crosses the top of the screen.
void ShowMarquee(std::string_view text);

// Shortens a help box whose text does not need all of its height.
void FitHelpToContent(Widget box);

void RegisterNotices(Engine& engine);

}  // namespace kelmora
