/*
 * Wraps OpenSSL's hashes and random source for strings of raw bytes. The digest and random
 * functions fill a string sized beforehand and throw if the call fails, so the zeros it began with
 * are not handed out as a result.
 */
#include "engine/io/Crypto.h"

#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace kelmora::Crypto {
namespace {

// An empty view may hold a null pointer; OpenSSL gets a real address with a length of 0 instead.
const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace

std::string Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    if (!SHA256(In(bytes), bytes.size(), Out(digest))) throw std::runtime_error("SHA-256 is not available");
    return digest;
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    if (!HMAC(EVP_sha256(), In(key), static_cast<int>(key.size()), In(bytes), bytes.size(), Out(digest), nullptr)) {
        throw std::runtime_error("HMAC-SHA-256 is not available");
    }
    return digest;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Out(bytes), static_cast<int>(count)) != 1) {
        throw std::runtime_error("the secure random source is not available");
    }
    return bytes;
}

std::string Hex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // Unsigned, or a byte from 0x80 up could turn negative and index before the digits. 0xAF gives
    // "af".
    for (const unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

bool SecretsEqual(std::string_view first, std::string_view second) {
    // Lengths come first, as CRYPTO_memcmp reads the same count from both.
    return first.size() == second.size() && CRYPTO_memcmp(In(first), In(second), first.size()) == 0;
}

}  // namespace kelmora::Crypto
