/*
 * Derives everything about an adventure stage from its index: name, map, enemy grade, flat enemy
 * bonus and award. The current stage's award and team go through LevelRecord, which calls
 * RollAward and RollTeam only when the stored record has nothing for that index. HandleBatch pays
 * out from that same stored award, so a sweep and the preview start from the same goods.
 */
#include "game/battle/ladders/StageDesign.h"

#include <fmt/format.h>

#include "game/foundation/UtilRandom.h"
#include "game/model/EquipmentBuilder.h"
#include "game/model/Goods.h"
#include "game/model/LevelConfig.h"
#include "game/model/SectArts.h"

namespace kelmora::StageDesign {
namespace {

constexpr int kFirstLowerStage = 91;
constexpr int kFirstUpperStage = 241;
constexpr int kFirstMaxStage = 420;
constexpr int kStagesPerStar = 60;
constexpr int kMostStageStars = 7;
constexpr int kBossStars = 2;
constexpr int kUpperGearLag = 2;

constexpr int kFirstStageWithArts = 240;
constexpr int kStagesPerArtLevel = 5;

constexpr float kEquipmentChance = 0.5f;
constexpr int kEquipmentLevelSpread = 4;
constexpr float kSweepTicketChance = 0.3f;

constexpr int kMilestoneElixirs = 10;
constexpr int kMilestonesPerRealm = 3;
constexpr int kLastRealm = LevelConfig::GetStep(LevelConfig::maxLevel);

int CurrentIndex() {
    return Player::Current().gameProgress.stageIndex;
}

int LevelOf(int index) {
    return index / 2 + 1;
}

ItemList RollAward(const StageInfo& info) {
    ItemList award = {BuildItem(DirectExp(), info.exp), BuildItem(FairyStone(), info.fairyStone),
                      BuildItem(RecruitTicket())};
    if (Util::IsHit(kEquipmentChance)) {
        // On the first stages the lower bound falls below 1, for example 1 - 4 = -3 at index 0, so
        // the result must pass through HoldInRange.
        const int level = Util::RandomNum(LevelOf(info.index) - kEquipmentLevelSpread, LevelOf(info.index));
        award.push_back(BuildItem(EquipmentBuilder::RandomEquipment(LevelConfig::HoldInRange(level))));
    }
    return award;
}

HeroTeam RollTeam(int index) {
    return RollEnemyTeam(GetEnemyGrade(index));
}

ItemList MilestoneGoods(int number, int tickets) {
    // Milestones 1 and 2 give elixirs of realm 1, 3 to 5 those of realm 2, and so on up to the
    // realm of the highest level.
    const int realm = std::min(number / kMilestonesPerRealm + 1, kLastRealm);
    return {BuildItem(RecruitTicket(kRedTicket), tickets), BuildItem(AdvanceElixir(realm), kMilestoneElixirs)};
}

// Equipment is never swept. A recruit ticket is rolled for in each sweep, whatever its count in
// the award, and everything else is multiplied by the number of sweeps.
int SweptCount(const InventoryItem& award, int sweeps) {
    if (award.GetDetail<Equipment>()) return 0;
    if (!award.GetDetail<RecruitTicket>()) return award.count * sweeps;

    int tickets = 0;
    for (int sweep = 0; sweep < sweeps; ++sweep) tickets += Util::IsHit(kSweepTicketChance) ? 1 : 0;
    return tickets;
}

}  // namespace

const Milestones kMilestones{"StageCompleteAward", &GameProgress::stageIndex, RedPointType::Stage, MilestoneGoods};

int GetMap(int index) {
    // Once all stages are beaten the current index equals maxIndex; without the cap it would point
    // past the end of kStageNames.
    return std::min(index, maxIndex - 1) / kStagesPerMap;
}

std::string GetStageName(int index) {
    return fmt::format("{}{}-{}", kStageNames[GetMap(index)], index / kStagesPerMap + 1, index % kStagesPerMap + 1);
}

std::string GetStageName() {
    return GetStageName(CurrentIndex());
}

StageInfo GetStageInfo() {
    return LevelRecord::WithAward(CurrentIndex(), RollAward);
}

EnemyGrade GetEnemyGrade(int index) {
    const int level = LevelConfig::HoldInRange(LevelOf(index));
    const int stars = std::min(index / kStagesPerStar, kMostStageStars);
    const bool isBoss = index % kStagesPerMap == kStagesPerMap - 1;

    // The last stage of each map is a boss. Index 19 gives level 10, Max, 0 + 2 stars and gear of
    // level 10. This test has to come first, or a boss from index 241 on would end up as Upper.
    if (isBoss || index >= kFirstMaxStage) return {level, ValueMode::Max, stars + kBossStars, level};
    if (index >= kFirstUpperStage) return {level, ValueMode::Upper, stars, level - kUpperGearLag};
    // Star and gearLevel keep their defaults of 0, so before index 241 only bosses wear gear.
    return {level, index >= kFirstLowerStage ? ValueMode::Lower : ValueMode::Min};
}

HeroTeam GetBattleArray(int index, bool newFlag) {
    return newFlag ? RollTeam(index) : LevelRecord::Team<StageInfo>(index, RollTeam);
}

HeroTeam GetBattleArray() {
    return GetBattleArray(CurrentIndex(), false);
}

Attr GetAddition(int index) {
    if (index < kFirstStageWithArts) return {};

    // Index 240 gives 240 / 5 = 48, and that level is used for every attribute alike.
    const int artLevel = index / kStagesPerArtLevel;
    Attr levels;
    for (const AttrMember& member : kAttrMembers) levels[member] = static_cast<float>(artLevel);
    return SectArts::GetAddition(levels);
}

int GetBatchCount(const Player& player) {
    return std::min(player.myAsset.GetEnergy() / kEnergyPerSweep, kMostSweeps);
}

Outcome<void> HandleBatch(Player& player) {
    const int sweeps = GetBatchCount(player);
    // Energy 10 pays for 10 / 3 = 3 sweeps and costs 9. Zero sweeps are refused before Spend is
    // called, and nothing is granted unless the energy was taken.
    if (sweeps == 0 || !player.myAsset.Spend(Currency::Energy, sweeps * kEnergyPerSweep)) return Refusal{"体力不足"};

    ItemList swept;
    // The range is a member of a temporary StageInfo; binding it here keeps the whole record alive
    // until the loop ends.
    for (const ItemPtr& award : GetStageInfo().awardList) {
        if (const int count = SweptCount(*award, sweeps); count > 0) swept.push_back(BuildItem(award->detail, count));
    }
    player.Grant(swept);
    player.notices.RedrawBadge(RedPointType::StageBatch);
    return {};
}

}  // namespace kelmora::StageDesign
