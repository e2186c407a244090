// Signature Version 4 as the S3 protocol uses it. The storage client signs with it and the server verifies with it.
// A request is signed either in its headers or, as a pre-signed address, in its query.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Url.h"

namespace kelmora {

struct StorageKey {
    std::string id;
    std::string secret;
    std::string securityToken;  // empty for a permanent key
};

namespace SignatureV4 {

// A request as it travels.
struct Request {
    std::string method;
    std::string path;     // percent-encoded
    NamedValues query;    // decoded
    NamedValues headers;  // names in lower case; "host" is one of them
};

// Adds the date, the body's hash, the security token and "authorization" to the headers. Times are Unix seconds.
void SignHeaders(Request& request, std::string_view body, const StorageKey& key, std::string_view region,
                 std::int64_t now);

// Adds to the query what lets anyone make this request for `lifetime` seconds.
void SignQuery(Request& request, const StorageKey& key, std::string_view region, std::int64_t now,
               std::int64_t lifetime);

// Who a request says it is from. Nothing in it is true until Verify says so.
struct Claim {
    std::string keyId;
    std::string securityToken;
    std::string region;
    std::string signedHeaders;
    std::string signature;
    std::int64_t signedAt = 0;
    std::optional<std::int64_t> lifetime;  // of a pre-signed address
};

// None for a request that is unsigned or malformed.
std::optional<Claim> ReadClaim(const Request& request);

// Whether the holder of `secret` signed this very request and body, and the signature is still good at `now`.
bool Verify(const Request& request, std::string_view body, const Claim& claim, std::string_view secret,
            std::int64_t now);

// The same for a request whose body has yet to come, as far as its header can tell: Verify has the last word.
bool VerifyHeader(const Request& request, const Claim& claim, std::string_view secret, std::int64_t now);

}  // namespace SignatureV4
}  // namespace kelmora
