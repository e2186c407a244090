// How the hero screen writes its figures.
#pragma once

#include <fmt/format.h>

#include "game/foundation/UtilText.h"
#include "game/model/Attr.h"

namespace kelmora {

inline constexpr std::string_view kGainColor = "#00A400";

// "3/20", with the 3 in red while it falls short.
inline std::string StockText(int held, int need) {
    return fmt::format("{}/{}", Util::Colored(std::to_string(held), held < need ? "red" : kGainColor), need);
}

// A base attribute in full, and any other as a percentage.
inline std::string AttrText(StateType type, float value) {
    return AttrUtil::IsBaseAttr(type) ? fmt::format("{:.0f}", value) : Util::FormatNum(value, true);
}

}  // namespace kelmora
