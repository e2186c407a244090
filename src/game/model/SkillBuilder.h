// Rolls active skills, for generated heroes and for the books of the library.
#pragma once

#include "game/model/HeroBuilderConfig.h"
#include "game/model/Skill.h"

namespace kelmora::SkillBuilder {

std::shared_ptr<Skill> RandomSkill(HeroBuilderConfig& config);
std::shared_ptr<Skill> RandomSkill();

}  // namespace kelmora::SkillBuilder
