// An active skill: it damages, heals or revives its targets, then applies its states. It lives in a hero's record or,
// as a skill book, in the bag.
#pragma once

#include "game/model/State.h"

namespace kelmora {

class Skill final : public BaseScope {
public:
    KELMORA_RECORD(Skill, BaseScope, type, cooldown, times, ignoreDefense, states, assetId, color)

    // A fallen ally whom a skill brings back is healed this many times the skill's share; a living one once.
    static constexpr float kRevivalFactor = 1.5f;

    explicit Skill(SkillType skillType = SkillType::Attack, ScopeUnit scope = ScopeUnit::All);

    SkillType type;
    int cooldown = 1;            // rounds between two uses
    int times = 0;               // in battle: round ends until it is ready again
    EncryptFloat ignoreDefense;  // the share of the target's defense that an attack ignores
    StateList states;
    std::string assetId = "0";  // its entry in the skill catalogue
    std::string color;          // of its name

    int Power() const override;
    std::string GetDesc() const override;
    std::string GetCategory() const override { return "武学（主动技能）"; }
    std::string GetPowerVal() const override { return RatingText(); }
    std::string GetExt() const override { return name; }
    std::string GetLevel() const override;
    void AfterRead() override;
};

namespace SkillUtil {

// The sentence of the skill's main effect, without its states and cooldown.
std::string BuildDesc(const Skill& skill);

}  // namespace SkillUtil
}  // namespace kelmora
