// The one order in which heroes are shown, so that the hero screen pages through them as the roster lists them.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/model/MyHero.h"

namespace kelmora {

// The leader, then the formation, then the rest, each by falling power. `filter` is the name of a HeroType; any other
// text lets everybody through.
std::vector<std::shared_ptr<HeroInfo>> SortHeroList(const MyHero& roster, std::string_view filter);

}  // namespace kelmora
