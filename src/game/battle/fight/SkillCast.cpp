#include "game/battle/fight/SkillCast.h"

#include "game/battle/Pacing.h"
#include "game/battle/fight/Damage.h"
#include "game/battle/fight/States.h"
#include "game/battle/fight/TalentUtil.h"
#include "game/battle/fight/Targeting.h"

namespace kelmora {

SkillCast::SkillCast(Battlefield& field, Timeline& timeline, NormalAttacks& attacks, BattleUnit& caster, Skill& skill)
    : field_(field),
      timeline_(timeline),
      attacks_(attacks),
      caster_(caster),
      skill_(skill),
      asset_(SkillAssetUtil::Get(skill.assetId)),
      targets_(Targeting::GetSkillTargets(field, caster, skill)),
      targetsLeft_(targets_.size()) {}

void SkillCast::HandleSkill() {
    if (field_.IsSkipped()) return SkillHit(targets_);
    field_.Presenter().ShowConjureAction(caster_, skill_);
    timeline_.After(Pacing::kConjure, [this] { LoadSkill(); });
}

void SkillCast::LoadSkill() {
    field_.Presenter().EndConjureAction(caster_, skill_);
    // With nobody to strike there is no effect to wait for, but the skill is spent all the same, as when skipped.
    if (targets_.empty()) return Finish();
    const int effects = asset_.oneByOneFlag ? static_cast<int>(targets_.size()) : 1;
    for (int i = 0; i < effects; ++i) {
        const UnitList struck = asset_.oneByOneFlag ? UnitList{targets_[i]} : targets_;
        const float untilStrike = field_.Presenter().PlaceSkillEffect(caster_, skill_, targets_, i);
        timeline_.After(untilStrike, [this, struck] { SkillHit(struck); });
    }
}

void SkillCast::SkillHit(const UnitList& struck) {
    if (skill_.type == SkillType::Attack) field_.Presenter().Shake();
    for (BattleUnit* target : struck) ReleaseSkillByType(*target);
    targetsLeft_ -= struck.size();
    if (targetsLeft_ == 0) Finish();
}

void SkillCast::ReleaseSkillByType(BattleUnit& target) {
    // A target can fall before its own strike, by sharing an earlier one.
    if (target.IsDead() && skill_.type != SkillType::Revive) return;
    if (skill_.type != SkillType::Attack) return Damage::Restore(field_, caster_, target, &skill_);

    Damage::Combat(field_, caster_, target, &skill_);
    if (!NormalAttacks::Counters(caster_, target)) return;
    // Watched, a target strikes back once its own hits have been shown; skipped, after the skill's states.
    if (field_.IsSkipped()) {
        avengers_.push_back(&target);
    } else {
        attacks_.StartCounterAttack(target, caster_, HitSeconds() + Pacing::kCounterAfterSkill);
    }
}

void SkillCast::Finish() {
    TalentUtil::Exec(field_, caster_, TalentEmitType::SkillAttack);
    skill_.times = skill_.cooldown + 1;
    for (const auto& state : skill_.states) States::Spread(field_, *state, caster_);
    for (BattleUnit* avenger : avengers_) attacks_.StartCounterAttack(*avenger, caster_, 0);
    timeline_.ExecAction(HitSeconds() + Pacing::kBetweenTurns);
}

float SkillCast::HitSeconds() const {
    return asset_.hitTimes > 1 ? asset_.hitInterval * static_cast<float>(asset_.hitTimes) : 0;
}

}  // namespace kelmora
