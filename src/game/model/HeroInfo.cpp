/*
 * Moves a hero through experience and levels, works out its elixir allowance, builds its display
 * texts and brings a record just read back into range. Each change of level or experience ends by
 * storing the current player's roster, without checking that this hero is in it.
 */
#include "game/model/HeroInfo.h"

#include "game/foundation/UtilText.h"
#include "game/model/Elixir.h"
#include "game/model/HeroStarInfo.h"
#include "game/model/LevelConfig.h"
#include "game/model/Player.h"

namespace kelmora {
namespace {

constexpr int kElixirsPerRealm = 10;
constexpr int kMostElixirs = 20;
constexpr int kMostAdvanceFails = 9999;

std::string StarSuffix(int star) {
    return star > 0 ? fmt::format("+{}", star) : "";
}

// Without a player the change stays in memory only.
void StoreRoster() {
    if (Player* player = Player::Find()) player->myHero.Store();
}

}  // namespace

float ElixirUse::GetValue() const {
    return ElixirBuilder::GetAmount(type, stateType, level);
}

void ElixirUse::AfterRead() {
    level = std::clamp(level, 1, Elixir::kMaxLevel);
}

KELMORA_REGISTER(HeroInfo);

HeroInfo::HeroInfo() : InventoryItemDetail(kClass) {
    addFlag = false;
    quality = 1;
}

void HeroInfo::AddExp(int amount) {
    int reached = level;
    // Summed in 64 bits so that a large amount cannot overflow; a negative one stops at 0 and
    // never costs a level.
    std::int64_t total = std::max<std::int64_t>(0, std::int64_t{exp} + amount);
    // One call can pass several levels: if two ordinary levels need 100 and 200, a total of 350
    // passes both and leaves 50.
    while (total >= LevelConfig::GetLevelExp(reached) && !LevelConfig::IsLevelStep(reached)) {
        total -= LevelConfig::GetLevelExp(reached);
        ++reached;
    }
    level = reached;
    exp = static_cast<int>(std::min<std::int64_t>(total, LevelConfig::GetLevelExp(reached)));
    StoreRoster();
}

void HeroInfo::Upgrade() {
    level = LevelConfig::HoldInRange(level + 1);
    StoreRoster();
}

void HeroInfo::Advance() {
    // Cleared first, so that the store inside Upgrade saves both changes at once.
    exp = 0;
    Upgrade();
}

void HeroInfo::SetLevel(int newLevel) {
    level = LevelConfig::HoldInRange(newLevel);
    exp = 0;
    StoreRoster();
}

int HeroInfo::CanUseElixirNum(int elixirLevel) const {
    if (elixirLevel < 1) return 0;
    // The division rounds down before the multiplication: with GetStep at 2, grade 1 gives 3 * 10
    // = 30, capped to 20, grade 2 gives 10 and grade 4 gives 0.
    return std::min((LevelConfig::GetStep(level) + 1) / elixirLevel * kElixirsPerRealm, kMostElixirs);
}

std::string HeroInfo::GetHeroName(std::optional<int> newStar) const {
    return Util::Colored(name + StarSuffix(newStar.value_or(star)), Util::GetQualityColor(quality));
}

std::string HeroInfo::GetExt() const {
    return Util::Colored(EnumUtil::GetName(fiveElement), Util::GetFiveElementColor(fiveElement));
}

std::string HeroInfo::GetLevel() const {
    return fmt::format("{}级", level);
}

std::string HeroInfo::GetInfo() const {
    return Util::Colored(StarSuffix(star), "green");
}

void HeroInfo::AfterRead() {
    InventoryItemDetail::AfterRead();
    addFlag = false;
    // The level is corrected before exp, whose upper limit depends on it.
    level = LevelConfig::HoldInRange(level);
    exp = std::clamp<int>(exp, 0, LevelConfig::GetLevelExp(level));
    star = std::clamp<int>(star, 0, HeroStarInfo::kMaxStar);
    advanceFailTimes = std::clamp(advanceFailTimes, 0, kMostAdvanceFails);
}

}  // namespace kelmora
