/*
 * Turns targets into points on the canvas and sends pointer events there to the current Ui, with
 * the device stepping in between so that the game sees time pass. Reveal scrolls a target into
 * view, and Reach also makes sure that a press would arrive. A gesture goes move, down, up, and
 * then lets the game react.
 */
#include "drive/Finger.h"

#include "drive/DriveError.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Ui.h"
#include "screens/shell/Guide.h"

namespace kelmora {
namespace {

constexpr Rect kCanvas{0, 0, kCanvasSize.x, kCanvasSize.y};
constexpr int kDragFrames = 12;
// The finger rests before it lifts, so that a list stays where it was put.
constexpr int kRestFrames = 6;

Vec2 CenterOf(const Object& object) {
    return object.CanvasRect().Center();
}

// The centre is read after the scrolling, which may have moved the object.
Vec2 Reveal(const Target& target) {
    const Object& object = target.Require();
    ScrollView::ScrollIntoView(object);
    const Vec2 center = CenterOf(object);
    if (!kCanvas.Contains(center)) throw DriveError("{} is off the screen", target.Written());
    return center;
}

}  // namespace

bool IsWithinReach(const Object& object) {
    const Vec2 center = CenterOf(object);
    const Object* const hit = kCanvas.Contains(center) ? Ui::Current().HitAt(center) : nullptr;
    if (!hit) return false;
    // Either may contain the other: the hit may be a picture inside the wanted button, or the
    // button around a wanted picture.
    if (hit->IsWithin(object) || object.IsWithin(*hit)) return true;

    // A label takes no hits: the press lands on the picture beside it, and still clicks the same button.
    const auto* const handler = object.GetComponentInParent<ClickHandler>();
    if (handler && handler == hit->GetComponentInParent<ClickHandler>()) return true;

    // The tutorial's mask hands a press on to the first button under it, as it does for the player.
    if (const auto* const mask = hit->GetComponentInParent<Guide>()) {
        for (const Object* const under : Ui::Current().RayCast(center)) {
            // The mask itself and whatever is no button are passed over. The first button below
            // settles the answer, so a target under a different button is out of reach.
            if (under == &mask->GetObject() || !under->GetComponent<Button>()) continue;
            return under->IsWithin(object) || object.IsWithin(*under);
        }
    }
    return false;
}

Vec2 Reach(const Target& target) {
    const Vec2 center = Reveal(target);
    if (IsWithinReach(target.Require())) return center;

    const Object* const hit = Ui::Current().HitAt(center);
    if (!hit) throw DriveError("{} takes no presses", target.Written());
    throw DriveError("a press on {} lands on {}", target.Written(), hit->Path());
}

void Finger::Press(Vec2 point, double seconds) {
    Ui& ui = Ui::Current();
    ui.PointerMove(point);
    ui.PointerDown(point);
    device_.Wait(seconds);
    ui.PointerUp(point);
    device_.LetReact();
}

void Finger::Drag(Vec2 from, Vec2 to) {
    Ui& ui = Ui::Current();
    ui.PointerMove(from);
    ui.PointerDown(from);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        device_.Step();
        // Frame 1 moves a twelfth of the way and frame 12 lands exactly on `to`. The cast keeps
        // the division from being done in whole numbers, which would give 0 until the last frame.
        ui.PointerMove(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    }
    device_.Step(kRestFrames);
    ui.PointerUp(to);
    device_.LetReact();
}

void Finger::Drag(const Target& from, const Target& to) {
    // The start is scrolled into view last, as it must be there for the press. That may move the
    // end, so its centre is read again below.
    Reveal(to);
    const Vec2 start = Reach(from);
    Drag(start, CenterOf(to.Require()));
}

void Finger::Type(const Target& target, std::string_view text) {
    Press(Reach(target));
    TextField* const field = TextField::Focused();
    if (!field) throw DriveError("{} is no text field", target.Written());
    field->SetText({});
    field->Insert(text);
    device_.LetReact();
}

}  // namespace kelmora
