/*
 * Decodes by copying whole valid runs and putting a replacement between them; encoding is a single
 * pass.
 */
#include "engine/ui/Unicode.h"

#include <iterator>

#include <utf8cpp/utf8.h>

namespace kelmora {

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = U'\uFFFD';
    std::u32string characters;
    for (auto next = text.begin(); next != text.end();) {
        const auto invalid = utf8::find_invalid(next, text.end());
        utf8::unchecked::utf8to32(next, invalid, std::back_inserter(characters));
        if (invalid == text.end()) break;
        characters += kReplacement;
        // Only one byte is skipped, so the bytes 'a', 0xFF, 0xFF, 'b' become four characters, two
        // of them replacements.
        next = invalid + 1;
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

}  // namespace kelmora
