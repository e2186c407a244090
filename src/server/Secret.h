// Tokens and keys: how they are drawn, and what is stored in their place.
#pragma once

#include "engine/io/Crypto.h"

namespace kelmora::server {

inline std::string NewSecret() {
    constexpr std::size_t kBytes = 24;
    return Crypto::Hex(Crypto::RandomBytes(kBytes));
}

// A plain hash is enough, since these secrets are random and too long to guess.
inline std::string HashOf(std::string_view secret) {
    return Crypto::Hex(Crypto::Sha256(secret));
}

}  // namespace kelmora::server
