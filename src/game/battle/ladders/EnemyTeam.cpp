/*
 * Builds an enemy team slot by slot: RollType picks a class from the position, then GetHero rolls
 * a hero of that class and outfits it as far as the EnemyGrade demands.
 */
#include "game/battle/ladders/EnemyTeam.h"

#include "game/foundation/UtilRandom.h"
#include "game/model/EnemyOutfit.h"
#include "game/model/HeroBuilder.h"

namespace kelmora {
namespace {

constexpr int kFrontSlots = 2;
constexpr int kFewestStarsForElixirs = 8;
constexpr int kElixirGrades = 4;
constexpr int kElixirsPerGrade = 20;

HeroType RollType(int slot) {
    using enum HeroType;
    if (slot == kTeamSize - 1) return Support;
    // The braces list the classes to leave out, not those to choose from: slots 0 and 1 get no
    // Mage or Support, slots 2 and 3 no Tank.
    return slot < kFrontSlots ? Util::RandomValue<HeroType>({Mage, Support}) : Util::RandomValue<HeroType>({Tank});
}

void GiveElixirs(HeroInfo& hero) {
    for (int level = 1; level <= kElixirGrades; ++level) {
        // Adds 20 uses of each grade from 1 to 4, so 80 in all.
        hero.elixirUses.insert(hero.elixirUses.end(), kElixirsPerGrade, {ElixirType::Attack, StateType::Attack, level});
    }
}

std::shared_ptr<HeroInfo> GetHero(HeroType type, const EnemyGrade& grade) {
    HeroBuilderConfig config(type);
    config.level = grade.level;
    config.valueMode = grade.valueMode;
    config.star = grade.star;

    auto hero = HeroBuilder::RandomHero(config);
    if (grade.gearLevel > 0) {
        EnemyOutfit::GiveGear(*hero, grade.gearLevel, grade.valueMode);
        EnemyOutfit::GiveBooks(*hero, config, grade.level);
        // Stars alone bring no elixirs: with a gearLevel of 0, even a hero of 8 stars goes
        // without.
        if (grade.star >= kFewestStarsForElixirs) GiveElixirs(*hero);
    }
    return hero;
}

}  // namespace

HeroTeam RollEnemyTeam(const EnemyGrade& grade) {
    HeroTeam team;
    for (int slot = 0; slot < kTeamSize; ++slot) team[slot] = GetHero(RollType(slot), grade);
    return team;
}

}  // namespace kelmora
