// One-off movements, from where an object is now to where it shall be. Unlike an animation they change it for good.
//
//     Tween(coin).MoveTo({0, -80}, 0.5f).FadeTo(0, 0.5f);
//
// A new movement replaces a running one of its kind. Hiding the object takes them all to their ends.
#pragma once

#include <array>
#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/Ease.h"

namespace kelmora {

class Tweener : public Component {
public:
    // To a value of Transform::position.
    Tweener& MoveTo(Vec2 position, float seconds, Ease ease = Ease::Out);
    Tweener& ScaleTo(Vec2 scale, float seconds, Ease ease = Ease::Out);
    Tweener& RotateTo(float degrees, float seconds, Ease ease = Ease::Out);
    Tweener& FadeTo(float opacity, float seconds, Ease ease = Ease::Linear);

    bool IsRunning() const;
    // Leaves the object as it is now.
    void Stop();

private:
    enum Kind { kMove, kScale, kRotate, kFade, kKindCount };
    using Step = std::function<void(Object& object, float share)>;

    struct Movement {
        Step step;  // none when it is over
        float seconds = 0;
        Ease ease = Ease::Linear;
        float elapsed = 0;
    };

    void OnEnable() override { SetUpdating(IsRunning()); }
    void OnDisable() override;
    void Update() override;

    Tweener& Begin(Kind kind, Movement movement);
    void Advance(Movement& movement, float seconds);

    std::array<Movement, kKindCount> movements_;
};

Tweener& Tween(Object& object);

}  // namespace kelmora
