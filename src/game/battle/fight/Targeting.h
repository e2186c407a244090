// Whom an action reaches. A scope is always read from the point of view of its owner, who need not be the acting unit.
#pragma once

#include "game/battle/fight/Battlefield.h"

namespace kelmora::Targeting {

// Standing units only, except that an owner who aims at itself may just have fallen.
UnitList GetTargetHeros(const Battlefield& field, BattleUnit& owner, const BaseScope& scope);

// A reviving skill picks the first of the fallen instead of its default target, or else the most wounded.
UnitList GetSkillTargets(const Battlefield& field, BattleUnit& caster, const Skill& skill);

// The default target, or those of the normal-attack talent, which confusion may turn on the own side.
UnitList GetNormalAttackTargets(const Battlefield& field, BattleUnit& attacker);

}  // namespace kelmora::Targeting
