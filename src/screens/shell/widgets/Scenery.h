// What makes a backdrop live: drifting clouds and cranes, a texture that flows, and a map larger than the screen.
#pragma once

#include "engine/ui/Pointer.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {

// A negative scale mirrors. Each keeps a pace of its own, so that no two move in step.
Node AddCloud(Node parent, Vec2 center, float scale, Color tint = Theme::kIvory);
Node AddCrane(Node parent, Vec2 center, float scale);

// Scrolls the texture of its object's image.
class UVscroll : public Component {
public:
    // In shares of the picture each second.
    explicit UVscroll(Vec2 scrollSpeed = {0.5f, 0.5f}) : scrollSpeed_(scrollSpeed) {}

private:
    void Awake() override { SetUpdating(true); }
    void Update() override;

    Vec2 scrollSpeed_;
};

// Lets the player drag its object, which is centred on the canvas and larger than it, as far as its edges.
class MapMovement : public Component, public DragHandler {
public:
    void OnDrag(const PointerEvent& event) override;
};

}  // namespace kelmora
