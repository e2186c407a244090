// Where an object lies within its parent.
//
// The anchors name a box inside the parent, in shares of the parent's size. The object is as large as that box plus
// `size`, and its pivot lies `position` away from the same point of that box. With both anchors equal, as by default,
// `size` is simply the size and `position` the offset from the parent's centre.
#pragma once

#include "engine/core/Geometry.h"

namespace kelmora {

struct Transform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};  // scale and rotation turn about it
    Vec2 position;
    Vec2 size;
    Vec2 scale{1, 1};    // a negative x mirrors
    float rotation = 0;  // degrees, clockwise

    // Covers `box`, measured from the parent's top left corner.
    void Place(const Rect& box);
    // Covers the parent, less `margin` on every side.
    void Stretch(float margin = 0);

    Vec2 SizeIn(Vec2 parentSize) const { return parentSize * (anchorMax - anchorMin) + size; }
    Vec2 PivotIn(Vec2 parentSize) const {
        return parentSize * (anchorMin + (anchorMax - anchorMin) * pivot) + position;
    }
    // From the object's own space to its parent's. Each space has its origin at its object's top left corner.
    Affine ToParent(Vec2 parentSize) const;
};

}  // namespace kelmora
