/*
 * Turns bytes into text and back, three bytes to four characters, by way of a 24-bit number.
 * Encode sizes the text and leaves the work to EncodeInto; Decode gathers the values of all groups
 * and looks for foreign characters once at the end, rather than branching at each.
 */
#include "engine/io/Base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace kelmora::Base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';

// A foreign character has every bit set, so it shows above the 24 bits of its group.
constexpr std::uint32_t kForeign = 0xFF000000;

constexpr auto kDigitValues = [] {
    std::array<std::uint32_t, 256> values{};
    values.fill(0xFFFFFFFF);
    for (std::uint32_t digit = 0; digit < kAlphabet.size(); ++digit) {
        values[static_cast<unsigned char>(kAlphabet[digit])] = digit;
    }
    return values;
}();

void EncodeGroup(const char* in, char* out) {
    const auto byte = [in](int index) -> std::uint32_t { return static_cast<unsigned char>(in[index]); };
    const std::uint32_t group = byte(0) << 16 | byte(1) << 8 | byte(2);
    out[0] = kAlphabet[group >> 18];
    out[1] = kAlphabet[group >> 12 & 63];
    out[2] = kAlphabet[group >> 6 & 63];
    out[3] = kAlphabet[group & 63];
}

// "TWFu" has the digits 19, 22, 5 and 46, which make 0x4D616E, or "Man". The bytes are written
// even when a digit is foreign, so the caller must check the returned group.
std::uint32_t DecodeGroup(const char* in, char* out) {
    const auto digit = [in](int index) { return kDigitValues[static_cast<unsigned char>(in[index])]; };
    const std::uint32_t group = digit(0) << 18 | digit(1) << 12 | digit(2) << 6 | digit(3);
    out[0] = static_cast<char>(group >> 16);
    out[1] = static_cast<char>(group >> 8);
    out[2] = static_cast<char>(group);
    return group;
}

}  // namespace

std::string Encode(std::string_view bytes) {
    std::string text(EncodedSize(bytes.size()), '\0');
    EncodeInto(bytes, text.data());
    return text;
}

void EncodeInto(std::string_view bytes, char* out) {
    for (; bytes.size() >= 3; bytes.remove_prefix(3), out += 4) EncodeGroup(bytes.data(), out);

    if (!bytes.empty()) {
        std::array<char, 3> last{};
        std::ranges::copy(bytes, last.begin());
        EncodeGroup(last.data(), out);
        // A single byte left over, "M", encodes as "TQAA", and its last two characters become
        // padding: "TQ==".
        std::fill(out + bytes.size() + 1, out + 4, kPadding);
    }
}

std::optional<std::string> Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    if (text.empty()) return std::string();

    std::string bytes(text.size() / 4 * 3, '\0');
    char* out = bytes.data();
    std::uint32_t seen = 0;
    // The last group is kept back, as padding may stand only there; elsewhere '=' counts as
    // foreign.
    for (; text.size() > 4; text.remove_prefix(4), out += 3) seen |= DecodeGroup(text.data(), out);

    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with(kPadding) ? 1 : 0;
    std::array<char, 4> last{};
    last.fill(kAlphabet[0]);
    // Padding is read as 'A', which is worth 0, and the bytes it brings are cut off below: "TQ=="
    // becomes "TQAA" and keeps one byte of three. In "====" two signs remain, so it is refused.
    text.copy(last.data(), last.size() - padding);
    seen |= DecodeGroup(last.data(), out);

    if ((seen & kForeign) != 0) return std::nullopt;
    bytes.erase(bytes.size() - padding);
    return bytes;
}

}  // namespace kelmora::Base64
