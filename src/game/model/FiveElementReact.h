// The two cycles of the five elements: healing is stronger along the generating one, damage along the controlling one.
#pragma once

#include <array>

#include "game/foundation/Enums.h"

namespace kelmora::FiveElementReact {

inline constexpr float addition = 0.2f;

// The element that `element` generates.
constexpr FiveElement GetGeneration(FiveElement element) {
    using enum FiveElement;
    return std::array{Shui, Huo, Mu, Tu, Jin, All}[EnumIndex(element)];  // of Jin, Mu, Shui, Huo, Tu, All
}

// The element that `element` restrains.
constexpr FiveElement GetControlling(FiveElement element) {
    using enum FiveElement;
    return std::array{Mu, Tu, Huo, Jin, Shui, All}[EnumIndex(element)];  // of Jin, Mu, Shui, Huo, Tu, All
}

// `All` suits every element.
constexpr bool Suits(FiveElement first, FiveElement second) {
    return first == second || first == FiveElement::All || second == FiveElement::All;
}

constexpr float GetGenerationAddition(FiveElement source, FiveElement target) {
    return Suits(GetGeneration(source), target) ? addition : 0;
}

constexpr float GetControllingAddition(FiveElement source, FiveElement target) {
    return Suits(GetControlling(source), target) ? addition : 0;
}

}  // namespace kelmora::FiveElementReact
