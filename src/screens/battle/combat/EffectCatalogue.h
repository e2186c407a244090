// Every effect of the battle: those of the skills, and the small ones of blows, heals and casts.
#pragma once

#include "screens/battle/combat/Effect.h"

namespace kelmora::EffectCatalogue {

using Sprays = std::span<const Spray>;

// From placing a skill's effect to its strike.
inline constexpr float kSkillStrike = 0.35f;

// By a SkillAsset's template path. Empty when there is none.
Sprays OfSkill(std::string_view path);

Sprays Hit();
Sprays CriticalHit();
Sprays Block();
Sprays Restore();
// Around the caster, and on the floor beneath.
Sprays Conjure();
Sprays ConjureRing();

}  // namespace kelmora::EffectCatalogue
