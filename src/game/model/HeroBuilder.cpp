/*
 * Rolls a hero by copying the plain settings of a config into a new record, deriving name, avatar
 * and attributes from them, and then drawing its first skill, talent and talent states. One config
 * goes by reference through all of those draws, so their order shapes the result. The leader skips
 * this and is read whole from a data asset.
 */
#include "game/model/HeroBuilder.h"

#include "game/model/AttrBuilder.h"
#include "game/model/DataAsset.h"
#include "game/model/HeroStarInfo.h"
#include "game/model/LevelConfig.h"
#include "game/model/NameTables.h"
#include "game/model/SkillBuilder.h"
#include "game/model/StateBuilder.h"
#include "game/model/TalentBuilder.h"

namespace kelmora::HeroBuilder {
namespace {

constexpr std::size_t kTalentStateCount = 3;

// The talent comes before the states because an add-state talent sets a flag in the config that
// makes later states rarer. A Min hero gets no talent. Each state roll is given the ones already
// drawn.
void AddInnateArts(HeroInfo& hero, HeroBuilderConfig& config) {
    hero.skills.push_back(SkillBuilder::RandomSkill(config));
    hero.skills.back()->removable = false;
    if (config.valueMode != ValueMode::Min) {
        hero.talents.push_back(TalentBuilder::RandomTalent(config));
        hero.talents.back()->removable = false;
    }
    while (hero.talentStates.size() < kTalentStateCount) {
        hero.talentStates.push_back(StateBuilder::TalentState(config, hero.talentStates));
    }
}

}  // namespace

std::shared_ptr<HeroInfo> RandomHero(HeroBuilderConfig& config) {
    auto hero = std::make_shared<HeroInfo>();
    hero->gender = config.gender;
    hero->name = BuildHeroName(config.gender);
    // The avatar is looked up by name as well as gender, so the name must be set first.
    hero->avatar = AvatarBuilder::GetAvatar(config.gender, hero->name);
    hero->type = config.heroType;
    hero->fiveElement = config.fiveElement;
    hero->initAttr = AttrBuilder::GetAttr(config.heroType, config.valueMode);
    hero->star = std::clamp(config.star, 0, HeroStarInfo::kMaxStar);
    hero->level = LevelConfig::HoldInRange(config.level);
    hero->SetQuality(config.valueMode);
    AddInnateArts(*hero, config);
    return hero;
}

std::shared_ptr<HeroInfo> RandomHero() {
    HeroBuilderConfig config;
    return RandomHero(config);
}

std::shared_ptr<HeroInfo> StartingLeader() {
    auto leader = std::make_shared<HeroInfo>(LoadDataAsset<HeroInfo>("Data/LeaderInfoData"));
    leader->isLeader = true;
    return leader;
}

std::string BuildHeroName(Gender gender) {
    // Two statements, so that the order of the rolls does not depend on the compiler.
    const std::string surname = Surnames::GetSurname();
    return surname + GivenNames::GetGivenName(gender);
}

}  // namespace kelmora::HeroBuilder
