/*
 * Turns text into a colour, by hex digits after a '#' or else by an exact match in a table of
 * names; whatever fits neither gives an empty optional.
 */
#include "engine/ui/Color.h"

#include <charconv>

namespace kelmora {
namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

// Lighter than their namesakes on the web, so that they read well on dark panels.
constexpr NamedColor kNamedColors[] = {
    {"white", kWhite},
    {"black", kBlack},
    {"red", Color::Hex(0xFF5557)},
    {"green", Color::Hex(0x4BE05A)},
    {"blue", Color::Hex(0x39BEFF)},
    {"yellow", Color::Hex(0xFFEB04)},
    {"orange", Color::Hex(0xFF9A2E)},
    {"purple", Color::Hex(0xDE65FF)},
    {"grey", Color::Hex(0x9DA5A8)},
    {"gray", Color::Hex(0x9DA5A8)},
};

std::optional<Color> ParseDigits(std::string_view digits) {
    std::uint32_t value = 0;
    const char* const end = digits.data() + digits.size();
    // A stray character stops the parse before the end. A number too large for 32 bits gets past
    // this, but its length matches no case below.
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;

    switch (digits.size()) {
        // Spreads the digits apart, then doubles each: ABC becomes 0xA0B0C, and times 0x11 that is
        // 0xAABBCC.
        case 3: return Color::Hex(((value & 0xF00) << 8 | (value & 0x0F0) << 4 | (value & 0x00F)) * 0x11);
        case 6: return Color::Hex(value);
        case 8: return Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseDigits(text.substr(1));
    for (const auto& [name, color] : kNamedColors) {
        if (name == text) return color;
    }
    return std::nullopt;
}

}  // namespace kelmora
