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
// a picture behind the whole screen no art. Returns whether it holds a dimmer that covers the whole canvas and so puts
// whatever lies below out of reach.
bool Collect(const Object& object, Rect view, const Rect& whole, ToastSurroundings& around) {
    if (!object.IsActiveSelf()) return false;
    const Rect rect = object.CanvasRect();
    const Rect shown = rect.Intersection(view);
    bool dims = false;
    if (object.GetComponent<Popup>()) {
        dims = Area(rect.Intersection(whole)) >= Area(whole);
    } else if (!shown.IsEmpty()) {
        const auto* graphic = object.GetComponent<Graphic>();
        const auto* image = object.GetComponent<Image>();
        if (IsGuarded(object)) {
            around.guarded.push_back(shown);
        } else if (graphic && graphic->TakesHits()) {
            around.frames.push_back(shown);
        } else if (image && image->GetSprite() && Area(shown) < Area(whole)) {
            around.art.push_back(shown);
        }
    }
    if (object.GetComponent<ClipMask>()) view = shown;
    for (const Object& child : object.Children()) dims = Collect(child, view, whole, around) || dims;
    return dims;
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
    for (const Object& child : canvas.Children()) {
        if (&child == &toast || !child.IsActiveSelf()) continue;
        // Every toast is drawn over every popup, also over one that opened after it.
        if (child.GetComponent<Msg>()) {
            around.guarded.push_back(child.Child("Strip").CanvasRect());
        } else {
            layers.push_back(&child);
        }
    }
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (Collect(**layer, whole, whole, around)) break;
    }
    return around;
}

}  // namespace kelmora
