/*
 * Changes an object's position, scale, rotation or opacity step by step from its present value to
 * a target. Each starter captures the present value in a step function and hands it to Begin,
 * which puts it in the slot of its kind. Update then advances the slots by the frame time and ends
 * its own updates once no slot holds a step.
 */
#include "engine/ui/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Appearance.h"

namespace kelmora {

Tweener& Tweener::MoveTo(Vec2 position, float seconds, Ease ease) {
    const auto step = [from = GetObject().transform.position, position](Object& object, float share) {
        object.transform.position = Lerp(from, position, share);
    };
    return Begin(kMove, {step, seconds, ease});
}

Tweener& Tweener::ScaleTo(Vec2 scale, float seconds, Ease ease) {
    const auto step = [from = GetObject().transform.scale, scale](Object& object, float share) {
        object.transform.scale = Lerp(from, scale, share);
    };
    return Begin(kScale, {step, seconds, ease});
}

Tweener& Tweener::RotateTo(float degrees, float seconds, Ease ease) {
    const auto step = [from = GetObject().transform.rotation, degrees](Object& object, float share) {
        object.transform.rotation = std::lerp(from, degrees, share);
    };
    return Begin(kRotate, {step, seconds, ease});
}

Tweener& Tweener::FadeTo(float opacity, float seconds, Ease ease) {
    const auto step = [from = TintOf(GetObject()).a, opacity](Object& object, float share) {
        SetOpacity(object, std::lerp(from, opacity, share));
    };
    return Begin(kFade, {step, seconds, ease});
}

bool Tweener::IsRunning() const {
    return std::ranges::any_of(movements_, [](const Movement& movement) { return movement.step != nullptr; });
}

void Tweener::Stop() {
    movements_ = {};
}

void Tweener::OnDisable() {
    // Adding the full duration takes elapsed to at least seconds, so each running step gets a
    // share of 1.
    for (Movement& movement : movements_) Advance(movement, movement.seconds);
}

void Tweener::Update() {
    for (Movement& movement : movements_) Advance(movement, Engine::Current().DeltaTime());
    SetUpdating(IsRunning());
}

Tweener& Tweener::Begin(Kind kind, Movement movement) {
    // Advancing by 0 applies the start at once. A movement of 0 seconds is already over here,
    // since 0 >= 0, so it jumps to its target and Advance never divides by 0.
    Advance(movements_[kind] = std::move(movement), 0);
    SetUpdating(true);
    return *this;
}

void Tweener::Advance(Movement& movement, float seconds) {
    if (!movement.step) return;
    movement.elapsed += seconds;
    const bool over = movement.elapsed >= movement.seconds;
    movement.step(GetObject(), over ? 1 : Eased(movement.ease, movement.elapsed / movement.seconds));
    if (over) movement.step = nullptr;
}

Tweener& Tween(Object& object) {
    return object.GetOrAddComponent<Tweener>();
}

}  // namespace kelmora
