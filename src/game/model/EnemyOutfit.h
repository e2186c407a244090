// What a seasoned enemy has on top of a rolled hero: the later ones of the ladders, and every invader.
#pragma once

#include "game/model/HeroBuilderConfig.h"

namespace kelmora {

class HeroInfo;

namespace EnemyOutfit {

// Four pieces of that level, enhanced as far as it allows.
void GiveGear(HeroInfo& hero, int level, ValueMode mode);

// A further skill and a further talent, rolled with the hero's own settings. Every skill is upgraded to `skillStar`.
void GiveBooks(HeroInfo& hero, HeroBuilderConfig& config, int skillStar);

}  // namespace EnemyOutfit
}  // namespace kelmora
