/*
 * Keeps a node tree in step with the scene and answers drawing, hit tests and pointer input from
 * it. Draw and the queries first lay out, then rebuild one shared display list, so what Hittable
 * returns is good only until the next Draw. Pointer calls look up the object under the point and
 * pass it to the router.
 */
#include "engine/ui/Ui.h"

#include "engine/core/Engine.h"
#include "engine/ui/DisplayList.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiNode.h"

namespace kelmora {

Ui::Ui()
    : root_(std::make_unique<UiNode>(Engine::Current().Root())),
      list_(std::make_unique<DisplayList>()),
      pointer_(std::make_unique<PointerRouter>()) {
    Engine::Current().placeWanted.Subscribe(*this, [this] { LayOut(); });
    Engine::Current().frameEnded.Subscribe(*this, [this] {
        LayOut();
        // Writing back the filtered value drops a component that is disabled at the end of a
        // frame, so enabling it later does not restore its focus.
        focus_ = Focus();
    });
}

Ui::~Ui() = default;

Ui& Ui::Current() {
    return Engine::Current().Service<Ui>();
}

void Ui::LayOut() {
    // Code run by a layout may read an object's place, which lays out again; the flag makes that
    // inner call return at once.
    if (std::exchange(layingOut_, true)) return;
    Guarded("layout", [this] {
        root_->Sync();
        root_->Arrange({});
    });
    layingOut_ = false;
}

void Ui::Draw(Renderer& renderer) {
    LayOut();
    list_->Build(*root_, DisplayList::Purpose::Drawing);
    list_->Draw(renderer);
}

const DisplayList& Ui::Hittable() {
    LayOut();
    list_->Build(*root_, DisplayList::Purpose::Hits);
    return *list_;
}

std::vector<Object*> Ui::RayCast(Vec2 point) {
    // The window's bars hide whatever sticks out of the canvas.
    if (!Rect{0, 0, kCanvasSize.x, kCanvasSize.y}.Contains(point)) return {};
    return Hittable().RayCast(point);
}

Object* Ui::HitAt(Vec2 point) {
    const std::vector<Object*> hits = RayCast(point);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Object*> Ui::OverlapBox(const Rect& box) {
    return Hittable().OverlapBox(box);
}

void Ui::PointerMove(Vec2 point) {
    pointer_->Move(point, HitAt(point));
}

void Ui::PointerDown(Vec2 point) {
    PointerCancel();
    PointerMove(point);
    Object* hit = HitAt(point);
    // A press on nothing counts as outside too, and the focus is gone before the router hears of
    // the press.
    if (focus_ && !(hit && hit->IsWithin(focus_->GetObject()))) focus_ = nullptr;
    pointer_->Down(hit);
}

void Ui::PointerUp(Vec2 point) {
    PointerMove(point);
    pointer_->Up(HitAt(point));
}

void Ui::PointerCancel() {
    pointer_->Cancel();
}

void Ui::Wheel(float notches) {
    PointerRouter::Wheel(notches, HitAt(PointerPosition()));
}

void Ui::Click(Object& target) {
    pointer_->Click(target);
}

Vec2 Ui::PointerPosition() const {
    return pointer_->Position();
}

bool Ui::IsPointerDown() const {
    return pointer_->IsDown();
}

Component* Ui::Focus() const {
    return focus_ && focus_->IsEnabled() ? focus_.Get() : nullptr;
}

}  // namespace kelmora
