/*
 * Prices, checks and applies a batch of enhancement steps to one item, writing through a reference
 * to the item's own star. The constructors settle the material and the cap once, so an object made
 * before a level changes keeps the old cap. Enhance repeats the checks itself and changes nothing
 * when it refuses.
 */
#include "game/heroes/Enhancer.h"

#include <algorithm>

#include "game/model/Goods.h"

namespace kelmora {

Enhancer::Enhancer(Player& player, Equipment& equipment)
    : player_(player),
      subject_(equipment),
      star_(equipment.star),
      material_(std::make_shared<EnhancementStone>()),
      cap_(equipment.level),
      capText_("强化等级不能超过装备等级") {}

Enhancer::Enhancer(Player& player, Skill& skill)
    : player_(player),
      subject_(skill),
      star_(skill.star),
      material_(std::make_shared<BookFragment>()),
      cap_(player.myHero.LeaderLevel()),
      capText_("强化等级不能超过掌门等级") {}

ItemPtr Enhancer::Material() const {
    return BuildItem(material_, player_.myInventory.Count(material_->id));
}

int Enhancer::GetMaxTimes() const {
    // The tightest of four limits wins: with 70 of the material, 5400 fairy stones, star 8 and cap
    // 10, the terms are 3, 5, 2 and 10, so the batch is 2.
    const std::int64_t times =
        std::min<std::int64_t>({player_.myInventory.Count(material_->id) / kMaterialPerStep,
                                player_.myAsset.GetFairyStone() / kFairyStonesPerStep, cap_ - star_, kLargestBatch});
    // A star above the cap makes its term negative, which counts as no steps.
    return static_cast<int>(std::max<std::int64_t>(times, 0));
}

Outcome<void> Enhancer::Valid(int times) const {
    if (times < 1 || times > kLargestBatch) return Refusal{};
    if (!player_.myAsset.CanAfford(Currency::FairyStone, times * kFairyStonesPerStep)) return Refusal{"灵石不足"};
    if (!player_.myInventory.Has(material_->id, times * kMaterialPerStep)) return Refusal{material_->name + "不足"};
    if (times > cap_ - star_) return Refusal{std::string(capText_)};
    return {};
}

Outcome<void> Enhancer::Enhance(int times) {
    if (auto valid = Valid(times); !valid) return valid;

    star_ += times;
    player_.myInventory.Remove(material_->id, times * kMaterialPerStep);
    // An item that is not in the bag is taken as worn, so the roster that holds it has to be
    // stored.
    if (!player_.myInventory.Has(subject_.id)) player_.myHero.Store();
    // Last, so that whoever redraws on the new balance sees the new power too.
    player_.myAsset.Add(Currency::FairyStone, -times * kFairyStonesPerStep);
    player_.refreshEvent.Raise();
    return {};
}

}  // namespace kelmora
