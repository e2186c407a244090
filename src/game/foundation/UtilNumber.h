// Rounding, and the division of a range into the quarters by which rolls and qualities are graded.
#pragma once

#include <cmath>
#include <vector>

namespace kelmora::Util {

inline constexpr int kDefaultDigits = 3;
inline constexpr int kQuarters = 4;

// Half to even, in double precision.
inline float Round(float value, int digits = kDefaultDigits) {
    double scale = 1;
    for (int i = 0; i < digits; ++i) scale *= 10;
    return static_cast<float>(std::rint(value * scale) / scale);
}

// step + 1 evenly spaced points from min. Whole steps are cut down, so their last point may fall short of max.
template <class Number>
std::vector<Number> GetSteps(Number min, Number max, int step = kQuarters) {
    const Number width = (max - min) / static_cast<Number>(step);
    std::vector<Number> points(step + 1);
    for (int i = 0; i <= step; ++i) points[i] = min + width * static_cast<Number>(i);
    return points;
}

// 0 below min, then 1 to 4 for the quarter of the range that the value has reached.
int GetQuality(float min, float max, float value);

}  // namespace kelmora::Util
