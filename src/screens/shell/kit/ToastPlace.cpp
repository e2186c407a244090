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

// How much of them it covers, each by its own share: a whole small button weighs more than a corner of a large one.
// In thousandths, so that places that differ by a rounding error count as alike.
float SharesCovered(const Rect& toast, const std::vector<Rect>& rects) {
    float shares = 0;
    for (const Rect& rect : rects) {
        if (!rect.IsEmpty()) shares += Area(toast.Intersection(rect)) / Area(rect);
    }
    return std::round(shares * 1000);
}

bool IsGuarded(const Object& object) {
    if (object.GetComponent<Button>() || object.GetComponent<TextField>() || object.GetComponent<Slider>() ||
        object.GetComponent<KeepClear>()) {
        return true;
    }
    const auto* text = object.GetComponent<Text>();
    return text && !text->VisibleText().empty();
}

// Adds what the object and those below it hold, as far as it shows inside `view`, in the order in which they are
// drawn. A dimmer that covers the whole canvas puts all that was drawn before it out of reach; it is no frame itself,
// and a picture behind the whole screen no art.
void Collect(const Object& object, Rect view, const Rect& whole, ToastSurroundings& around) {
    if (!object.IsActiveSelf() || object.GetComponent<Msg>()) return;
    const Rect rect = object.CanvasRect();
    const Rect shown = rect.Intersection(view);
    if (object.GetComponent<Popup>()) {
        if (Area(rect.Intersection(whole)) >= Area(whole)) around = {};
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
    for (const Object& child : object.Children()) Collect(child, view, whole, around);
}

}  // namespace

Rect PlaceToast(Vec2 size, const ToastSurroundings& around) {
    const float width = std::min(size.x, kCanvasSize.x);
    const float x = (kCanvasSize.x - width) / 2;
    const float lowest = std::max(kEdge, kCanvasSize.y - kEdge - size.y);

    // What a place covers, worst first: the guarded and the room kept around them, each by the shares of them that it
    // covers, then the frames and the art in whole units of area. Places that cover as much are told apart by their
    // distance from home.
    using Cost = std::tuple<float, float, float, float, float>;
    Rect best = Rect::Around({kCanvasSize.x / 2, kHomeY}, size);
    Cost bestCost{std::numeric_limits<float>::infinity(), 0, 0, 0, 0};
    for (float y = kEdge; y <= lowest; ++y) {
        const Rect toast{x, y, width, size.y};
        const Cost cost{SharesCovered(toast, around.guarded), SharesCovered(toast.Grown(kClearance), around.guarded),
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
    for (const Object& layer : canvas.Children()) Collect(layer, whole, whole, around);
    // Every toast is drawn over every popup, also over one that opened after it.
    for (const Object& other : canvas.Children()) {
        if (&other != &toast && other.IsActiveSelf() && other.GetComponent<Msg>()) {
            around.guarded.push_back(other.Child("Strip").CanvasRect());
        }
    }
    return around;
}

}  // namespace kelmora
