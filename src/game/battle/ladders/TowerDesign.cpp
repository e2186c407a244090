/*
 * Derives a tower floor's name, award and enemy grade from its index, which for the current floor
 * is the number of floors beaten. GetTowerInfo and GetBattleArray go through LevelRecord and fill
 * the award and the team of one stored record independently, so either may be called first.
 */
#include "game/battle/ladders/TowerDesign.h"

#include <fmt/format.h>

#include "game/model/Goods.h"
#include "game/model/LevelConfig.h"

namespace kelmora::TowerDesign {
namespace {

constexpr int kGroundLevel = 30;
constexpr int kFirstStarredFloor = 100;
constexpr int kFirstUpperFloor = 160;
constexpr int kFirstMaxFloor = 320;
constexpr int kFloorsPerStar = 60;
constexpr int kMostStars = 9;
constexpr int kEnhancementStones = 5;

int CurrentIndex() {
    return Player::Current().gameProgress.towerIndex;
}

ValueMode ModeOf(int index) {
    if (index >= kFirstMaxFloor) return ValueMode::Max;
    return index >= kFirstUpperFloor ? ValueMode::Upper : ValueMode::Lower;
}

ItemList FloorAward(const TowerInfo& info) {
    // The number of enhancement stones comes from the constant, while the fairy stones come from
    // the stored record.
    return {BuildItem(FairyStone(), info.fairyStone), BuildItem(LibraryTicket()),
            BuildItem(EnhancementStone(), kEnhancementStones)};
}

// The number goes unused, but the signature has to match Milestones::goods.
ItemList MilestoneGoods(int /*number*/, int tickets) {
    return {BuildItem(LibraryTicket(kRedTicket), tickets)};
}

}  // namespace

const Milestones kMilestones{"TowerStepAward", &GameProgress::towerIndex, RedPointType::Tower, MilestoneGoods};

std::string GetFloorName(int index) {
    return fmt::format("第{}层", index + 1);
}

TowerInfo GetTowerInfo() {
    return LevelRecord::WithAward(CurrentIndex(), FloorAward);
}

EnemyGrade GetEnemyGrade(int index) {
    const int level = LevelConfig::HoldInRange(index / 2 + kGroundLevel);
    // Stars do not start at 1: index 99 has none, and index 100 has 100 / 60 + 1 = 2. The last
    // floor, index 479, reaches 8.
    const int star = index < kFirstStarredFloor ? 0 : std::min(index / kFloorsPerStar + 1, kMostStars);
    return {level, ModeOf(index), star, level};
}

HeroTeam GetBattleArray() {
    return LevelRecord::Team<TowerInfo>(CurrentIndex(), [](int index) { return RollEnemyTeam(GetEnemyGrade(index)); });
}

}  // namespace kelmora::TowerDesign
