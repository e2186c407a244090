/*
 * Describes raw materials and ties them to the skills that gather them. An id is derived from type
 * and level, and the catalogue is searched by that same id. GetRawMaterials goes from a skill and
 * tier through kGatheringSkills and MaterialLevel to two catalogue records, while GetLiveSkillName
 * searches the same table backwards from the material. The catalogue stays loaded after its first
 * use, so the references and pointers handed out remain valid.
 */
#include "game/model/RawMaterial.h"

#include <algorithm>
#include <stdexcept>

#include "game/foundation/UtilText.h"
#include "game/model/DataAsset.h"
#include "game/model/LiveSkill.h"

namespace kelmora {
namespace {

constexpr std::string_view kCatalogueResource = "Data/RawMaterialData";
constexpr int kEquipmentLevelsPerMaterialLevel = 60;

// In the order of FiveElement.
constexpr std::array<LiveSkillType, kEnumCount<FiveElement>> kFavouredSkills = {
    LiveSkillType::Mining,  LiveSkillType::Woodcutting, LiveSkillType::Fishing,
    LiveSkillType::Hunting, LiveSkillType::Herbalism,   LiveSkillType::Mining,
};

}  // namespace

KELMORA_REGISTER(RawMaterial);

std::string RawMaterial::IdOf(RawMaterialType kind, int grade) {
    return fmt::format("{}_{}_{}", kClass.name, EnumName(kind), grade);
}

std::string RawMaterial::GetDesc() const {
    switch (type) {
        case RawMaterialType::Metal:
        case RawMaterialType::Fur:
        case RawMaterialType::Wood:
        case RawMaterialType::Bone:
            // Level 2 gives 60 * 1 + 1 = 61 up to 120, and level 4 ends at 240.
            return fmt::format("{}级炼器材料\n用于锻造{}至{}级装备\n可通过{}获得", level,
                               kEquipmentLevelsPerMaterialLevel * (level - 1) + 1,
                               kEquipmentLevelsPerMaterialLevel * level, GetLiveSkillName());
        case RawMaterialType::CraftingGold:
        case RawMaterialType::CraftingRed:
            return "炼器辅料\n用于提升炼器品质\n通过<color=green>资源区</color>作业概率获得";
        case RawMaterialType::Alchemy1:
        case RawMaterialType::Alchemy2: return "炼丹材料\n<color=green>哨塔玩法、门派委托</color>有概率获得";
        default:
            return fmt::format("{0}级炼丹材料\n用于炼制{0}品丹药\n可通过<color=green>{1}</color>获得", level,
                               GetLiveSkillName());
    }
}

std::string RawMaterial::GetLiveSkillName() const {
    // A type that no skill lists yields an empty name rather than an error.
    const auto source = std::ranges::find_if(kGatheringSkills, [this](const GatheringSkill& skill) {
        return skill.mainMaterial == type || skill.subMaterial == type;
    });
    return Util::Colored(source == kGatheringSkills.end() ? "" : EnumUtil::GetName(source->type), "green");
}

void RawMaterial::AfterRead() {
    InventoryItemDetail::AfterRead();
    // Has to come before SetId, which builds the level into the id: a stored level of 7 becomes 4,
    // and the id is then made with 4.
    level = std::clamp(level, 1, kMaxLevel);
    SetId();
}

namespace RawMaterialCatalogue {

const std::vector<RawMaterial>& All() {
    // A local static is initialised once, even if several threads arrive together, and later calls
    // return the same list.
    static const auto kMaterials = LoadDataAsset<std::vector<RawMaterial>>(kCatalogueResource);
    return kMaterials;
}

const RawMaterial& Get(RawMaterialType type, int level) {
    return Get(RawMaterial::IdOf(type, level));
}

const RawMaterial& Get(std::string_view id) {
    const auto found = std::ranges::find(All(), id, &RawMaterial::id);
    if (found == All().end()) throw std::out_of_range(fmt::format("{} lacks {}", kCatalogueResource, id));
    return *found;
}

}  // namespace RawMaterialCatalogue

namespace GatheringTables {

bool IsGatheringSkill(LiveSkillType type) {
    return std::ranges::count(kGatheringSkills, type, &GatheringSkill::type) > 0;
}

LiveSkillType FavouredSkill(FiveElement element) {
    // The table is read by position, so it has to follow any reordering of FiveElement; at()
    // throws for an index beyond it.
    return kFavouredSkills.at(EnumIndex(element));
}

std::array<const RawMaterial*, 2> GetRawMaterials(LiveSkillType type, int tier) {
    const auto skill = std::ranges::find(kGatheringSkills, type, &GatheringSkill::type);
    if (skill == kGatheringSkills.end()) throw std::out_of_range(fmt::format("{} gathers nothing", EnumName(type)));

    // Tiers 1 and 2 give level 1, tier 5 gives 3, and tier 8 gives 4, which is
    // RawMaterial::kMaxLevel.
    const int level = MaterialLevel(std::clamp(tier, 1, LiveSkillUtil::kMaxLevel));
    // Herbalism lists Herbs in both columns, so its two pointers lead to the same record.
    return {&RawMaterialCatalogue::Get(skill->mainMaterial, level),
            &RawMaterialCatalogue::Get(skill->subMaterial, level)};
}

}  // namespace GatheringTables
}  // namespace kelmora
