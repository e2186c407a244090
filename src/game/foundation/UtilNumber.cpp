#include "game/foundation/UtilNumber.h"

#include <algorithm>

namespace kelmora::Util {

int GetQuality(float min, float max, float value) {
    const auto reached = std::ranges::count_if(GetSteps(min, max), [value](float point) { return point <= value; });
    return std::min(static_cast<int>(reached), kQuarters);
}

}  // namespace kelmora::Util
