// One use of a skill, from the conjuring to the cooldown. It keeps the skill and the targets that it began with,
// whatever befalls the caster meanwhile.
#pragma once

#include "game/battle/fight/NormalAttacks.h"
#include "game/model/SkillAsset.h"

namespace kelmora {

class SkillCast {
public:
    // Picks the targets.
    SkillCast(Battlefield& field, Timeline& timeline, NormalAttacks& attacks, BattleUnit& caster, Skill& skill);
    SkillCast(const SkillCast&) = delete;

    // The cast has to last until the next turn is due.
    void HandleSkill();

private:
    void LoadSkill();
    void SkillHit(const UnitList& struck);
    void ReleaseSkillByType(BattleUnit& target);
    void Finish();
    // How long the effect goes on showing hits after it has struck.
    float HitSeconds() const;

    Battlefield& field_;
    Timeline& timeline_;
    NormalAttacks& attacks_;
    BattleUnit& caster_;
    Skill& skill_;
    const SkillAsset& asset_;
    const UnitList targets_;
    std::size_t targetsLeft_;
    UnitList avengers_;  // who strike back once the skill is over, in a skipped battle
};

}  // namespace kelmora
