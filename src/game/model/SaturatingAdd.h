// Addition that stops at the ends of its type, so that a huge award never turns a fortune into a debt.
#pragma once

#include <concepts>
#include <limits>

namespace kelmora {

template <std::signed_integral T>
constexpr T SaturatingAdd(T value, T amount) {
    using Limits = std::numeric_limits<T>;
    if (amount > 0 && value > Limits::max() - amount) return Limits::max();
    if (amount < 0 && value < Limits::min() - amount) return Limits::min();
    return value + amount;
}

}  // namespace kelmora
