// Forging and alchemy: what an order needs, whether the player can pay for it, and the making, which never fails once
// it is allowed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "game/foundation/Outcome.h"
#include "game/model/Formula.h"
#include "game/model/Player.h"

namespace kelmora {

// What the player has chosen to make.
struct WorkshopOrder {
    using Kind = std::variant<EquipmentType, ElixirType>;

    Kind kind = EquipmentType::Necklace;
    int level = 1;           // the realm of a piece, or the grade of an elixir
    std::string talismanId;  // in forging, each piece takes one for as long as the bag has any

    bool IsAlchemy() const { return std::holds_alternative<ElixirType>(kind); }
    LiveSkillType Skill() const { return IsAlchemy() ? LiveSkillType::Alchemy : LiveSkillType::Crafting; }
    int MaxLevel() const;
    BaseFormula GetFormula() const;
};

class Workshop {
public:
    static constexpr int kMaxBatch = 10;

    explicit Workshop(Player& player) : player_(player) {}

    // How many items the materials in the bag suffice for.
    int GetMaxNum(const WorkshopOrder& order) const;
    int BatchSize(const WorkshopOrder& order) const;
    bool IsSkilledFor(const WorkshopOrder& order) const;
    static std::int64_t GetFairyStoneExpend(const WorkshopOrder& order, int items);

    // What the making will give, without a roll.
    ItemPtr Preview(const WorkshopOrder& order) const;
    // The bag's stack; null when none is chosen or left.
    ItemPtr Talisman(const WorkshopOrder& order) const;

    Outcome<void> Valid(const WorkshopOrder& order, int items) const;
    // Copies of what went into the bag, one entry for each item.
    Outcome<ItemList> Make(const WorkshopOrder& order, int items) const;

private:
    std::shared_ptr<InventoryItemDetail> GetEquipment(const WorkshopOrder& order) const;
    ValueMode BurnTalisman(const WorkshopOrder& order) const;

    Player& player_;
};

}  // namespace kelmora
