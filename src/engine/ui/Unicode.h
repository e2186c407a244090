// Conversion between UTF-8 and characters that never fails: what is not valid becomes the replacement character.
#pragma once

#include <string>
#include <string_view>

namespace kelmora {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

constexpr bool IsControlCharacter(char32_t character) {
    return character < U' ' || (character >= 0x7F && character <= 0x9F);
}

}  // namespace kelmora
