// A piece of gear. Each has attributes, an element and an enhancement level of its own, so pieces never stack.
#pragma once

#include "game/foundation/Enums.h"
#include "game/model/Attr.h"
#include "game/model/InventoryItem.h"

namespace kelmora {

class Equipment final : public InventoryItemDetail {
public:
    KELMORA_RECORD(Equipment, InventoryItemDetail, type, fiveElement, level, levelAddition, author, star, attr)

    // The extra share of its base attributes that a piece gives to a wearer whom it suits.
    static constexpr float kElementAddition = 0.15f;
    // This many enhancement levels would double the base attributes.
    static constexpr float kStarsToDouble = 200;

    Equipment();

    EquipmentType type = EquipmentType::Necklace;
    FiveElement fiveElement = FiveElement::Jin;
    EncryptInt level = 1;
    float levelAddition = 0;  // growth of each extended attribute per level
    std::string author;       // the leader who forged it; empty for a piece that was found
    EncryptInt star;          // the enhancement level
    Attr attr;

    // What `stars` enhancement levels add to a base attribute.
    static float Enhancement(float value, int stars) { return value * static_cast<float>(stars) / kStarsToDouble; }

    bool Suits(FiveElement wearer) const { return wearer == fiveElement || wearer == FiveElement::All; }
    // kElementAddition while a hero of the roster whom it suits wears it, and otherwise 0.
    float GetAddition() const;

    int Power() const override;
    std::string GetName() const override;
    std::string GetDesc() const override;
    std::string GetCategory() const override;
    std::string GetExt() const override;
    std::string GetLevel() const override;
    std::string GetInfo() const override;
    void AfterRead() override;
};

}  // namespace kelmora
