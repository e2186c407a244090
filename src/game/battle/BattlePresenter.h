// What a battle shows, told to whoever watches it: the scene with its figures, or a test. Every call has a body that
// shows nothing and takes no time, and such a blank presenter is what a skipped battle plays to.
//
// The rules never wait for a call back. Where they depend on the picture, the presenter answers with the seconds of
// engine time that a movement will take, and the rules go on when those have passed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/battle/BattleUnit.h"
#include "game/battle/ladders/ChallengeDesign.h"
#include "game/model/BattleInfo.h"

namespace kelmora {

enum class BattleText {
    Notice,    // "闪避", "连击", a talent's name: in the text's own colour
    Blocked,   // the damage of a blocked blow: white
    Gain,      // green
    Loss,      // red
    Absorbed,  // cyan
    State,     // small and lowered, and coloured by its tags
};

// A blow that was neither dodged nor blocked. The health has already dropped by all of it.
struct BattleHit {
    const BattleUnit& attacker;
    const BattleUnit& defender;
    const Skill* skill;  // null for a normal attack
    float damage;
    bool isCriticalStrike;
};

// The end of a battle. Whatever it lists has already been granted or taken.
struct BattleResult {
    bool successFlag = false;
    ItemList awardList{};
    bool offersNextLevel = false;
    bool offersRetry = false;
    std::optional<BattleInfo> arenaReport{};  // with both sides' changes of integral
};

class BattlePresenter {
public:
    virtual ~BattlePresenter() = default;

    // --- The field ---

    // A wave begins, with new units. The earlier ones are gone by now: drop their figures and all that is under way.
    // The first unit acts Pacing::kOpening seconds from now.
    virtual void ShowWave() {}
    // A further round begins. It is never one past the limit.
    virtual void ShowRound(int /*round*/) {}
    // Its health, its being alive or its states may have changed.
    virtual void ShowUnit(const BattleUnit& /*unit*/) {}
    virtual void ShowText(const BattleUnit& /*unit*/, const std::string& /*text*/, BattleText /*kind*/) {}

    // --- Normal attacks. A figure is given no move before its last one has ended. ---

    // The seconds from one figure to the other, as they stand now.
    virtual float TravelTime(const BattleUnit& /*from*/, const BattleUnit& /*to*/) { return 0; }
    // These three start a movement and answer with its seconds.
    virtual float Rush(const BattleUnit& /*attacker*/, const BattleUnit& /*defender*/) { return 0; }
    // Also asked of a unit that fell on its way.
    virtual float GoBack(const BattleUnit& /*unit*/) { return 0; }
    virtual float LaunchProjectile(const BattleUnit& /*attacker*/, const BattleUnit& /*defender*/) { return 0; }
    virtual void PlayNormalAttackAni(const BattleUnit& /*attacker*/) {}

    // --- Skills ---

    // The cast begins, and ends Pacing::kConjure seconds later, just before the effects are placed.
    virtual void ShowConjureAction(const BattleUnit& /*caster*/, const Skill& /*skill*/) {}
    virtual void EndConjureAction(const BattleUnit& /*caster*/, const Skill& /*skill*/) {}
    // Places one effect and answers with the seconds until it strikes: 0 when the effect is missing. `targets` are all
    // of the cast's, who share a side. A one-by-one skill asks once for each of them, with its `targetIndex`, and its
    // effect strikes that one alone; any other asks once, with index 0, for an effect that strikes them all.
    virtual float PlaceSkillEffect(const BattleUnit& /*caster*/, const Skill& /*skill*/,
                                   const std::vector<BattleUnit*>& /*targets*/, int /*targetIndex*/) {
        return 0;
    }
    // An attacking skill strikes.
    virtual void Shake() {}

    // --- What a blow or a heal does to its target. Only the hit brings its own number; the rest come by ShowText. ---

    virtual void PlayHitAni(const BattleHit& /*hit*/) {}
    virtual void PlayDodge(const BattleUnit& /*defender*/) {}
    virtual void PlayBlock(const BattleUnit& /*defender*/) {}
    virtual void PlayRestore(const BattleUnit& /*target*/) {}

    // --- The end of a wave, skipped or not: ShowUnit for everyone, ShowWaveEnd, then one of the last three. ---

    virtual void ShowWaveEnd(bool /*won*/) {}
    // Also follows a surrender.
    virtual void ShowResult(const BattleResult& /*result*/) {}
    // Answered with Battle::NextChallenge.
    virtual void ShowChallengeAdditionPopup(const std::vector<ChallengeAddition>& /*choices*/) {}
    // Answered with Battle::NextInvadeCombat or Battle::InvadeFail. The wave's units stay until then.
    virtual void ShowInvadePause() {}
};

}  // namespace kelmora
