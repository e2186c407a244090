// Where a toast goes, so that it never lies over what the player is reading or about to press.
#include <cmath>
#include <limits>
#include <tuple>

#include "engine/ui/Appearance.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "screens/shell/kit/Notices.h"
#include "screens/shell/kit/Popup.h"

namespace kelmora {
namespace {

constexpr float kEdge = 8;                      // from the canvas's edges
constexpr float kClearance = 6;                 // from whatever it keeps clear of
constexpr float kHomeY = kCanvasSize.y * 0.7f;  // the lower half, above the navigation bar

float Area(const Rect& rect) {
    return rect.width * rect.height;
}

float Covered(const Rect& toast, const std::vector<Rect>& rects) {
    float area = 0;
    for (const Rect& rect : rects) area += Area(toast.Intersection(rect));
    return area;
}

Rect Grown(const Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

bool IsGuarded(const Object& object) {
    if (object.GetComponent<Button>() || object.GetComponent<TextField>() || object.GetComponent<Slider>() ||
        object.GetComponent<KeepClear>()) {
        return true;
    }
    const auto* text = object.GetComponent<Text>();
    return text && !text->VisibleText().empty();
}

// Adds what the object and those below it hold, as far as it shows inside `view`. A popup's dimmer is no frame, and
// a picture behind the whole screen no art.
void Collect(const Object& object, Rect view, ToastSurroundings& around) {
    if (!object.IsActiveSelf()) return;
    const Rect rect = object.CanvasRect();
    const Rect shown = rect.Intersection(view);
    if (!shown.IsEmpty() && !object.GetComponent<Popup>()) {
        const auto* graphic = object.GetComponent<Graphic>();
        const auto* image = object.GetComponent<Image>();
        if (IsGuarded(object)) {
            around.guarded.push_back(shown);
        } else if (graphic && graphic->TakesHits()) {
            around.frames.push_back(shown);
        } else if (image && image->GetSprite() && Area(shown) < kCanvasSize.x * kCanvasSize.y) {
            around.art.push_back(shown);
        }
    }
    if (object.GetComponent<ClipMask>()) view = shown;
    for (const Object& child : object.Children()) Collect(child, view, around);
}

bool DimsWhatLiesBelow(const Object& layer, const Rect& canvas) {
    for (const Popup* popup : layer.GetComponentsInChildren<Popup>()) {
        const Object& backdrop = popup->GetObject();
        if (backdrop.IsActiveInHierarchy() && Area(backdrop.CanvasRect().Intersection(canvas)) >= Area(canvas)) {
            return true;
        }
    }
    return false;
}

}  // namespace

Rect PlaceToast(Vec2 size, const ToastSurroundings& around) {
    const float width = std::min(size.x, kCanvasSize.x);
    const float x = (kCanvasSize.x - width) / 2;
    const float lowest = std::max(kEdge, kCanvasSize.y - kEdge - size.y);

    // What a place covers, worst first, in whole units of area: the guarded, the room kept around them, the frames,
    // the art. Places that cover as much are told apart by their distance from home.
    using Cost = std::tuple<float, float, float, float, float>;
    Rect best = Rect::Around({kCanvasSize.x / 2, kHomeY}, size);
    Cost bestCost{std::numeric_limits<float>::infinity(), 0, 0, 0, 0};
    for (float y = kEdge; y <= lowest; ++y) {
        const Rect toast{x, y, width, size.y};
        const Cost cost{std::round(Covered(toast, around.guarded)),
                        std::round(Covered(Grown(toast, kClearance), around.guarded)),
                        std::round(Covered(toast, around.frames)), std::round(Covered(toast, around.art)),
                        std::abs(toast.Center().y - kHomeY)};
        if (cost < bestCost) {
            best = toast;
            bestCost = cost;
        }
    }
    return best;
}

ToastSurroundings SurroundingsOf(const Object& canvas, const Object& toast) {
    ToastSurroundings around;
    const Rect whole = canvas.CanvasRect();
    std::vector<const Object*> layers;
    for (const Object& child : canvas.Children()) layers.push_back(&child);
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        const Object& each = **layer;
        if (&each == &toast || !each.IsActiveSelf()) continue;
        if (each.GetComponent<Msg>()) {
            around.guarded.push_back(each.Child("Strip").CanvasRect());
            continue;
        }
        Collect(each, whole, around);
        if (DimsWhatLiesBelow(each, whole)) break;
    }
    return around;
}

}  // namespace kelmora
