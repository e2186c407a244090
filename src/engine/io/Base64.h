// Base64 with the standard alphabet and padding (RFC 4648). Every stored value passes through it, so it is quick,
// and it refuses malformed text, so a damaged value is noticed rather than half read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelmora::Base64 {

constexpr std::size_t EncodedSize(std::size_t byteCount) {
    return (byteCount + 2) / 3 * 4;
}

std::string Encode(std::string_view bytes);
// `out` needs room for EncodedSize(bytes.size()) characters.
void EncodeInto(std::string_view bytes, char* out);

// None for a length that is no multiple of four, a foreign character, or padding anywhere but at the end.
std::optional<std::string> Decode(std::string_view text);

}  // namespace kelmora::Base64
