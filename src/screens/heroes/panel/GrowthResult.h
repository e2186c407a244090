// The box that crowns a breakthrough or a new star: the hero in glory, and its attributes before and after.
#pragma once

#include <string>
#include <vector>

#include "game/heroes/HeroGrowth.h"
#include "game/model/HeroStarInfo.h"
#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

// All that reaching a star raises, in the order of the attributes: the four base ones, and what it unlocks.
std::vector<StarBonus> StarBonuses(HeroType type, int star);

class GrowthResult : public ObjectPool {
public:
    static constexpr std::string_view kTemplate = "GrowthResult";
    static void Build(Node root);

    static void Show(std::string title, const HeroInfo& hero, const AttrChange& change);

private:
    void DrawHero(const HeroInfo& hero) const;
    void DrawChange(const HeroInfo& hero, const AttrChange& change);
};

}  // namespace kelmora
