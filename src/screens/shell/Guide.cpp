#include "screens/shell/Guide.h"

#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "screens/shell/GuideHandler.h"

namespace kelmora {
namespace {

bool IsPartOf(const Object& pressed, const Object& target) {
    return &pressed == &target || pressed.IsWithin(target) || target.IsWithin(pressed);
}

}  // namespace

void Guide::MaskGuide(Object& target) {
    target_ = target;
    Place(target.CanvasRect());
    SetUpdating(true);
}

void Guide::Update() {
    if (!target_) return;
    if (const Rect hole = target_->CanvasRect(); hole != hole_) Place(hole);
}

// The pointer's finger rests on the target's centre. It comes from below and to the right, unless the screen ends
// there, and then from the other side.
void Guide::Place(const Rect& target) {
    hole_ = target;
    // The shade keeps to the screen, wherever the target lies.
    const Rect hole = target.Intersection({0, 0, kCanvasSize.x, kCanvasSize.y});
    Child("Top")->transform.Place({0, 0, kCanvasSize.x, hole.y});
    Child("Bottom")->transform.Place({0, hole.Bottom(), kCanvasSize.x, kCanvasSize.y - hole.Bottom()});
    Child("Left")->transform.Place({0, hole.y, hole.x, hole.height});
    Child("Right")->transform.Place({hole.Right(), hole.y, kCanvasSize.x - hole.Right(), hole.height});
    Child("Focus")->transform.Place(target);

    Object& point = *Child("Point");
    const Vec2 size = point.Size();
    const Vec2 center = target.Center();
    const Vec2 side{center.x + size.x > kCanvasSize.x ? -1.0f : 1.0f, center.y + size.y > kCanvasSize.y ? -1.0f : 1.0f};
    point.transform.scale = side;
    point.SetCanvasPosition(center + size * side * 0.5f);
    GetObject().Touch();
}

void Guide::OnPointerClick(const PointerEvent& event) {
    PassEvent(event);
    GetObject().Destroy();
}

// The press goes to the front-most button under it, as if the mask were not there.
void Guide::PassEvent(const PointerEvent& event) const {
    GuideHandler* const handler = GuideHandler::Find();
    // Taken before the press, which may begin another chain: the quest ribbon does.
    const int chain = handler ? handler->Chain() : 0;
    for (Object* const hit : Ui::Current().RayCast(event.position)) {
        if (hit == &GetObject() || !hit->GetComponent<Button>()) continue;
        const bool targetFlag = target_ && IsPartOf(*hit, *target_);
        Ui::Current().Click(*hit);
        if (handler) handler->Next(targetFlag, chain);
        return;
    }
    if (handler) handler->Next(false, chain);
}

}  // namespace kelmora
