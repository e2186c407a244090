/*
 * Applies the growth steps of one hero, paying for them from the player's bag. The operations
 * check their conditions first and return a refusal before anything is spent; after that they take
 * the price and change the hero. Levels are fed with experience elixirs until a bottleneck, which
 * only a breakthrough passes, while stars and refined elixirs have rules of their own.
 * Breakthroughs and stars measure the hero before and after through the same attribute method, so
 * the two results can be compared.
 */
#include "game/heroes/HeroGrowth.h"

#include <algorithm>
#include <array>

#include "game/foundation/UtilRandom.h"
#include "game/model/Goods.h"
#include "game/model/HeroStarInfo.h"
#include "game/model/LevelConfig.h"
#include "game/model/SectArts.h"

namespace kelmora {
namespace {

// By the realm that is left.
constexpr std::array kAdvanceChances = {0.9f, 0.8f, 0.6f, 0.4f, 0.2f, 0.1f, 0.05f};
constexpr float kChancePerFailure = 0.01f;
constexpr int kChanceDigits = 2;

int ExpOf(const InventoryItem& elixirs) {
    return static_cast<int>(elixirs.GetDetail<Elixir>()->GetValue());
}

Refusal ShortOf(const InventoryItemDetail& detail) {
    return {detail.name + "不足"};
}

}  // namespace

Attr HeroGrowth::GetActionAttr() const {
    const HeroTeam formation = player_.myHero.GetBattleArray();
    // Compares addresses, so `hero_` must be the roster's own object; a copy would never count as
    // standing in the formation.
    const bool standsInIt = std::ranges::any_of(formation, [this](const auto& hero) { return hero.get() == &hero_; });
    return hero_.GetPanelAttr(SectArts::GetAddition(), standsInIt ? formation : HeroTeam());
}

ItemPtr HeroGrowth::Held(const InventoryItemDetail& detail) const {
    return BuildItem(detail, player_.myInventory.Count(detail.id));
}

int HeroGrowth::LackingExp() const {
    // Zero or negative once the bar is full, which is what the bottleneck test looks for.
    return LevelConfig::GetLevelExp(hero_.level) - hero_.exp;
}

ItemList HeroGrowth::GetExpElixirList() const {
    ItemList stock;
    for (int grade = 1; grade <= Elixir::kMaxLevel; ++grade) {
        stock.push_back(Held(*ElixirBuilder::RandomElixir(ElixirType::Exp, grade)));
    }
    return stock;
}

Outcome<LevelUp> HeroGrowth::DoUpgrade() {
    if (IsAtBottleneck()) return Refusal{};

    // When the bar is already full, `need` is zero or less: nothing is eaten and the call still
    // succeeds, with no experience gained.
    const int need = LackingExp();
    int gained = 0;
    for (const ItemPtr& stack : GetExpElixirList()) {
        if (gained >= need) break;
        const int each = ExpOf(*stack);
        // Rounds up, so that the last elixir closes the gap: with 250 missing and 100 from each,
        // (250 + 99) / 100 gives 3, and 300 is gained. A stack that holds only 2 gives 200, and
        // the next grade has to cover the remaining 50.
        const int eaten = std::min<int>(stack->count, (need - gained + each - 1) / each);
        player_.myInventory.Remove(stack->id, eaten);
        gained += eaten * each;
    }
    // Refuses only if nothing at all was eaten. A stock that falls short is still used up and
    // counts as a success.
    if (gained == 0 && need > 0) return Refusal{std::string(kShortOfExpText)};

    hero_.AddExp(gained);
    return LevelUp{.exp = gained};
}

int HeroGrowth::GetMaxUpgradeLevel() const {
    // Holds for the whole last level of a realm, even before its bar is full. DoUpgrade can still
    // fill that bar.
    if (LevelConfig::IsLevelStep(hero_.level)) return 0;

    std::int64_t stock = 0;
    for (const ItemPtr& stack : GetExpElixirList()) stock += std::int64_t{stack->count} * ExpOf(*stack);

    int need = LackingExp();
    for (int levels = 1; levels <= kLargestBatch; ++levels) {
        // Adds the cost of the level after the one being counted. With 100 missing now, 200 and
        // 300 for the next two levels and a stock of 350, the first pass needs 300 and holds, the
        // second needs 600 and fails, so the answer is 1.
        need += LevelConfig::GetLevelExp(hero_.level + levels);
        if (stock < need) return levels - 1;
        // This many level-ups bring the hero to the last level of a realm, where a batch has to
        // stop.
        if (LevelConfig::IsLevelStep(hero_.level + levels)) return levels;
    }
    return kLargestBatch;
}

Outcome<LevelUp> HeroGrowth::BatchUpgrade() {
    const int times = GetMaxUpgradeLevel();
    if (times == 0) return Refusal{};

    LevelUp total;
    // The limit is worked out once, but a step may carry the hero further than one level, so the
    // bottleneck is tested again before each step. That also means a refused step can only be due
    // to missing elixirs.
    for (int i = 0; i < times && !total.ranOut && !IsAtBottleneck(); ++i) {
        const Outcome<LevelUp> step = DoUpgrade();
        if (step) total.exp += step->exp;
        total.ranOut = !step;
    }
    return total;
}

bool HeroGrowth::IsAtBottleneck() const {
    return LevelConfig::IsLevelStep(hero_.level) && LackingExp() <= 0;
}

bool HeroGrowth::IsAtMaxLevel() const {
    return hero_.level >= LevelConfig::maxLevel;
}

ItemPtr HeroGrowth::GetAdvanceElixir() const {
    // The elixir belongs to the realm of the next level, the one being entered, whereas the chance
    // goes by the realm being left.
    return Held(AdvanceElixir(LevelConfig::GetStep(hero_.level + 1)));
}

float HeroGrowth::GetAdvanceRatio() const {
    const size_t realm = LevelConfig::GetStep(hero_.level);
    // A realm beyond the table has no chance, and the check keeps the index in range.
    if (realm >= kAdvanceChances.size()) return 0;
    const float pity = kChancePerFailure * static_cast<float>(hero_.advanceFailTimes);
    // Three failures in the realm at index 2 give 0.6 + 0.03, so 0.63.
    return Util::Round(kAdvanceChances[realm] + pity, kChanceDigits);
}

Outcome<Breakthrough> HeroGrowth::Advance() {
    if (!IsAtBottleneck() || IsAtMaxLevel()) return Refusal{};
    const ItemPtr elixir = GetAdvanceElixir();
    if (!player_.myInventory.Spend(elixir->id, 1)) return ShortOf(*elixir->detail);

    const Attr before = GetActionAttr();
    const bool success = Util::IsHit(GetAdvanceRatio());
    if (success) {
        hero_.advanceFailTimes = 0;
        hero_.Advance();
    } else {
        // The count lasts until a success clears it, and it is stored so that the raised chance is
        // kept.
        ++hero_.advanceFailTimes;
        player_.myHero.Store();
    }
    return Breakthrough{success, {before, GetActionAttr()}};
}

bool HeroGrowth::HasAllStars() const {
    return hero_.star >= HeroStarInfo::kMaxStar;
}

ItemList HeroGrowth::GetStarCost() const {
    const int next = hero_.star + 1;
    return {BuildItem(StarStone(), HeroStarInfo::GetStarStoneNum(next)),
            BuildItem(Spirit(), HeroStarInfo::GetSpiritNum(next))};
}

Outcome<AttrChange> HeroGrowth::AddStar() {
    if (!IsRed() || HasAllStars()) return Refusal{};
    MyInventory& bag = player_.myInventory;
    // Read before the star goes up, since the price is that of the next star.
    const ItemList cost = GetStarCost();
    // Backwards: a player who lacks both hears of the fragments, which are the harder to come by.
    for (auto price = cost.rbegin(); price != cost.rend(); ++price) {
        if (!bag.Has((*price)->id, (*price)->count)) return ShortOf(*(*price)->detail);
    }

    for (const ItemPtr& price : cost) bag.Remove(price->id, price->count);
    const Attr before = GetActionAttr();
    hero_.star += 1;
    player_.myHero.Store();
    return AttrChange{before, GetActionAttr()};
}

int HeroGrowth::CountElixirUses(int grade) const {
    // Counts by grade alone, so elixirs of different types share one limit.
    return static_cast<int>(std::ranges::count(hero_.elixirUses, grade, &ElixirUse::level));
}

Outcome<void> HeroGrowth::ValidRefine(int grade) const {
    if (CountElixirUses(grade) >= hero_.CanUseElixirNum(grade)) return Refusal{"当前阶段丹药已炼化达上限"};
    return {};
}

Outcome<void> HeroGrowth::Refine(const Elixir& elixir) {
    // Experience elixirs are eaten for levels and never take up a refining place.
    if (elixir.type == ElixirType::Exp) return Refusal{};
    if (auto valid = ValidRefine(elixir.level); !valid) return valid;
    if (!player_.myInventory.Has(elixir.id)) return ShortOf(elixir);

    hero_.elixirUses.push_back({elixir.type, elixir.stateType, elixir.level});
    player_.myHero.Store();
    // Last, as `elixir` may be the bag's own and go with its stack.
    player_.myInventory.Remove(elixir.id);
    return {};
}

Outcome<void> HeroGrowth::ValidReset(int grade) const {
    if (CountElixirUses(grade) == 0) return Refusal{"暂未炼化该品阶丹药，无需重置"};
    if (player_.myInventory.Count<ElixirReset>() == 0) return ShortOf(ElixirReset());
    return {};
}

Outcome<void> HeroGrowth::ResetElixirs(int grade) {
    if (auto valid = ValidReset(grade); !valid) return valid;

    player_.myInventory.Remove(ElixirReset::kClass.name);
    // Drops the uses of this grade whatever their type, which frees the whole limit of the grade
    // at once.
    std::erase_if(hero_.elixirUses, [grade](const ElixirUse& use) { return use.level == grade; });
    player_.myHero.Store();
    return {};
}

}  // namespace kelmora
