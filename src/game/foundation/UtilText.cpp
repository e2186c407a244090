/*
 * Turns numbers into the short texts the player reads, and looks up digits, numerals and colours
 * in fixed tables. FormatNum chooses between the percent form, a unit and the plain number, and
 * leaves the digits to NumberText. The table lookups go through at(), so a bad index throws
 * instead of reading past the end.
 */
#include "game/foundation/UtilText.h"

#include <array>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "game/foundation/UtilNumber.h"

namespace kelmora::Util {
namespace {

constexpr int kSignificantDigits = 7;
constexpr float kFirstEightDigitNumber = 1e7f;

struct NumberUnit {
    float size;
    const char* suffix;
};
// Largest first, because FormatNum takes the first unit that the number reaches.
constexpr std::array kUnits = {NumberUnit{1e8f, "亿"}, NumberUnit{1e4f, "万"}};

constexpr std::array kChineseDigits = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr std::array kRomanNumerals = {"I",  "II",  "III",  "IV",  "V",  "VI",  "VII",  "VIII",  "IX",  "X",
                                       "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX", "XX"};
constexpr std::array kElementColors = {"#FFD700", "#228B22", "#00BFFF", "#FF0000", "#8B4513", "#fff"};
constexpr std::array kQualityColors = {"#FAF2E4", "#39BEFF", "#DE65FF", "#EADB6E", "#FF5557"};

}  // namespace

std::string NumberText(float num) {
    // Seven significant digits fit with room to spare: "-1.234567e-38" takes 13 characters.
    std::array<char, 16> text;
    char* const limit = text.data() + text.size();
    // Most of a save's numbers are whole, and those print several times faster as integers.
    if (std::abs(num) < kFirstEightDigitNumber && num == static_cast<float>(static_cast<int>(num))) {
        return {text.data(), std::to_chars(text.data(), limit, static_cast<int>(num)).ptr};
    }
    return {text.data(), std::to_chars(text.data(), limit, num, std::chars_format::general, kSignificantDigits).ptr};
}

std::string FormatNum(float num, bool percentFlag) {
    if (percentFlag) return NumberText(Round(num * 100, 1)) + "%";
    for (const NumberUnit& unit : kUnits) {
        // Flooring in tenths of the unit keeps one decimal: 12,999 / 1,000 is 12.999, floored to
        // 12, which gives "1.2万".
        if (num >= unit.size) return NumberText(std::floor(num / (unit.size / 10)) / 10) + unit.suffix;
    }
    return NumberText(num);
}

std::string GetChineseNum(int num) {
    // A negative number goes to at() as it is and throws; -10 % 10 would be 0 and pass for "零".
    return kChineseDigits.at(num < 0 ? num : num % 10);
}

std::string GetRomanNum(int num) {
    // 4 reads index 3, "IV". 0 wraps round to the largest index, so it throws too.
    return kRomanNumerals.at(static_cast<std::size_t>(num) - 1);
}

std::string GetFiveElementColor(FiveElement element) {
    return kElementColors.at(EnumIndex(element));
}

std::string GetQualityColor(int quality) {
    return kQualityColors.at(quality);
}

std::string Colored(std::string_view text, std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, text);
}

}  // namespace kelmora::Util
