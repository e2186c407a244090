// The settings of one generated hero. They are rolled when it is made, and the caller may adjust them before handing
// them to the builders. The builders write to it too, so a second skill or talent rolled with the same settings
// depends on the first.
#pragma once

#include <vector>

#include "game/foundation/Enums.h"

namespace kelmora {

struct HeroBuilderConfig {
    // Of a random class.
    HeroBuilderConfig();
    explicit HeroBuilderConfig(HeroType ofType);

    // In the order in which they are rolled.
    HeroType heroType;
    FiveElement fiveElement;
    ScopeUnit scopeUnit;
    ValueMode valueMode;
    SkillType skillType;
    Gender gender;

    int level = 1;
    int star = 0;

    // Set by an add-state talent: states rolled from then on are rarer, and may stack.
    bool talentStateFlag = false;
    // What earlier rolls have ruled out, on top of the class's own exclusions.
    std::vector<StateType> ruledOutStates;

    std::vector<SkillType> ExcludeSkills() const;
    std::vector<StateType> ExcludeStates() const;
    // The types that the class's talent states are drawn from.
    std::vector<StateType> TalentStates() const;
};

}  // namespace kelmora
