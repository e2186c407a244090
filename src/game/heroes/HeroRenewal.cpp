/*
 * Checks and carries out the two resets. Each operation runs its own check first and returns the
 * refusal while both heroes, the bag and the stones are still untouched. What depends on the old
 * level is read before that level goes back to 1, and gear and books leave through HeroOutfit.
 */
#include "game/heroes/HeroRenewal.h"

#include <utility>

#include "game/heroes/HeroOutfit.h"
#include "game/model/Elixir.h"
#include "game/model/Goods.h"
#include "game/model/LevelConfig.h"

namespace kelmora::HeroRenewal {
namespace {

// The current level counts as completed. What is left below the smallest elixir is lost.
ItemList Refund(const HeroInfo& hero) {
    int exp = hero.exp;
    // A level 3 hero with 50 experience is worth 50 plus the amounts of levels 1, 2 and 3.
    for (int level = 1; level <= hero.level; ++level) exp += LevelConfig::GetLevelExp(level);

    ItemList elixirs;
    // Greedy from the highest grade down, each grade taking what the one above left over. If two
    // grades were worth 100 and 10, 250 would become two of the first and five of the second.
    for (int grade = Elixir::kMaxLevel; grade >= 1; --grade) {
        const auto elixir = ElixirBuilder::RandomElixir(ElixirType::Exp, grade);
        const int each = static_cast<int>(elixir->GetValue());
        if (exp >= each) elixirs.push_back(BuildItem(elixir, exp / each));
        exp %= each;
    }
    return elixirs;
}

}  // namespace

Outcome<void> ValidRebirth(const HeroInfo& hero) {
    if (hero.isLeader) return Refusal{"掌门不能重生"};
    if (hero.level <= 1) return Refusal{"1级无法重生"};
    return {};
}

Outcome<ItemList> Rebirth(Player& player, HeroInfo& hero) {
    // The refusal is wrapped anew because the check's Outcome holds no list.
    if (const auto valid = ValidRebirth(hero); !valid) return valid.GetRefusal();

    // Has to come before SetLevel, since the refund is worked out from the present level.
    ItemList refund = Refund(hero);
    player.myInventory.Add(refund);
    HeroOutfit(player, hero).TakeOffAllEquipment();
    hero.SetLevel(1);
    return refund;
}

Outcome<void> ValidSource(const HeroInfo& source) {
    if (source.isLeader) return Refusal{"掌门不能继承"};
    if (source.quality < kMaxQuality) return Refusal{"品质为红色的弟子方可继承"};
    return {};
}

bool CanInherit(const HeroInfo& source, const HeroInfo& target) {
    // The target has to pass the source's own test, so a leader or a hero below the top quality
    // cannot receive either.
    return target.id != source.id && ValidSource(target);
}

Outcome<void> ValidExtend(const Player& player, const HeroInfo& source, const HeroInfo* target) {
    if (auto valid = ValidSource(source); !valid) return valid;
    // The null test comes first, so that the target is only dereferenced when there is one.
    if (!target || !CanInherit(source, *target)) return Refusal{"请选择要继承的弟子"};
    if (player.myInventory.Count<ExtendStone>() < kExtendStoneNum) return Refusal{ExtendStone().name + "不足"};
    return {};
}

Outcome<void> Extend(Player& player, HeroInfo& source, HeroInfo& target) {
    if (auto valid = ValidExtend(player, source, &target); !valid) return valid;

    player.myInventory.Remove(ExtendStone::kClass.name, kExtendStoneNum);
    target.SetLevel(source.level);
    // The exchange empties the source as it fills the target, so the growth never exists twice.
    target.elixirUses = std::exchange(source.elixirUses, {});
    target.star = std::exchange(source.star, 0);

    HeroOutfit outfit(player, source);
    outfit.TakeOffAllEquipment();
    outfit.TakeOff(BookKind::Skill);
    outfit.TakeOff(BookKind::Talent);
    source.SetLevel(1);
    return {};
}

}  // namespace kelmora::HeroRenewal
