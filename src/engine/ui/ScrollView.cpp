/*
 * Keeps the scroll offset in the content's own transform, as its negated position along the axis.
 * Wheel, reveal and set position go through JumpTo, which clamps to the range; a drag and the
 * glide after it go straight to SetOffset, since they may pass the ends. Update runs only while a
 * motion is set: it measures speed during a drag, which Glide then uses up.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

namespace kelmora {
namespace {

constexpr float kWheelStep = 56;
constexpr float kPullBeyondEnd = 0.35f;  // the share of the pointer's way that the content still follows
constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.25f;
constexpr float kShortestThumb = 20;

// Rates of exponential decay, per second.
constexpr float kFriction = 3;
constexpr float kFrictionBeyondEnd = 30;
constexpr float kSpring = 14;
constexpr float kSpeedSmoothing = 25;

// The share left after a time. Shares multiply over frames, so two short frames decay as much as
// one long one.
float Remaining(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

ScrollView::ScrollView(Object& content, Axis axis) : content_(content), axis_(axis) {
    Transform& transform = content.transform;
    transform.anchorMin = transform.anchorMax = transform.pivot = transform.position = {};
    Along(transform.anchorMax, Across(axis)) = 1;
    Along(transform.size, Across(axis)) = 0;
}

void ScrollView::SetThumb(Object& thumb) {
    thumb_ = thumb;
    Transform& transform = thumb.transform;
    // Anchored at 0, the thumb's position and size are plain lengths from the view's start, as
    // PlaceThumb writes them.
    Along(transform.anchorMin, axis_) = Along(transform.anchorMax, axis_) = Along(transform.pivot, axis_) = 0;
    PlaceThumb();
}

float ScrollView::NormalizedPosition() const {
    Ui::Current().LayOut();
    // A pulled offset may lie beyond the ends, hence the clamp.
    return Range() > 0 ? std::clamp(Offset() / Range(), 0.0f, 1.0f) : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
    Ui::Current().LayOut();
    JumpTo(position * Range());
}

void ScrollView::ScrollIntoView(const Object& target) {
    for (const Object* above = target.Parent(); above; above = above->Parent()) {
        auto* view = above->GetComponent<ScrollView>();
        // Something in the view but outside its content, such as the thumb, does not scroll it.
        if (view && target.IsWithin(view->Content())) view->Reveal(target);
    }
}

// Of a target longer than the view, the start is shown.
void ScrollView::Reveal(const Object& target) {
    const Rect onCanvas = target.CanvasRect();
    const Rect box = content_->ToCanvas().Inverse().Bounds(onCanvas);
    const float start = Along(box.TopLeft(), axis_);
    const float end = start + Along(box.Size(), axis_);
    // With a view 100 long at offset 0, a target from 150 to 180 gives 80, which just shows its
    // end.
    JumpTo(std::min(start, std::max(Offset(), end - Along(GetObject().Size(), axis_))));
}

void ScrollView::KeepInRange() {
    if (!content_) return;
    // A drag or glide may be beyond an end, so only a resting view is clamped. The thumb is placed
    // anew either way.
    SetOffset(motion_ == Motion::None ? std::clamp(Offset(), 0.0f, Range()) : Offset());
}

bool ScrollView::AcceptsDrag(const PointerEvent& event) const {
    const bool alongAxis = std::abs(Along(event.delta, axis_)) >= std::abs(Along(event.delta, Across(axis_)));
    // A drag across the axis is left to a scroll view further up, if there is one.
    return Range() > 0 && (alongAxis || !GetObject().Parent()->GetComponentInParent<ScrollView>());
}

void ScrollView::OnBeginDrag(const PointerEvent& /*event*/) {
    const float inside = std::clamp(Offset(), 0.0f, Range());
    // Undoes the damping of OnDrag, so that content caught while springing back does not jump: an
    // offset of -35 becomes a pull of -100.
    pulledOffset_ = inside + (Offset() - inside) / kPullBeyondEnd;
    lastFrameOffset_ = Offset();
    velocity_ = 0;
    SetMotion(Motion::Dragged);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Affine toOwn = GetObject().ToCanvas().Inverse();
    // The difference of two converted points is the pointer's way in the view's own units,
    // whatever its scale.
    pulledOffset_ -= Along(toOwn.Apply(event.position) - toOwn.Apply(event.position - event.delta), axis_);
    SetOffset(std::lerp(std::clamp(pulledOffset_, 0.0f, Range()), pulledOffset_, kPullBeyondEnd));
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    SetMotion(Motion::Gliding);
}

bool ScrollView::OnWheel(float notches) {
    if (Range() <= 0) return false;
    JumpTo(Offset() + notches * kWheelStep);
    return true;
}

void ScrollView::OnEnable() {
    SetMotion(Motion::None);
}

void ScrollView::Update() {
    const float seconds = Engine::Current().DeltaTime();
    // The speed below divides by this.
    if (seconds <= 0) return;
    if (motion_ == Motion::Gliding) return Glide(seconds);

    const float speed = (Offset() - std::exchange(lastFrameOffset_, Offset())) / seconds;
    // Runs while the pointer rests too, so holding still before release lets the speed die away.
    velocity_ = std::lerp(speed, velocity_, Remaining(kSpeedSmoothing, seconds));
}

void ScrollView::Glide(float seconds) {
    const float moved = Offset() + velocity_ * seconds;
    const float inside = std::clamp(moved, 0.0f, Range());
    // The spring shrinks only the part beyond the end; within the range it is 0.
    const float beyond = (moved - inside) * Remaining(kSpring, seconds);
    velocity_ *= Remaining(beyond == 0 ? kFriction : kFrictionBeyondEnd, seconds);

    // JumpTo lands exactly on the end and stops the updates.
    if (std::abs(velocity_) < kRestingSpeed && std::abs(beyond) < kRestingDistance) return JumpTo(inside);
    SetOffset(inside + beyond);
}

void ScrollView::SetMotion(Motion motion) {
    motion_ = motion;
    SetUpdating(motion != Motion::None);
}

float ScrollView::Offset() const {
    return -Along(content_->transform.position, axis_);
}

float ScrollView::Range() const {
    return std::max(0.0f, Along(content_->Size() - GetObject().Size(), axis_));
}

void ScrollView::SetOffset(float offset) {
    Along(content_->transform.position, axis_) = -offset;
    PlaceThumb();
}

void ScrollView::JumpTo(float offset) {
    if (motion_ == Motion::Gliding) SetMotion(Motion::None);
    SetOffset(std::clamp(offset, 0.0f, Range()));
    // A jump during a drag neither counts as speed nor is undone by the next move.
    pulledOffset_ = lastFrameOffset_ = Offset();
}

void ScrollView::PlaceThumb() {
    if (!thumb_) return;
    const float view = Along(GetObject().Size(), axis_);
    const float range = Range();
    // A view of 200 on content of 800 has a range of 600 and a thumb of 50. Length 0 hides it.
    const float length = range > 0 ? std::max(kShortestThumb, view * view / (view + range)) : 0;
    const float share = range > 0 ? std::clamp(Offset() / range, 0.0f, 1.0f) : 0;
    Along(thumb_->transform.size, axis_) = length;
    Along(thumb_->transform.position, axis_) = (view - length) * share;
}

}  // namespace kelmora
