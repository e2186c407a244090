#include "game/foundation/UtilRandom.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Random.h"

namespace kelmora::Util {
namespace {

struct QuarterChance {
    ValueMode mode;
    float chance;
};
// Rolled for one after the other, each with a draw of its own.
constexpr std::array kQuarterChances = {
    QuarterChance{ValueMode::Max, 0.05f},
    QuarterChance{ValueMode::Upper, 0.1f},
    QuarterChance{ValueMode::Lower, 0.3f},
};

constexpr int kLowestKey = 100'000;
constexpr int kKeyLimit = 1'000'000;
constexpr std::string_view kIdSymbols = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

}  // namespace

float RandomNum(float min, float max, ValueMode mode, int digits) {
    if (!IsEnumMember(mode)) return Round(GameRandom().Range(min, max), digits);
    const std::size_t quarter = EnumIndex(mode == ValueMode::Default ? GetValueMode() : mode);
    const std::vector<float> points = GetSteps(min, max);
    return Round(GameRandom().Range(points[quarter], points[quarter + 1]), digits);
}

float RandomNum(std::pair<float, float> range, ValueMode mode, int digits) {
    return RandomNum(range.first, range.second, mode, digits);
}

int RandomNum(int min, int max, ValueMode mode) {
    return static_cast<int>(RandomNum(static_cast<float>(min), static_cast<float>(max), mode, 0));
}

int RandomNum(std::pair<int, int> range, ValueMode mode) {
    return RandomNum(range.first, range.second, mode);
}

ValueMode GetValueMode() {
    for (const QuarterChance& quarter : kQuarterChances) {
        if (IsHit(quarter.chance)) return quarter.mode;
    }
    return ValueMode::Min;
}

bool IsHit(float hit) {
    return GameRandom().Value() <= hit;
}

std::size_t RandomIndex(std::size_t count) {
    return GameRandom().Range(0, static_cast<int>(count));
}

std::string RandomColor() {
    std::string color = "#";
    for (int channel = 0; channel < 3; ++channel) {
        color += fmt::format("{:02X}", std::lround(GameRandom().Value() * 255));
    }
    return color;
}

int RandomKey() {
    return IdRandom().Range(kLowestKey, kKeyLimit);
}

std::string RandomID(int idLength) {
    Random& random = IdRandom();
    std::string id(idLength, ' ');
    for (char& symbol : id) symbol = random.Pick(kIdSymbols);
    return id;
}

}  // namespace kelmora::Util
