/*
 * Turns one energy elixir from the bag into energy; DrinkAny merely picks the first stack and
 * leaves the checks to Drink.
 */
#include "game/economy/EnergyElixirs.h"

#include "game/model/Goods.h"

namespace kelmora::EnergyElixirs {
namespace {

const Refusal kNoneLeft{"体力丹不足"};

}  // namespace

Outcome<void> Drink(Player& player, std::string_view id) {
    const ItemPtr stack = player.myInventory.Get(id);
    const auto elixir = stack ? stack->GetDetail<EnergyElixir>() : nullptr;
    // An unknown id, an item of another kind and a failed spend all end in the same refusal,
    // before any energy is added.
    if (!elixir || !player.myInventory.Spend(id, 1)) return kNoneLeft;

    player.myAsset.Add(Currency::Energy, elixir->value.GetValue());
    return {};
}

Outcome<void> DrinkAny(Player& player) {
    const ItemList stacks = player.myInventory.EntriesOf(EnergyElixir::kClass);
    if (stacks.empty()) return kNoneLeft;
    return Drink(player, stacks.front()->id);
}

}  // namespace kelmora::EnergyElixirs
