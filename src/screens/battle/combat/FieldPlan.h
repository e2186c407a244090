// Where the units stand on the battlefield, and what is drawn over what.
#pragma once

#include <array>

#include "engine/core/Geometry.h"
#include "game/battle/BattleUnit.h"

namespace kelmora::FieldPlan {

// The feet of the player's side, by slot. The enemy's mirror them.
inline constexpr std::array<Vec2, kTeamSize> kHomes{{{134, 422}, {134, 556}, {50, 358}, {50, 490}, {50, 622}}};

// Figures at home are ordered by their depth, which lies below all of these. While a skill is cast, the caster and the
// ring on the floor are lifted over the dimmed field.
inline constexpr int kModalOrder = 1000;
inline constexpr int kFloorOrder = 1001;
inline constexpr int kRaisedOrder = 1002;
inline constexpr int kOverlayOrder = 1003;

inline Vec2 HomeOf(const BattleUnit& unit) {
    const Vec2 home = kHomes[unit.slot];
    return unit.side == BattleSide::Left ? home : Vec2{kCanvasSize.x - home.x, home.y};
}

inline int OrderOf(const BattleUnit& unit) {
    return static_cast<int>(kHomes[unit.slot].y);
}

}  // namespace kelmora::FieldPlan
