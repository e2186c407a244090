// Components that change how an object and everything below it is drawn and hit: pose, opacity, clipping and order.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Renderer.h"

namespace kelmora {

// A change of look laid over an object's transform. Only drawing sees it: layout, hit tests and positions do not, so
// a pressed button or a playing animation never fights with the code that places the object.
struct Pose {
    Vec2 offset;
    Vec2 scale{1, 1};
    float rotation = 0;
    Color tint;
    const Sprite* sprite = nullptr;  // stands in for that of the object's own image
};

// The poses of several such components on one object add up.
class Posed : public Component {
public:
    Pose pose;
};

// Multiplies the colours of the object and all below it; the alpha is their opacity.
void SetTint(Object& object, Color tint);
Color TintOf(const Object& object);
void SetOpacity(Object& object, float opacity);

// What lies below the object is drawn and hit only inside its rectangle.
class ClipMask : public Component {};

// The pointer passes through the object and all below it.
class IgnorePointer : public Component {};

// Lifts the object and all below it over whatever has a lower order; without one the order is 0, and equal orders
// follow the hierarchy. Orders further down compete only among themselves, so an order of 0 on a battlefield keeps its
// raised figures under the popups.
class SortingOrder : public Component {
public:
    explicit SortingOrder(int initialOrder = 0) : order(initialOrder) {}

    int order;
};

void SetSortingOrder(Object& object, int order);

}  // namespace kelmora
