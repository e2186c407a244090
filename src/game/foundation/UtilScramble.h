// The scrambled form in which JSON is stored and posted: Base64 with one stray character inside and "=" at the end.
// It keeps the curious from editing a save by hand, and is no protection beyond that. Works on any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelmora::Util {

std::string Encode(std::string_view text);

// A text that does not end in "=" was never scrambled and comes back as it is. None for a damaged one.
std::optional<std::string> Decode(std::string_view text);

}  // namespace kelmora::Util
