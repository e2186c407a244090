/*
 * Build walks the tree, parent before child, handing down matrix, tint and clip, and lists what
 * matters for drawing or for hits; poses count only for drawing. Sorting works from the inside
 * out: a subtree with an order of its own is sorted once it is complete, then moves as one block.
 * Draw, RayCast and OverlapBox only read the result of the last Build. Entries point to live
 * nodes, so the list must be built anew before use once a node is gone.
 */
#include "engine/ui/DisplayList.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/UiNode.h"

namespace kelmora {
namespace {

// How far badges, glows and overflowing text may stick out of an object that is itself clipped away.
constexpr float kOverhang = 24;

Rect WithOverhang(const Rect& box) {
    return Rect::Around(box.Center(), box.Size() + Vec2{kOverhang, kOverhang} * 2);
}

void ApplyPose(const Pose& pose, Vec2 pivot, DrawContext& context) {
    context.tint = context.tint * pose.tint;
    if (pose.sprite) context.sprite = pose.sprite;
    if (pose.offset == Vec2{} && pose.scale == Vec2{1, 1} && pose.rotation == 0) return;

    // The object's own box serves as the parent, anchored at the pivot, so scale and rotation work
    // about the pivot and the size stays as it is.
    const Transform posed{pivot, pivot, pivot, pose.offset, context.size, pose.scale, pose.rotation};
    context.toCanvas = context.toCanvas * posed.ToParent(context.size);
}

// Whether `hit` is part of something clickable that lies beside the button, as opposed to under it.
bool IsNeighbour(const Object& hit, const Rect& button) {
    // The nearest clickable ancestor decides. A row that holds the button's centre lies under it,
    // so the button still wins; another button beside it does not hold that centre and keeps its
    // own hits.
    for (const Object* object = &hit; object; object = object->Parent()) {
        if (object->GetComponent<ClickHandler>()) return !object->CanvasRect().Contains(button.Center());
    }
    return false;
}

}  // namespace

bool DisplayList::Entry::Contains(Vec2 point) const {
    // Tested in the object's own space, so a rotated one is hit by its true outline and not by its
    // bounds.
    return Rect{0, 0, context.size.x, context.size.y}.Contains(context.toCanvas.Inverse().Apply(point));
}

bool DisplayList::Entry::Reaches(Vec2 point) const {
    const Rect own = Bounds();
    if (!node->GetWidgets().isButton || own.IsEmpty() || (clip && !clip->Overlaps(own))) return false;
    // Each side grows on its own: a 20 by 60 button becomes 44 by 60 and reaches 12 beyond its
    // left and right edges.
    const Vec2 grown{std::max(own.width, Button::kLeastHitSize.x), std::max(own.height, Button::kLeastHitSize.y)};
    return grown != own.Size() && Rect::Around(own.Center(), grown).Contains(point);
}

void DisplayList::Build(UiNode& root, Purpose purpose) {
    purpose_ = purpose;
    entries_.clear();
    Visit(root, {});
    SortFrom(0);
}

void DisplayList::Visit(UiNode& node, const Entry& parent) {
    const Widgets& widgets = node.GetWidgets();
    if (purpose_ == Purpose::Hits && widgets.ignoresPointer) return;

    // Nothing announces a write to a transform, so this is where a new size is noticed.
    const Vec2 size = node.Arrange(parent.context.size);
    const Transform& transform = node.GetObject().transform;
    Entry entry{&node,
                {parent.context.toCanvas * transform.ToParent(parent.context.size), size, parent.context.tint},
                parent.clip};
    if (purpose_ == Purpose::Drawing) {
        for (const Posed* posed : widgets.poses) ApplyPose(posed->pose, transform.pivot, entry.context);
        // Takes everything below with it, but only when drawing: an object faded to nothing can
        // still be hit.
        if (entry.context.tint.a <= 0) return;
    }

    const size_t first = entries_.size();
    if (Lists(entry)) entries_.push_back(entry);
    VisitChildren(node, entry);
    if (!widgets.sorting) return;
    // With an order of 5 here and 9 on a child, the child rises above its siblings inside, then
    // all take 5 and stay under a neighbour of 7. This object itself sorts as 0, so a child of -1
    // goes beneath it.
    SortFrom(first);
    for (size_t i = first; i < entries_.size(); ++i) entries_[i].order = widgets.sorting->order;
}

void DisplayList::VisitChildren(const UiNode& node, Entry entry) {
    if (node.GetWidgets().clips) {
        // The entry is a copy, so the mask narrows what lies below and leaves the object itself
        // under its parent's clip.
        entry.clip = entry.clip ? entry.clip->Intersection(entry.Bounds()) : entry.Bounds();
        if (entry.clip->IsEmpty()) return;
    }
    const UiNode::Nodes children =
        entry.clip && node.GetWidgets().layout
            ? node.ChildrenNear(entry.context.toCanvas.Inverse().Bounds(WithOverhang(*entry.clip)))
            : node.Children();
    for (const auto& child : children) Visit(*child, entry);
}

bool DisplayList::Lists(const Entry& entry) const {
    const Widgets& widgets = entry.node->GetWidgets();
    const bool matters = purpose_ == Purpose::Drawing
                             ? !widgets.graphics.empty()
                             : widgets.hearsPointer || std::ranges::any_of(widgets.graphics, &Graphic::TakesHits);
    return matters && (!entry.clip || entry.clip->Overlaps(WithOverhang(entry.Bounds())));
}

void DisplayList::SortFrom(size_t first) {
    const auto entries = std::span(entries_).subspan(first);
    if (!std::ranges::is_sorted(entries, {}, &Entry::order)) std::ranges::stable_sort(entries, {}, &Entry::order);
}

void DisplayList::Draw(Renderer& renderer) const {
    std::optional<Rect> clip;
    for (const Entry& entry : entries_) {
        if (entry.clip != clip) renderer.SetClip(clip = entry.clip);
        for (const Graphic* graphic : entry.node->GetWidgets().graphics) graphic->Draw(renderer, entry.context);
    }
    if (clip) renderer.SetClip(std::nullopt);
}

// Of the small buttons that reach out to the point, the nearest counts as hit, unless the next thing that really lies
// there is a neighbour.
std::vector<Object*> DisplayList::RayCast(Vec2 point) const {
    const auto distance = [point](const Entry& entry) { return (entry.Bounds().Center() - point).Length(); };
    std::vector<Object*> hits;
    const Entry* reaching = nullptr;
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        if (entry->clip && !entry->clip->Contains(point)) continue;
        if (entry->Contains(point)) {
            Object& hit = entry->node->GetObject();
            // The button goes in ahead of what lies beneath it. Beside a neighbour it is dropped,
            // and the search for a reaching button starts afresh further back.
            if (reaching && !IsNeighbour(hit, reaching->Bounds())) hits.push_back(&reaching->node->GetObject());
            reaching = nullptr;
            hits.push_back(&hit);
        } else if (entry->Reaches(point) && (!reaching || distance(*entry) < distance(*reaching))) {
            reaching = &*entry;
        }
    }
    if (reaching) hits.push_back(&reaching->node->GetObject());
    return hits;
}

std::vector<Object*> DisplayList::OverlapBox(const Rect& box) const {
    struct Overlap {
        float area;
        Object* object;
    };
    std::vector<Overlap> overlaps;
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        // A missing clip is replaced by the box itself, which changes nothing.
        const Rect shared = entry->Bounds().Intersection(box).Intersection(entry->clip.value_or(box));
        if (!shared.IsEmpty()) overlaps.push_back({shared.width * shared.height, &entry->node->GetObject()});
    }
    // Largest shared area first; equal ones keep front before back.
    std::ranges::stable_sort(overlaps, std::greater(), &Overlap::area);

    std::vector<Object*> objects(overlaps.size());
    std::ranges::transform(overlaps, objects.begin(), &Overlap::object);
    return objects;
}

}  // namespace kelmora
