// The two ways in which a hero starts again at level 1: rebirth, which pays its experience back as elixirs, and
// inheritance, which hands its growth to another red hero. The leader can do neither.
#pragma once

#include "game/foundation/Outcome.h"
#include "game/model/Player.h"

namespace kelmora::HeroRenewal {

inline constexpr int kExtendStoneNum = 20;

Outcome<void> ValidRebirth(const HeroInfo& hero);
// Returns the elixirs that were paid. Stars, books and refined elixirs stay with the hero; its gear goes to the bag.
Outcome<ItemList> Rebirth(Player& player, HeroInfo& hero);

Outcome<void> ValidSource(const HeroInfo& source);
bool CanInherit(const HeroInfo& source, const HeroInfo& target);
// `target` is null while none is chosen.
Outcome<void> ValidExtend(const Player& player, const HeroInfo& source, const HeroInfo* target);
// The target's own level, stars and refined elixirs are replaced. The source's gear and removable books go to the bag.
Outcome<void> Extend(Player& player, HeroInfo& source, HeroInfo& target);

}  // namespace kelmora::HeroRenewal
