// The engine service that lays out, draws and hit-tests the scene, and turns raw pointer input into events.
// Install it with engine.Install<Ui>(), after Resources. Every point and box is in canvas units.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Renderer.h"

namespace kelmora {

class DisplayList;
class PointerRouter;
class UiNode;

class Ui : public Tracked {
public:
    Ui();
    ~Ui();

    static Ui& Current();

    // Brings every layout up to date, at no cost when nothing has changed. Drawing, the queries below and reading an
    // object's place on the canvas all do this first.
    void LayOut();
    void Draw(Renderer& renderer);

    // --- Queries. They see objects with a pointer handler or a graphic that takes hits, where not clipped away. ---

    // Everything under the point, front-most first.
    std::vector<Object*> RayCast(Vec2 point);
    // The front-most of them, or null.
    Object* HitAt(Vec2 point);
    // Everything that overlaps the box, the largest overlap first.
    std::vector<Object*> OverlapBox(const Rect& box);

    // --- Input, from the window or whatever stands in for it ---

    void PointerMove(Vec2 point);
    void PointerDown(Vec2 point);
    void PointerUp(Vec2 point);
    // Ends a press or a drag without a click, as when the window loses the pointer.
    void PointerCancel();
    // At the pointer's position. Positive notches move on towards the end of a list.
    void Wheel(float notches);
    // Delivers a click as if `target` had been hit.
    void Click(Object& target);

    Vec2 PointerPosition() const;
    bool IsPointerDown() const;

    // --- The keyboard belongs to one component, until it is hidden or a press lands outside its object. ---

    Component* Focus() const;
    void SetFocus(Component* component) { focus_ = component; }

    // For the sound of a tap.
    Event<> buttonTapped;

private:
    const DisplayList& Hittable();

    std::unique_ptr<UiNode> root_;
    std::unique_ptr<DisplayList> list_;
    std::unique_ptr<PointerRouter> pointer_;
    Handle<Component> focus_;
    bool layingOut_ = false;
};

}  // namespace kelmora
