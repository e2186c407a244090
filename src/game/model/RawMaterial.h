// Raw materials, which gathering yields and the workshop uses up: the record, the catalogue of all there are, and the
// tables that tie them to the gathering skills.
#pragma once

#include <array>
#include <vector>

#include "game/foundation/Enums.h"
#include "game/model/InventoryItem.h"

namespace kelmora {

class RawMaterial final : public InventoryItemDetail {
public:
    KELMORA_RECORD(RawMaterial, InventoryItemDetail, type, level)

    static constexpr int kMaxLevel = 4;

    RawMaterial() : InventoryItemDetail(kClass) {}

    RawMaterialType type = RawMaterialType::Metal;
    int level = 1;

    // The stacking key, by which recipes name a material too.
    static std::string IdOf(RawMaterialType kind, int grade);
    void SetId() { id = IdOf(type, level); }

    // The talismans that raise the quality of what is forged.
    bool IsTalisman() const { return type == RawMaterialType::CraftingGold || type == RawMaterialType::CraftingRed; }

    std::string GetDesc() const override;
    // The skill that gathers it, in green.
    std::string GetLiveSkillName() const;

    void AfterRead() override;
};

// "Data/RawMaterialData", read once. The lookups throw for a material that it lacks.
namespace RawMaterialCatalogue {

const std::vector<RawMaterial>& All();
// Talismans have one level only, and the first level is the one in which rare materials are given.
const RawMaterial& Get(RawMaterialType type, int level = 1);
const RawMaterial& Get(std::string_view id);

}  // namespace RawMaterialCatalogue

// What discoveries turn up and the market offers.
inline constexpr std::array kRareMaterials = {RawMaterialType::Alchemy1, RawMaterialType::Alchemy2,
                                              RawMaterialType::CraftingGold, RawMaterialType::CraftingRed};

struct GatheringSkill {
    LiveSkillType type;
    RawMaterialType mainMaterial;
    RawMaterialType subMaterial;
};

inline constexpr std::array<GatheringSkill, 5> kGatheringSkills = {{
    {LiveSkillType::Woodcutting, RawMaterialType::Wood, RawMaterialType::Stump},
    {LiveSkillType::Hunting, RawMaterialType::Fur, RawMaterialType::Horn},
    {LiveSkillType::Mining, RawMaterialType::Metal, RawMaterialType::Mineral},
    {LiveSkillType::Fishing, RawMaterialType::Bone, RawMaterialType::Conch},
    {LiveSkillType::Herbalism, RawMaterialType::Herbs, RawMaterialType::Herbs},
}};

namespace GatheringTables {

// False for crafting and alchemy.
bool IsGatheringSkill(LiveSkillType type);

// The skill at which heroes of an element do best.
LiveSkillType FavouredSkill(FiveElement element);

// Two tiers of gathering, or two levels of crafting, share one level of material.
constexpr int MaterialLevel(int tier) {
    return (tier + 1) / 2;
}

// The main and the second material of a tier, which is held within 1 to 8. Throws for a skill that does not gather.
std::array<const RawMaterial*, 2> GetRawMaterials(LiveSkillType type, int tier);

}  // namespace GatheringTables
}  // namespace kelmora
