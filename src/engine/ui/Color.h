// A colour with straight (not premultiplied) alpha, each channel from 0 to 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kelmora {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Color::Hex(0xD9B56A)
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    // Reads "#rgb", "#rrggbb", "#rrggbbaa" or a name such as "green".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // How bright it looks, from 0 to 1, leaving its alpha aside.
    constexpr float Brightness() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr Color Faded(float opacity) const { return {r, g, b, a * opacity}; }

    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t) {
    const auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace kelmora
