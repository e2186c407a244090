// A window onto a larger child, which the player moves by dragging or with the wheel. It glides on after a flick and
// springs back from beyond its ends.
#pragma once

#include "engine/ui/Appearance.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"

namespace kelmora {

class ScrollView : public ClipMask, public DragHandler, public WheelHandler {
public:
    // `content` is a child of the view's object. It is pinned to the top left and stretched across the axis; its
    // length is its own, usually from a FitContent.
    explicit ScrollView(Object& content, Axis axis = Axis::Vertical);

    Object& Content() const { return *content_; }
    // `thumb` is a child of the view's object, kept at an edge by its anchors. The view sets its length and its place
    // along the axis, and hides it while everything fits.
    void SetThumb(Object& thumb);

    // 0 at the top or left end, 1 at the bottom or right end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    // Moves every scroll view above `target` just as far as it takes to show it.
    static void ScrollIntoView(const Object& target);

    // Called by the layout, since either size may have changed.
    void KeepInRange();

    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

private:
    enum class Motion { None, Dragged, Gliding };

    void OnEnable() override;
    void Update() override;
    void Glide(float seconds);
    void SetMotion(Motion motion);

    // How far the content has moved, and how far it can.
    float Offset() const;
    float Range() const;
    void SetOffset(float offset);
    void JumpTo(float offset);
    void Reveal(const Object& target);
    void PlaceThumb();

    Handle<Object> content_;
    Handle<Object> thumb_;
    Axis axis_;
    Motion motion_ = Motion::None;
    float velocity_ = 0;
    float pulledOffset_ = 0;  // where the pointer would have the content, were there no ends
    float lastFrameOffset_ = 0;
};

}  // namespace kelmora
