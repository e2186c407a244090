/*
 * Records what a battle presenter is told, and builds the fighters, skills, states and sides that
 * the battle tests run on. As the wave advances it calls the presenter. Rounds, texts, moves,
 * effects and hits pass through Saw, which sorts them by kind and by whether the wave has ended,
 * and the calls that start a movement or an effect answer with its length in seconds. A test fills
 * both sides through Field, advances the wave, and then reads the recorded lists and the units.
 */
#include "FightFixture.h"

#include <cmath>

#include <fmt/format.h>

namespace kelmora {
namespace {

const std::string& NameOf(const BattleUnit& unit) {
    return unit.heroInfo->name;
}

}  // namespace

// Texts and rounds stay out of `events`, so a test can match that list exactly against moves,
// effects and hits. Between ShowWaveEnd and the next ShowWave they do count, and land in
// `afterEnd` with the rest.
void RecordingPresenter::Saw(const std::string& what) {
    if (!what.starts_with("text") && !what.starts_with("round")) events.push_back(what);
    if (ended_) afterEnd.push_back(what);
}

void RecordingPresenter::ShowWave() {
    ended_ = false;
}

void RecordingPresenter::ShowRound(int round) {
    Saw(fmt::format("round {}", round));
    highestRound = std::max(highestRound, round);
}

void RecordingPresenter::ShowUnit(const BattleUnit& unit) {
    const float health = unit.Health();
    // The last check catches fractions: 99.5 truncates to 99 and differs. It also catches NaN,
    // which gets past both range checks.
    if (health < 0 || health > unit.MaxHealth() || health != std::trunc(health)) {
        faults.push_back(fmt::format("{} has {} of {}", NameOf(unit), health, unit.MaxHealth()));
    }
}

void RecordingPresenter::ShowText(const BattleUnit& unit, const std::string& text, BattleText /*kind*/) {
    Saw("text " + text);
    texts.push_back(NameOf(unit) + ":" + text);
}

float RecordingPresenter::TravelTime(const BattleUnit& /*from*/, const BattleUnit& /*to*/) {
    return moveSeconds;
}

float RecordingPresenter::Rush(const BattleUnit& attacker, const BattleUnit& /*defender*/) {
    Saw("rush " + NameOf(attacker));
    return moveSeconds;
}

float RecordingPresenter::GoBack(const BattleUnit& unit) {
    Saw("back " + NameOf(unit));
    return moveSeconds;
}

float RecordingPresenter::LaunchProjectile(const BattleUnit& attacker, const BattleUnit& /*defender*/) {
    Saw("throw " + NameOf(attacker));
    return moveSeconds;
}

float RecordingPresenter::PlaceSkillEffect(const BattleUnit& caster, const Skill& /*skill*/,
                                           const std::vector<BattleUnit*>& targets, int targetIndex) {
    Saw("effect " + NameOf(caster));
    // A bad index is noted as a fault and still gets a time. At 0.3 s, targets 0 and 1 are struck
    // after 0.3 and 0.6 s, which leaves a gap for a test to stop in.
    if (targetIndex < 0 || targetIndex >= std::ssize(targets)) faults.push_back(fmt::format("effect {}", targetIndex));
    return strikeSeconds * static_cast<float>(targetIndex + 1);
}

void RecordingPresenter::PlayHitAni(const BattleHit& hit) {
    Saw("hit");
    hits.push_back(NameOf(hit.attacker) + ">" + NameOf(hit.defender));
}

void RecordingPresenter::ShowWaveEnd(bool /*won*/) {
    ++waveEnds;
    ended_ = true;
}

void RecordingPresenter::ShowResult(const BattleResult& result) {
    ++results;
    lastResult = result;
}

void RecordingPresenter::ShowChallengeAdditionPopup(const std::vector<ChallengeAddition>& /*choices*/) {
    ++pauses;
}

void RecordingPresenter::ShowInvadePause() {
    ++pauses;
}

std::shared_ptr<HeroInfo> FightFixture::Fighter(std::string name, HeroType type, float attack, float health,
                                                float speed) {
    auto hero = std::make_shared<HeroInfo>();
    // The id has to be built before the name is moved from.
    hero->id = "HeroInfo_" + name;
    hero->name = std::move(name);
    hero->type = type;
    hero->initAttr.attack = attack;
    hero->initAttr.health = health;
    hero->initAttr.speed = speed;
    return hero;
}

std::shared_ptr<Skill> FightFixture::AttackSkill(std::string_view assetId, ScopeUnit scope) {
    auto skill = std::make_shared<Skill>(SkillType::Attack, scope);
    skill->name = "青锋剑气";
    skill->assetId = assetId;
    skill->scopeTarget = BaseScope::kEnemySide;
    skill->value = 1.0f;
    // With this cooldown a skill cast in round 1 is cast next in round 4.
    skill->cooldown = 2;
    return skill;
}

std::shared_ptr<State> FightFixture::MakeState(StateType type, bool isBuff, ScopeUnit scope, int scopeTarget,
                                               float value, int rounds) {
    auto state = std::make_shared<State>(type, scope);
    state->isBuff = isBuff;
    state->scopeTarget = scopeTarget;
    state->singleType = SingleType::Default;
    state->value = value;
    state->sustainRound = rounds;
    return state;
}

void FightFixture::Field(const HeroTeam& left, const HeroTeam& right) {
    wave->field.BuildSide(BattleSide::Left, left);
    wave->field.BuildSide(BattleSide::Right, right);
}

void FightFixture::RunFor(double seconds) {
    // Time passes in whole frames, so the last one may carry the wave slightly past `seconds`. A
    // wave that is over is not advanced.
    for (double passed = 0; passed < seconds && !wave->IsOver(); passed += kFrameSeconds) wave->Advance(kFrameSeconds);
}

}  // namespace kelmora
