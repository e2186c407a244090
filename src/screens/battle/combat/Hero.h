// The figure of one battle unit, with its health bar, its state badges and its auras. Its object's pivot lies between
// the feet. It must not outlive its unit.
#pragma once

#include "game/battle/BattleUnit.h"
#include "screens/shell/avatar/AvatarController.h"
#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

// The bar jumps to the health, and a pale trail behind it shows for a moment how much was lost.
class HealthBar : public View {
public:
    void Show(float share);

private:
    void Update() override;

    float share_ = 0;
    float trail_ = 0;
};

class Hero : public ObjectPool {
public:
    static void Build(Node root, const BattleUnit& unit);

    explicit Hero(const BattleUnit& unit) : unit_(unit) {}

    const BattleUnit& Unit() const { return unit_; }
    AvatarController& Figure() const { return Child("Figure").As<AvatarController>(); }

    // Draws the unit as it is now.
    void UpdateView();

    // On the canvas.
    Vec2 Feet() const { return GetObject().CanvasPosition(); }

private:
    void Awake() override;
    void UpdateStateView();

    const BattleUnit& unit_;
};

}  // namespace kelmora
