// Makes heroes: every recruit and enemy is rolled here, and the leader starts from a record that ships with the game.
// None of them joins the roster here.
#pragma once

#include "game/model/HeroBuilderConfig.h"
#include "game/model/HeroInfo.h"

namespace kelmora::HeroBuilder {

std::shared_ptr<HeroInfo> RandomHero(HeroBuilderConfig& config);
std::shared_ptr<HeroInfo> RandomHero();

// A new player's leader, still without a name.
std::shared_ptr<HeroInfo> StartingLeader();

std::string BuildHeroName(Gender gender);

}  // namespace kelmora::HeroBuilder
