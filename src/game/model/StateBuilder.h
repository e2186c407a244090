// Rolls the states of skills and talents, and the permanent talent states of a new hero.
#pragma once

#include <utility>

#include "game/model/HeroBuilderConfig.h"
#include "game/model/State.h"

namespace kelmora {

// The ends of a roll; the value mode picks the quarter between them.
using AmountRange = std::pair<float, float>;

namespace StateBuilder {

// The types of `earlier` are ruled out, for this roll and for every later one with these settings.
std::shared_ptr<State> RandomState(HeroBuilderConfig& config, const StateList& earlier = {});
std::shared_ptr<State> RandomState();

// A buff on the hero itself for the whole battle, of a type that `earlier` lacks.
std::shared_ptr<State> TalentState(const HeroBuilderConfig& config, const StateList& earlier);

}  // namespace StateBuilder
}  // namespace kelmora
