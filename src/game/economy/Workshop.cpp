/*
 * Checks, prices and carries out orders for equipment and elixirs. Make first runs Valid, then
 * takes the materials, rolls the items into the bag one by one, and charges the fairy stones at
 * the end. The kind held in the order picks the path: elixirs come straight from ElixirBuilder,
 * while a piece of equipment may first burn a talisman that improves its rolls.
 */
#include "game/economy/Workshop.h"

#include <algorithm>
#include <limits>

#include "game/foundation/UtilRandom.h"
#include "game/model/Elixir.h"
#include "game/model/EquipmentBuilder.h"
#include "game/model/LevelConfig.h"
#include "game/model/RawMaterial.h"

namespace kelmora {
namespace {

// For one item, by level.
constexpr std::array<int, LiveSkillUtil::kMaxLevel> kFairyStoneExpend = {100, 200, 500, 1000, 1500, 2000, 3000, 5000};

const LevelRange& RealmOf(const WorkshopOrder& order) {
    return LevelConfig::levelRanges.at(order.level - 1);
}

// The five levels that end at the leader's, or else the five of the realm that lie nearest to it.
std::pair<int, int> LevelBand(const LevelRange& realm, int leaderLevel) {
    // For a realm of 11 to 20, a leader at 5 gives 11 to 15, one at 13 gives 9 to 13, and one at
    // 40 gives 16 to 20. Near level 1 the band is shorter: a leader at 3 in a realm starting at 1
    // gives 1 to 3.
    constexpr int kReach = 4;
    if (leaderLevel < realm.start) return {realm.start, realm.start + kReach};
    const int top = std::min(leaderLevel, realm.end);
    return {std::max(top - kReach, 1), top};
}

std::shared_ptr<InventoryItemDetail> GetElixir(const WorkshopOrder& order, bool previewFlag = false) {
    return ElixirBuilder::RandomElixir(std::get<ElixirType>(order.kind), order.level, previewFlag);
}

}  // namespace

int WorkshopOrder::MaxLevel() const {
    return IsAlchemy() ? Elixir::kMaxLevel : LiveSkillUtil::kMaxLevel;
}

BaseFormula WorkshopOrder::GetFormula() const {
    return std::visit([this](auto type) { return FormulaUtil::GetFormula(type, level); }, kind);
}

int Workshop::GetMaxNum(const WorkshopOrder& order) const {
    const BaseFormula formula = order.GetFormula();
    // The scarcest material decides: 7 in the bag at 2 per item allow 3 items. A formula without
    // lines would leave this starting value, which BatchSize still cuts to kMaxBatch.
    int items = std::numeric_limits<int>::max();
    for (const FormulaItem& line : formula.formulaItems) {
        items = std::min(items, player_.myInventory.Count(line.rawMaterialId) / line.num);
    }
    return items;
}

int Workshop::BatchSize(const WorkshopOrder& order) const {
    return std::min(GetMaxNum(order), kMaxBatch);
}

bool Workshop::IsSkilledFor(const WorkshopOrder& order) const {
    return LiveSkillUtil::GetLiveSkill(order.Skill()).level >= order.level;
}

std::int64_t Workshop::GetFairyStoneExpend(const WorkshopOrder& order, int items) {
    // Levels count from 1 and the table from 0, so 4 items of level 3 cost 4 * 500 = 2000. A level
    // outside the table makes at() throw.
    return std::int64_t{items} * kFairyStoneExpend.at(order.level - 1);
}

ItemPtr Workshop::Preview(const WorkshopOrder& order) const {
    if (order.IsAlchemy()) return BuildItem(GetElixir(order, true));

    const EquipmentType type = std::get<EquipmentType>(order.kind);
    InventoryItemDetail piece(std::string(EnumUtil::GetName(type)), fmt::format("Icons/Common/{}", EnumName(type)));
    piece.desc = fmt::format("可锻造出{}至{}级{}\n属性 ???", RealmOf(order).start, RealmOf(order).end, piece.name);
    piece.addFlag = false;
    // The talisman is only looked at here, to show its quality; burning it is left to
    // BurnTalisman.
    if (const ItemPtr talisman = Talisman(order)) piece.quality = talisman->detail->quality;
    return BuildItem(piece);
}

ItemPtr Workshop::Talisman(const WorkshopOrder& order) const {
    const ItemPtr stack = player_.myInventory.Get(order.talismanId);
    const auto material = stack ? stack->GetDetail<RawMaterial>() : nullptr;
    // An id that leads to some other item counts as no talisman, so a wrong choice is neither
    // shown nor burnt.
    return material && material->IsTalisman() ? stack : nullptr;
}

Outcome<void> Workshop::Valid(const WorkshopOrder& order, int items) const {
    if (!IsSkilledFor(order))
        return Refusal{fmt::format("{}等级需达到{}级", EnumUtil::GetName(order.Skill()), order.level)};
    // A count below 1 is refused here too, with the same message as missing materials.
    if (items < 1 || GetMaxNum(order) < items) return Refusal{"材料不足"};
    if (!player_.myAsset.CanAfford(Currency::FairyStone, GetFairyStoneExpend(order, items))) return Refusal{"灵石不足"};
    if (!player_.myInventory.HasRoomForEquipment(items)) return Refusal{"包裹空间不足，请先分解装备"};
    return {};
}

Outcome<ItemList> Workshop::Make(const WorkshopOrder& order, int items) const {
    // All checks come before the first removal, because nothing below is rolled back.
    if (const Outcome<void> allowed = Valid(order, items); !allowed) return allowed.GetRefusal();

    const BaseFormula formula = order.GetFormula();
    for (const FormulaItem& line : formula.formulaItems)
        player_.myInventory.Remove(line.rawMaterialId, line.num * items);

    ItemList made;
    while (std::ssize(made) < items) {
        // Each pass looks for the talisman afresh. With 2 in the bag and 5 pieces ordered, the
        // first two are improved and the other three roll by default.
        const auto product = order.IsAlchemy() ? GetElixir(order) : GetEquipment(order);
        player_.myInventory.Add(*product);
        // Skill grows with each item, but the order was already checked against the level held
        // before the batch.
        LiveSkillUtil::Upgrade(LiveSkillUtil::GetLiveSkill(order.Skill()), 1);
        made.push_back(BuildItem(*product));
    }
    player_.myAsset.Add(Currency::FairyStone, -GetFairyStoneExpend(order, items));
    player_.gameProgress.Add(order.IsAlchemy() ? &GameProgress::alchemyTimes : &GameProgress::craftingTimes, items);
    player_.notices.RedrawBadge(order.IsAlchemy() ? RedPointType::Alchemy : RedPointType::Crafting);
    return made;
}

std::shared_ptr<InventoryItemDetail> Workshop::GetEquipment(const WorkshopOrder& order) const {
    // Burning comes first because its mode steers both the level roll and the rolls of the piece
    // itself.
    const ValueMode mode = BurnTalisman(order);
    const int level = Util::RandomNum(LevelBand(RealmOf(order), player_.myHero.LeaderLevel()), mode);
    return EquipmentBuilder::RandomEquipment(std::get<EquipmentType>(order.kind), level, mode, true);
}

ValueMode Workshop::BurnTalisman(const WorkshopOrder& order) const {
    const ItemPtr talisman = Talisman(order);
    if (!talisman) return ValueMode::Default;

    player_.myInventory.Remove(talisman->id);
    // A red talisman rolls in the top quarter of the range, another one in the quarter below it.
    return talisman->GetDetail<RawMaterial>()->type == RawMaterialType::CraftingRed ? ValueMode::Max : ValueMode::Upper;
}

}  // namespace kelmora
