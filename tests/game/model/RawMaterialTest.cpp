/*
 * Checks that the raw materials, the recipes that use them and the live skills that gather them
 * fit together. The catalogue is compared with what the recipes and gathering tables refer to, and
 * a few recipes and descriptions are fixed by value.
 */
#include <set>

#include "game/model/Elixir.h"
#include "game/model/Formula.h"
#include "game/model/LiveSkill.h"
#include "game/model/RawMaterial.h"
#include "support/engine/EngineFixture.h"

namespace kelmora {
namespace {

using FormulaUtil::GetFormula;
using testing::ElementsAre;

using RawMaterialTest = EngineFixture;

TEST_F(RawMaterialTest, TheCatalogueHoldsExactlyWhatIsGatheredOrAskedFor) {
    std::set<std::string> needed;
    // Recipes refer to materials by id text, so a mistyped one would show up as an id that the
    // catalogue lacks.
    const auto need = [&needed](const BaseFormula& formula) {
        for (const FormulaItem& line : formula.formulaItems) needed.insert(line.rawMaterialId);
    };
    for (int level = 1; level <= LiveSkillUtil::kMaxLevel; ++level) {
        for (EquipmentType type : kEnumValues<EquipmentType>) need(GetFormula(type, level));
        for (const GatheringSkill& skill : kGatheringSkills) {
            for (const auto* material : GatheringTables::GetRawMaterials(skill.type, level))
                needed.insert(material->id);
        }
    }
    for (int grade = 1; grade <= Elixir::kMaxLevel; ++grade) {
        for (ElixirType type : kEnumValues<ElixirType>) need(GetFormula(type, grade));
    }
    // Added by themselves, and only at level 1, as part of what the catalogue must hold.
    for (RawMaterialType type : kRareMaterials) needed.insert(RawMaterial::IdOf(type, 1));

    std::set<std::string> ids, names;
    for (const RawMaterial& material : RawMaterialCatalogue::All()) {
        ids.insert(material.id);
        // The insert fails on a name already taken, so two materials may not share one.
        EXPECT_TRUE(names.insert(material.name).second) << material.name;
    }
    // Works both ways: a material that is asked for but missing fails, and so does one that
    // nothing needs.
    EXPECT_EQ(ids, needed);
}

TEST_F(RawMaterialTest, RecipesAskForMoreAndBetterAsTheLevelRises) {
    // Two equipment levels share a material level: 3 uses level 2 and 8 uses level 4. Elixirs use
    // the material level of their own grade, and the first grade may need just one material.
    EXPECT_THAT(GetFormula(EquipmentType::Ring, 3).formulaItems,
                ElementsAre(FormulaItem{"RawMaterial_Wood_2", 6}, FormulaItem{"RawMaterial_Fur_2", 4}));
    EXPECT_THAT(GetFormula(EquipmentType::Shoes, 8).formulaItems,
                ElementsAre(FormulaItem{"RawMaterial_Bone_4", 12}, FormulaItem{"RawMaterial_Metal_4", 10}));
    EXPECT_THAT(GetFormula(ElixirType::Addition, 2).formulaItems,
                ElementsAre(FormulaItem{"RawMaterial_Horn_2", 6}, FormulaItem{"RawMaterial_Alchemy1_2", 4}));
    EXPECT_THAT(GetFormula(ElixirType::Health, 1).formulaItems, ElementsAre(FormulaItem{"RawMaterial_Mineral_1", 4}));
}

TEST_F(RawMaterialTest, ADescriptionNamesTheUseAndTheSkillThatGathersIt) {
    // Mining at level 4 yields materials of level 2, metal first, and the texts give the use for
    // that level.
    const auto [metal, mineral] = GatheringTables::GetRawMaterials(LiveSkillType::Mining, 4);
    EXPECT_EQ(metal->GetDesc(), "2级炼器材料\n用于锻造61至120级装备\n可通过<color=green>挖矿</color>获得");
    EXPECT_EQ(mineral->GetDesc(),
              "2级炼丹材料\n用于炼制2品丹药\n可通过<color=green><color=green>挖矿</color></color>获得");
}

}  // namespace
}  // namespace kelmora
