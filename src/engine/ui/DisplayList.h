// The visible objects in one flat list from back to front, each with its place, clip and tint. Drawing runs through it
// forwards and hit tests backwards, so the two always agree on what covers what.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Graphic.h"

namespace kelmora {

class UiNode;

class DisplayList {
public:
    enum class Purpose { Drawing, Hits };

    void Build(UiNode& root, Purpose purpose);

    void Draw(Renderer& renderer) const;
    std::vector<Object*> RayCast(Vec2 point) const;
    std::vector<Object*> OverlapBox(const Rect& box) const;

private:
    struct Entry {
        const UiNode* node = nullptr;
        DrawContext context;
        std::optional<Rect> clip;
        int order = 0;

        Rect Bounds() const { return context.toCanvas.Bounds({0, 0, context.size.x, context.size.y}); }
        bool Contains(Vec2 point) const;
        bool Reaches(Vec2 point) const;
    };

    void Visit(UiNode& node, const Entry& parent);
    void VisitChildren(const UiNode& node, Entry entry);
    bool Lists(const Entry& entry) const;
    void SortFrom(size_t first);

    std::vector<Entry> entries_;
    Purpose purpose_ = Purpose::Drawing;
};

}  // namespace kelmora
