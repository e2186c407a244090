/*
 * Builds a recipe from a row of ingredients, a crafting level and a material level. The two tables
 * are indexed by enum position, so their rows must keep the order of EquipmentType and ElixirType.
 * For gear the material level is looked up from the crafting level, and for elixirs it is the
 * grade itself.
 */
#include "game/model/Formula.h"

#include <array>
#include <optional>

#include "game/model/RawMaterial.h"

namespace kelmora::FormulaUtil {
namespace {

using enum RawMaterialType;

struct Ingredients {
    RawMaterialType first;
    std::optional<RawMaterialType> second;
};

constexpr std::array<Ingredients, kEnumCount<EquipmentType>> kEquipmentIngredients = {{
    {Metal, Wood},  // Necklace
    {Wood, Fur},    // Ring
    {Fur, Bone},    // Accessory
    {Bone, Metal},  // Shoes
}};

constexpr std::array<Ingredients, kEnumCount<ElixirType>> kElixirIngredients = {{
    {Herbs, {}},        // Exp
    {Horn, {}},         // Attack
    {Stump, {}},        // Defense
    {Mineral, {}},      // Health
    {Conch, {}},        // Speed
    {Horn, Alchemy1},   // Addition
    {Stump, Alchemy2},  // Resist
}};

constexpr int kFirstAmount = 4;
constexpr int kSecondAmount = 2;

// Whole-number division drops the odd level, so levels 2 and 3 both add 2. At level 5 the extra is
// 4, which asks for 8 of the first material and 6 of the second. Without a second ingredient the
// recipe has one entry.
BaseFormula Compose(const Ingredients& ingredients, int level, int materialLevel) {
    const int extra = level / 2 * 2;  // two more of each at every even level
    BaseFormula formula;
    formula.formulaItems.push_back({RawMaterial::IdOf(ingredients.first, materialLevel), kFirstAmount + extra});
    if (ingredients.second) {
        formula.formulaItems.push_back({RawMaterial::IdOf(*ingredients.second, materialLevel), kSecondAmount + extra});
    }
    return formula;
}

}  // namespace

BaseFormula GetFormula(EquipmentType type, int level) {
    return Compose(kEquipmentIngredients.at(EnumIndex(type)), level, GatheringTables::MaterialLevel(level));
}

BaseFormula GetFormula(ElixirType type, int level) {
    return Compose(kElixirIngredients.at(EnumIndex(type)), level, level);
}

}  // namespace kelmora::FormulaUtil
