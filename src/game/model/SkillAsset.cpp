/*
 * Loads the skill catalogue on first use and finds entries by id, or at random for a new skill.
 * The references returned point into static objects, so they stay valid after the call.
 */
#include "game/model/SkillAsset.h"

#include "engine/core/Random.h"
#include "game/model/DataAsset.h"

namespace kelmora::SkillAssetUtil {
namespace {

const SkillAsset& PlainAsset() {
    static const SkillAsset plain;
    return plain;
}

}  // namespace

const std::vector<SkillAsset>& GetSkillAssets() {
    static const auto assets = LoadDataAsset<std::vector<SkillAsset>>("Data/SkillAssetData");
    return assets;
}

const SkillAsset& Get(std::string_view id) {
    const auto& assets = GetSkillAssets();
    const auto found = std::ranges::find(assets, id, &SkillAsset::id);
    return found == assets.end() ? PlainAsset() : *found;
}

const SkillAsset& Build(SkillType skillType, ScopeUnit scopeUnit) {
    // An effect that sweeps a whole side would mislead when only one enemy is hit.
    const bool needsOneByOne = skillType == SkillType::Attack && scopeUnit == ScopeUnit::Single;
    std::vector<const SkillAsset*> candidates;
    for (const SkillAsset& asset : GetSkillAssets()) {
        // Only an attack on a single target narrows the choice beyond the skill type; the entry's
        // own scopeUnit is not compared.
        if (asset.skillType == skillType && (asset.oneByOneFlag || !needsOneByOne)) candidates.push_back(&asset);
    }
    // Without a candidate the plain entry is returned, so Pick never gets an empty list.
    return candidates.empty() ? PlainAsset() : *GameRandom().Pick(candidates);
}

}  // namespace kelmora::SkillAssetUtil
