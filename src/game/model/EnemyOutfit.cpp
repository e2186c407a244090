/*
 * Adds gear and books to a hero that already exists, taking the pieces from the equipment, skill
 * and talent builders.
 */
#include "game/model/EnemyOutfit.h"

#include "game/foundation/UtilRandom.h"
#include "game/model/EquipmentBuilder.h"
#include "game/model/HeroInfo.h"
#include "game/model/SkillBuilder.h"
#include "game/model/TalentBuilder.h"

namespace kelmora::EnemyOutfit {

void GiveGear(HeroInfo& hero, int level, ValueMode mode) {
    for (EquipmentType type : kEnumValues<EquipmentType>) {
        const auto piece = EquipmentBuilder::RandomEquipment(type, level, mode);
        piece->star = level;
        hero.equipments[EnumIndex(type)] = piece;
    }
}

void GiveBooks(HeroInfo& hero, HeroBuilderConfig& config, int skillStar) {
    // A Support hero's further skill is of another type than the configured one. `config` is the
    // caller's, so the new type stays in it afterwards.
    if (config.heroType == HeroType::Support) config.skillType = Util::RandomValue<SkillType>({config.skillType});
    hero.skills.push_back(SkillBuilder::RandomSkill(config));
    for (const auto& skill : hero.skills) skill->star = skillStar;
    hero.talents.push_back(TalentBuilder::RandomTalent(config));
}

}  // namespace kelmora::EnemyOutfit
