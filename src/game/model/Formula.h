// The workshop's recipes. They are worked out on request and never stored.
#pragma once

#include <string>
#include <vector>

#include "game/foundation/Enums.h"

namespace kelmora {

struct FormulaItem {
    std::string rawMaterialId;
    int num = 1;

    bool operator==(const FormulaItem&) const = default;
};

struct BaseFormula {
    std::vector<FormulaItem> formulaItems;
};

namespace FormulaUtil {

// For a crafting level of 1 to 8.
BaseFormula GetFormula(EquipmentType type, int level);
// For a grade of 1 to 4.
BaseFormula GetFormula(ElixirType type, int level);

}  // namespace FormulaUtil
}  // namespace kelmora
