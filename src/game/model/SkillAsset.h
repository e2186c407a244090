// The skill catalogue, "Data/SkillAssetData": the name, effect, sound and rhythm that a rolled skill is dressed in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Record.h"
#include "game/foundation/Enums.h"

namespace kelmora {

struct SkillAsset {
    std::string id;
    std::string name;
    std::string assetTemplatePath;  // the effect's template
    SkillType skillType = SkillType::Attack;
    ScopeUnit scopeUnit = ScopeUnit::All;  // the scope that it was drawn for
    int hitTimes = 1;                      // the damage is shown in this many hits
    float hitInterval = 0.1f;
    bool oneByOneFlag = false;  // each target gets an effect of its own, rather than the side one for all
    std::string soundEffect;    // played from "SoundEffect/"

    KELMORA_FIELDS(id, name, assetTemplatePath, skillType, scopeUnit, hitTimes, hitInterval, oneByOneFlag, soundEffect)
};

namespace SkillAssetUtil {

// Read once. A catalogue that is missing or damaged is a fault, and counts as empty.
const std::vector<SkillAsset>& GetSkillAssets();

// For an id that the catalogue lacks: an entry of one hit, without a name or an effect.
const SkillAsset& Get(std::string_view id);

// A random entry that suits a new skill.
const SkillAsset& Build(SkillType skillType, ScopeUnit scopeUnit);

}  // namespace SkillAssetUtil
}  // namespace kelmora
