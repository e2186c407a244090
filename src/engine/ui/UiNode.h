// The interface's own copy of the tree of active objects. A node remembers which widgets its object carries and at
// what size it was last laid out, so that a frame searches no components and repeats no layout.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/Layout.h"

namespace kelmora {

class Graphic;
class Posed;
class ScaleToFit;
class ScrollView;
class SortingOrder;

// The components of one object that matter to layout, drawing and hits.
struct Widgets {
    std::vector<const Graphic*> graphics;
    std::vector<const Posed*> poses;
    const Layout* layout = nullptr;
    const FitContent* fit = nullptr;
    const ScaleToFit* scaleToFit = nullptr;
    const SortingOrder* sorting = nullptr;
    ScrollView* scrollView = nullptr;
    float flexibleWeight = 0;
    bool clips = false;
    bool isButton = false;
    bool hearsPointer = false;
    bool ignoresPointer = false;
    bool ignoresLayout = false;

    void Include(Component& component);
};

class UiNode {
public:
    using Nodes = std::span<const std::unique_ptr<UiNode>>;

    explicit UiNode(Object& object) : object_(object) {}

    // Catches up with the objects, visiting only the branches whose revision has moved.
    void Sync();
    // Lays out what has changed from here down, and returns the object's size.
    Vec2 Arrange(Vec2 parentSize);

    Object& GetObject() const { return *object_.Get(); }
    const Widgets& GetWidgets() const { return widgets_; }
    // As of the last Arrange.
    Vec2 Size() const { return size_; }

    Nodes Children() const { return children_; }
    // Leaves out children that the layout has put wholly before or after `window`, a box in the object's own space.
    Nodes ChildrenNear(const Rect& window) const;

    // --- For the parent's layout ---

    void SetLength(Axis axis, float length, Vec2 parentSize);
    void MoveTo(Vec2 topLeft, Vec2 parentSize);

private:
    void SyncWidgets();
    void SyncChildren();
    Vec2 ContentSize() const;

    Handle<Object> object_;
    Widgets widgets_;
    std::vector<std::unique_ptr<UiNode>> children_;
    std::vector<UiNode*> cells_;  // the children that the layout places
    size_t componentsSeen_ = 0;
    uint64_t revision_ = 0;
    Vec2 size_;
    Vec2 topLeft_;  // where the parent's layout put it
    bool stale_ = true;
};

}  // namespace kelmora
