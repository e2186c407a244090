/*
 * Builds a hero's four base attributes from a table with one row per class. All three entry points
 * share FromRanges and differ only in how they pick a number from a range. The extended attributes
 * stay at zero.
 */
#include "game/model/AttrBuilder.h"

#include "game/foundation/UtilRandom.h"

namespace kelmora::AttrBuilder {
namespace {

using Range = std::pair<int, int>;

// Health, attack, defense and speed.
constexpr Range kRanges[kEnumCount<HeroType>][kBaseAttrCount] = {
    {{1900, 2200}, {110, 140}, {100, 130}, {10, 20}},  // Tank
    {{1700, 2000}, {160, 190}, {60, 90}, {20, 30}},    // Warrior
    {{1600, 1900}, {170, 200}, {50, 80}, {25, 35}},    // Mage
    {{1700, 2000}, {140, 170}, {70, 100}, {20, 30}},   // Support
};

// The columns of kRanges have to keep the order of kBaseAttrMembers, and its rows that of
// HeroType. Choosing the lower ends for a Tank gives 1900, 110, 100 and 10.
Attr FromRanges(HeroType type, const auto& choose) {
    Attr attr;
    for (std::size_t i = 0; i < kBaseAttrCount; ++i) {
        attr[kBaseAttrMembers[i]] = static_cast<float>(choose(kRanges[EnumIndex(type)][i]));
    }
    return attr;
}

}  // namespace

Attr GetAttr(HeroType type, ValueMode mode) {
    return FromRanges(type, [mode](Range range) { return Util::RandomNum(range, mode); });
}

Attr GetMinAttr(HeroType type) {
    return FromRanges(type, [](Range range) { return range.first; });
}

Attr GetMaxAttr(HeroType type) {
    return FromRanges(type, [](Range range) { return range.second; });
}

}  // namespace kelmora::AttrBuilder
