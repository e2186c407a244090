// Web addresses: taking one apart, percent-encoding, and queries (RFC 3986).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelmora {

// Names with their values, in order: the headers of a request, or a query after decoding.
using NamedValues = std::vector<std::pair<std::string, std::string>>;

// The first value under exactly this name, or null.
const std::string* FindValue(const NamedValues& values, std::string_view name);

// An http, https, ws or wss address. Path and query stay encoded, as they are sent.
struct Url {
    std::string scheme;
    std::string host;  // an IPv6 address without its brackets
    std::uint16_t port = 0;
    std::string path;   // empty, or beginning with "/"
    std::string query;  // without the "?"

    // None for another scheme, a missing host, a bad port, a user name, or a blank or control character.
    static std::optional<Url> Parse(std::string_view text);

    bool IsSecure() const;
    bool IsLoopback() const;
    // What the Host header holds: the port is left out when it is the scheme's own.
    std::string Authority() const;
    // What the request line holds: path and query.
    std::string Target() const;
    std::string ToString() const;

    // Leaves only letters, digits and "-._~" as they are. EncodePath also leaves "/".
    static std::string Encode(std::string_view text);
    static std::string EncodePath(std::string_view path);
    // None when a "%" is not followed by two hexadecimal digits. A "+" stays a "+".
    static std::optional<std::string> Decode(std::string_view text);

    static std::string EncodeQuery(const NamedValues& query);
    static std::optional<NamedValues> DecodeQuery(std::string_view query);
};

// The pieces between separators, empty ones included.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);

}  // namespace kelmora
