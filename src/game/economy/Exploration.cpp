/*
 * Trades one energy for a fixed amount of experience and a roll of fairy stones, with a chance of
 * one extra find. The find comes from a table of builder functions that share one signature, so
 * each takes the leader's level though only the equipment builder uses it. Energy is spent first,
 * so a refusal leaves the inventory untouched.
 */
#include "game/economy/Exploration.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/foundation/UtilRandom.h"
#include "game/model/Elixir.h"
#include "game/model/EquipmentBuilder.h"
#include "game/model/Goods.h"
#include "game/model/RawMaterial.h"

namespace kelmora::Exploration {
namespace {

constexpr int kDiscoveryExp = 20;
constexpr int kLeastFairyStone = 500;
constexpr int kMostFairyStone = 999;
constexpr float kFindChance = 0.2f;
constexpr int kEquipmentLevelsBelow = 5;

ItemPtr RandomEquipment(int leaderLevel) {
    // Without the floor of 1 a leader at level 3 would draw from -2 upwards.
    const int level = Util::RandomNum(std::max(leaderLevel - kEquipmentLevelsBelow, 1), leaderLevel);
    return BuildItem(EquipmentBuilder::RandomEquipment(level));
}

ItemPtr RandomRawMaterial(int /*leaderLevel*/) {
    return BuildItem(RawMaterialCatalogue::Get(GameRandom().Pick(kRareMaterials)));
}

ItemPtr RandomElixir(int /*leaderLevel*/) {
    const int alchemyLevel = LiveSkillUtil::GetLiveSkill(LiveSkillType::Alchemy).level;
    return BuildItem(ElixirBuilder::RandomElixir(ElixirType::Exp, std::min(alchemyLevel, Elixir::kMaxLevel)));
}

constexpr std::array kFinds = {RandomEquipment, RandomRawMaterial, RandomElixir};

}  // namespace

Outcome<void> RandomAward(Player& player) {
    if (!player.myAsset.Spend(Currency::Energy, 1)) return Refusal{"体力不足"};

    ItemList awards = {BuildItem(DirectExp(), kDiscoveryExp),
                       BuildItem(FairyStone(), GameRandom().Range(kLeastFairyStone, kMostFairyStone + 1))};
    player.myInventory.Add(awards);
    if (Util::IsHit(kFindChance)) {
        awards.push_back(GameRandom().Pick(kFinds)(player.myHero.LeaderLevel()));
        // The first awards are already in the inventory, so only the find is added; the list keeps
        // all of them for the notice.
        player.myInventory.Add(awards.back());
    }
    player.notices.ShowAward(awards);
    return {};
}

}  // namespace kelmora::Exploration
