// Hashes and secrets. Digests are raw bytes in a string; Hex makes them printable.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelmora::Crypto {

std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

// From the system's secure source, which no seed reaches: for tokens and keys, never for game rolls.
std::string RandomBytes(std::size_t count);

// Two lower-case digits a byte.
std::string Hex(std::string_view bytes);

// Takes the same time wherever the two differ.
bool SecretsEqual(std::string_view first, std::string_view second);

}  // namespace kelmora::Crypto
