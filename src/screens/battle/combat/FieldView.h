// The part of a battle's presentation that happens on the field: figures and their moves, projectiles, effects,
// floating texts and sounds. CombatSystem adds all that surrounds it.
#pragma once

#include <array>
#include <span>

#include "game/battle/BattlePresenter.h"
#include "screens/battle/combat/Effect.h"
#include "screens/battle/combat/FloatingText.h"
#include "screens/shell/kit/View.h"

namespace kelmora {

class Hero;

class FieldView : public View, public BattlePresenter {
public:
    void ShowUnit(const BattleUnit& unit) override;
    void ShowText(const BattleUnit& unit, const std::string& text, BattleText kind) override;

    float TravelTime(const BattleUnit& from, const BattleUnit& to) override;
    float Rush(const BattleUnit& attacker, const BattleUnit& defender) override;
    float GoBack(const BattleUnit& unit) override;
    float LaunchProjectile(const BattleUnit& attacker, const BattleUnit& defender) override;
    void PlayNormalAttackAni(const BattleUnit& attacker) override;

    void ShowConjureAction(const BattleUnit& caster, const Skill& skill) override;
    void EndConjureAction(const BattleUnit& caster, const Skill& skill) override;
    float PlaceSkillEffect(const BattleUnit& caster, const Skill& skill, const std::vector<BattleUnit*>& targets,
                           int targetIndex) override;
    void Shake() override;

    void PlayHitAni(const BattleHit& hit) override;
    void PlayDodge(const BattleUnit& defender) override;
    void PlayBlock(const BattleUnit& defender) override;
    void PlayRestore(const BattleUnit& target) override;

protected:
    // Adds the background and the field to the canvas.
    static void BuildField(Node canvas);

    // Drops every figure and all that is under way, this component's routines included.
    void ClearField();
    void BuildHero(const BattleUnit& unit);
    void Cheer(const BattleUnit& unit) const;
    // Drops the texts that wait for their turn and shows no more until the next wave, which has ended or is skipped.
    void EndTexts();

private:
    // One blow as the player sees it: its damage in equal parts, one after another.
    struct HitSequence {
        std::string sound;
        int hits = 1;
        float interval = 0;
        float damage = 0;
        bool critical = false;
    };

    Hero& HeroOf(const BattleUnit& unit) const;
    Node Layer(std::string_view name) const;

    void ShowAt(const BattleUnit& unit, std::span<const Spray> sprays, std::string_view layer = "Effects") const;
    void FloatOver(const BattleUnit& unit, std::string text, const FloatingStyle& style);
    Routine ShowHits(const BattleUnit& defender, HitSequence sequence);
    // One sound for all that a single moment does, however many it strikes.
    void PlaySoundEffect(std::string_view name);

    std::array<std::array<Handle<Hero>, kTeamSize>, 2> heroes_;
    std::vector<FloatingCourse> flying_;  // the texts on their way, and those that wait for their turn
    bool textsEnded_ = false;
    std::string lastSound_;
    double lastSoundTime_ = 0;
};

}  // namespace kelmora
