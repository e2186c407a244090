// Numbers and colours as the player reads them. A number outside its table throws std::out_of_range.
#pragma once

#include <string>
#include <string_view>

#include "game/foundation/Enums.h"

namespace kelmora::Util {

// At most seven significant digits, without trailing zeros: "0.125", "12345.68".
std::string NumberText(float num);

// "9999", "1.2万", "1.2亿" (cut down, never rounded up), or a fraction as "12.3%".
std::string FormatNum(float num, bool percentFlag = false);

// The last decimal digit, "零" to "九".
std::string GetChineseNum(int num);
// 1 to 20.
std::string GetRomanNum(int num);

std::string GetFiveElementColor(FiveElement element);
// 0 to 4.
std::string GetQualityColor(int quality = 0);

// The text inside a rich-text colour tag.
std::string Colored(std::string_view text, std::string_view color);

}  // namespace kelmora::Util
