// Normal attacks with their combos and counter-attacks. Watched, each blow lands when its fighter or projectile
// arrives; skipped, all land at once.
#pragma once

#include <array>

#include "game/battle/fight/Battlefield.h"
#include "game/battle/fight/Timeline.h"

namespace kelmora {

class NormalAttacks {
public:
    NormalAttacks(Battlefield& field, Timeline& timeline) : field_(field), timeline_(timeline) {}

    void HandleNormalAttack(BattleUnit& attacker);

    // Rolls whether `defender` answers the attacker's blow or skill.
    static bool Counters(const BattleUnit& attacker, const BattleUnit& defender);
    // `avenger` strikes back after `delay`, or at once in a skipped battle. That blow is never answered in turn.
    void StartCounterAttack(BattleUnit& avenger, BattleUnit& foe, float delay);

private:
    // Whether a fighter goes home after its blow, or stays for a combo.
    enum class Afterwards { Return, Stay };

    struct FollowUps {
        bool combo = false;
        bool counter = false;
    };

    static FollowUps RollFollowUps(const BattleUnit& attacker, const BattleUnit& defender);

    void ResolveAtOnce(BattleUnit& attacker, const UnitList& targets);
    void Perform(BattleUnit& attacker, const UnitList& targets);
    void Combo(BattleUnit& attacker, UnitList targets);
    void Attack(BattleUnit& attacker, const UnitList& targets, Afterwards afterwards);
    void Rush(BattleUnit& attacker, BattleUnit& defender, Afterwards afterwards);
    void Throw(BattleUnit& attacker, BattleUnit& defender);
    void StartGoBack(BattleUnit& unit);
    void DoNormalAttack(BattleUnit& attacker, BattleUnit& defender);

    // Runs `start`, which gives the move's seconds, once the figure's last move has ended, and `arrive` at its end.
    void Move(const BattleUnit& unit, const std::function<float()>& start, const Timeline::Step& arrive = {});

    Battlefield& field_;
    Timeline& timeline_;
    std::array<double, 2 * kTeamSize> movingUntil_{};
};

}  // namespace kelmora
