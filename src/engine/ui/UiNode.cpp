/*
 * Mirrors the active objects as a tree of nodes and lays them out in two passes. Sync comes first:
 * it follows the objects' revisions, takes in new components and rebuilds child lists, marking
 * changed nodes stale. Arrange then settles a node's own size, arranges its children within it and
 * lets the layout place them.
 */
#include "engine/ui/UiNode.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScaleToFit.h"
#include "engine/ui/ScrollView.h"

namespace kelmora {
namespace {

template <class... Kinds>
bool IsAnyOf(const Component& component) {
    return (dynamic_cast<const Kinds*>(&component) || ...);
}

}  // namespace

// The tests are independent, so a component of several kinds is entered under each. Where there is
// one pointer for a kind, a later component replaces an earlier one.
void Widgets::Include(Component& component) {
    if (auto* found = dynamic_cast<Graphic*>(&component)) graphics.push_back(found);
    if (auto* found = dynamic_cast<Posed*>(&component)) poses.push_back(found);
    if (auto* found = dynamic_cast<Layout*>(&component)) layout = found;
    if (auto* found = dynamic_cast<FitContent*>(&component)) fit = found;
    if (auto* found = dynamic_cast<ScaleToFit*>(&component)) scaleToFit = found;
    if (auto* found = dynamic_cast<SortingOrder*>(&component)) sorting = found;
    if (auto* found = dynamic_cast<ScrollView*>(&component)) scrollView = found;
    if (auto* found = dynamic_cast<Flexible*>(&component)) flexibleWeight = found->Weight();
    clips |= IsAnyOf<ClipMask>(component);
    isButton |= IsAnyOf<Button>(component);
    hearsPointer |= IsAnyOf<ClickHandler, PressHandler, HoverHandler, DragHandler, WheelHandler>(component);
    ignoresPointer |= IsAnyOf<IgnorePointer>(component);
    ignoresLayout |= IsAnyOf<IgnoreLayout>(component);
}

void UiNode::Sync() {
    // The early return skips the whole branch, so a change further down has to move the revision
    // of each ancestor as well.
    if (std::exchange(revision_, GetObject().Revision()) == GetObject().Revision()) return;
    stale_ = true;
    SyncWidgets();
    SyncChildren();
}

// Components are only ever added.
void UiNode::SyncWidgets() {
    const auto& components = GetObject().Components();
    while (componentsSeen_ < components.size()) widgets_.Include(*components[componentsSeen_++]);
}

void UiNode::SyncChildren() {
    auto known = std::exchange(children_, {});
    children_.reserve(known.size());
    cells_.clear();

    // Children keep their order, so each search goes on from where the last one ended.
    auto next = known.begin();
    for (Object& child : GetObject().Children()) {
        if (!child.IsActiveInHierarchy()) continue;
        // With A, B, C known and A, C, D now active, A matches, the search from B finds C, and D
        // gets a new node while B's is destroyed with the old list. Starting past the last match
        // also keeps the search off pointers already moved from.
        const auto match =
            std::find_if(next, known.end(), [&child](const auto& node) { return node->object_.Get() == &child; });
        const bool isKnown = match != known.end();
        if (isKnown) next = match + 1;

        UiNode& node = *children_.emplace_back(isKnown ? std::move(*match) : std::make_unique<UiNode>(child));
        node.Sync();
        if (widgets_.layout && !node.widgets_.ignoresLayout) cells_.push_back(&node);
    }
}

Vec2 UiNode::Arrange(Vec2 parentSize) {
    const Transform& transform = GetObject().transform;
    const Vec2 given = transform.SizeIn(parentSize);
    // This depends on the parent's size too, which can change while this object's own stays the
    // same, so it runs before the early return.
    if (widgets_.scaleToFit) widgets_.scaleToFit->Apply(given, parentSize);
    if (!std::exchange(stale_, false) && given == size_) return size_;

    size_ = given;
    if (widgets_.fit) {
        const Vec2 fitted = widgets_.fit->Apply(size_, ContentSize());
        for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
            if (widgets_.fit->Fits(axis)) SetLength(axis, Along(fitted, axis), parentSize);
        }
        size_ = transform.SizeIn(parentSize);
    } else if (widgets_.layout) {
        // With a fit, ContentSize has already measured the cells, so only this branch has to.
        widgets_.layout->Measure(cells_, size_, nullptr);
    }

    // MoveTo reckons with a child's size_, so the children are arranged before the layout places
    // them.
    for (const auto& child : children_) child->Arrange(size_);
    if (widgets_.layout) widgets_.layout->Place(cells_, size_);
    if (widgets_.scrollView) widgets_.scrollView->KeepInRange();
    return size_;
}

Vec2 UiNode::ContentSize() const {
    if (widgets_.layout) return widgets_.layout->Measure(cells_, size_, widgets_.fit);
    if (widgets_.graphics.empty()) return size_;
    // Of several graphics the last one added decides.
    return widgets_.graphics.back()->PreferredSize(widgets_.fit->Fits(Axis::Horizontal) ? widgets_.fit->Widest()
                                                                                        : size_.x);
}

UiNode::Nodes UiNode::ChildrenNear(const Rect& window) const {
    // The searches below need the children in order along the flow. One child that ignores the
    // layout breaks that, so then all are returned.
    if (!widgets_.layout || cells_.size() != children_.size()) return children_;

    const Axis flow = widgets_.layout->Flow();
    const float start = Along(window.TopLeft(), flow);
    const float end = start + Along(window.Size(), flow);
    // For a window from 100 to 300 and children 80 long without gaps, child 0 ends at 80 and is
    // left out, child 1 ends at 160 and is the first, and child 4 starts at 320 and is past the
    // last. Children that just touch an edge are kept.
    const auto first = std::ranges::partition_point(
        children_, [&](const auto& child) { return Along(child->topLeft_ + child->size_, flow) < start; });
    const auto last = std::partition_point(first, children_.end(),
                                           [&](const auto& child) { return Along(child->topLeft_, flow) <= end; });
    return {first, last};
}

void UiNode::SetLength(Axis axis, float length, Vec2 parentSize) {
    Transform& transform = GetObject().transform;
    // The stored size is what comes on top of the anchors' span: with anchors at 0 and 1 in a
    // parent 400 wide, a length of 380 is stored as -20.
    Along(transform.size, axis) = length - Along(parentSize * (transform.anchorMax - transform.anchorMin), axis);
}

void UiNode::MoveTo(Vec2 topLeft, Vec2 parentSize) {
    Transform& transform = GetObject().transform;
    topLeft_ = topLeft;
    // Clearing the position first keeps the old one out of the pivot that the next line subtracts.
    transform.position = {};
    transform.position = topLeft + size_ * transform.pivot - transform.PivotIn(parentSize);
}

}  // namespace kelmora
