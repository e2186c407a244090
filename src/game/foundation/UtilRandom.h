// The game's rolls, which draw from GameRandom(), and its ids and keys, which draw from IdRandom() so that making one
// never disturbs a roll.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/foundation/Enums.h"
#include "game/foundation/UtilNumber.h"

namespace kelmora::Util {

// A value in the quarter of [min, max] that `mode` names.
float RandomNum(float min, float max, ValueMode mode = ValueMode::Default, int digits = kDefaultDigits);
float RandomNum(std::pair<float, float> range, ValueMode mode = ValueMode::Default, int digits = kDefaultDigits);
int RandomNum(int min, int max, ValueMode mode = ValueMode::Default);
int RandomNum(std::pair<int, int> range, ValueMode mode = ValueMode::Default);

// Max 5 % of the time, Upper 9.5 %, Lower 25.65 %, and otherwise Min.
ValueMode GetValueMode();

// A chance above 1 always hits, and one below 0 never.
bool IsHit(float hit = 0.5f);

// From 0 to count - 1, evenly; 0 when count is 0.
std::size_t RandomIndex(std::size_t count);

// One of `include` that is not in `excludes`, evenly; the zero value when that leaves none.
template <ListedEnum E>
E RandomValue(const std::vector<E>& excludes = {},
              const std::vector<E>& include = {kEnumValues<E>.begin(), kEnumValues<E>.end()}) {
    std::vector<E> candidates;
    for (E value : include) {
        if (std::ranges::count(excludes, value) + std::ranges::count(candidates, value) == 0) {
            candidates.push_back(value);
        }
    }
    const std::size_t index = RandomIndex(candidates.size());
    return candidates.empty() ? E{} : candidates[index];
}

// "#RRGGBB".
std::string RandomColor();

// Six digits.
int RandomKey();
// Characters of A-Z and 0-9.
std::string RandomID(int idLength = 10);

}  // namespace kelmora::Util
