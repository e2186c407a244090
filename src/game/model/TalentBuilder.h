// Rolls talents, for generated heroes and for the books of the library. About half are add-state talents.
#pragma once

#include "game/model/HeroBuilderConfig.h"
#include "game/model/Talent.h"

namespace kelmora::TalentBuilder {

std::shared_ptr<Talent> RandomTalent(HeroBuilderConfig& config);

}  // namespace kelmora::TalentBuilder
