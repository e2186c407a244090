/*
 * Takes web addresses and queries apart and puts them together again. Parse cuts views out of the
 * text from the outside in, then ReadAuthority checks the host and port; the scheme table supplies
 * the default port and says whether TLS is used. The query functions split on separators before
 * they decode and encode before they join, so a separator inside a value survives the round trip.
 */
#include "engine/io/Url.h"

#include <algorithm>
#include <array>
#include <charconv>

#include <arpa/inet.h>
#include <fmt/format.h>

namespace kelmora {
namespace {

struct Scheme {
    std::string_view name;
    std::uint16_t port;
    bool secure;
};

constexpr std::array<Scheme, 4> kSchemes{{
    {"http", 80, false},
    {"https", 443, true},
    {"ws", 80, false},
    {"wss", 443, true},
}};

// Matches the exact lower-case name. The pointer leads into a constant table and stays valid.
const Scheme* FindScheme(std::string_view name) {
    const auto* scheme = std::ranges::find(kSchemes, name, &Scheme::name);
    return scheme == kSchemes.end() ? nullptr : scheme;
}

// What stands before the first separator, and what after it.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, std::string_view separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + separator.size())};
}

// Succeeds only when the number fills the whole text: "80a", an empty text and a value too large
// for the type all fail.
template <typename Number>
bool ReadWhole(std::string_view text, Number& number, int base) {
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number, base);
    return error == std::errc() && end == last;
}

bool ReadAuthority(std::string_view authority, Url& url) {
    const std::size_t colon = authority.rfind(':');
    // A closing bracket at the end means that the last colon belongs to an IPv6 address.
    // "[::1]:8080" gives port 8080 and leaves "[::1]", while "[::1]" keeps the scheme's port.
    if (colon != std::string_view::npos && !authority.ends_with(']')) {
        if (!ReadWhole(authority.substr(colon + 1), url.port, 10)) return false;
        authority = authority.substr(0, colon);
    }
    const bool bracketed = authority.starts_with('[') && authority.ends_with(']');
    url.host = bracketed ? authority.substr(1, authority.size() - 2) : authority;
    // A colon left over without brackets is refused, so "a:b:80" fails once its port is cut off.
    // Refusing "@" keeps user names out.
    return !url.host.empty() && url.host.find_first_of(bracketed ? "@[]" : "@[]:") == std::string::npos;
}

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::string PercentEncode(std::string_view text, bool keepSlashes) {
    std::string encoded;
    for (const char c : text) {
        if (IsUnreserved(c) || (keepSlashes && c == '/')) {
            encoded += c;
        } else {
            // The cast keeps bytes above 127 from being formatted as negative numbers: the two
            // UTF-8 bytes of "é" become "%C3%A9".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

}  // namespace

// The pointer leads into the list, so it is good only until the list changes or goes.
const std::string* FindValue(const NamedValues& values, std::string_view name) {
    const auto found = std::ranges::find(values, name, &NamedValues::value_type::first);
    return found == values.end() ? nullptr : &found->second;
}

// The pieces are views into the text, which must outlive them. An empty text gives one empty
// piece.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::optional<Url> Url::Parse(std::string_view text) {
    if (std::ranges::any_of(text, [](unsigned char c) { return c <= ' '; })) return std::nullopt;

    // The fragment goes first, so nothing after "#" can be taken for a scheme, path or query.
    const auto [schemeName, rest] = Cut(Cut(text, "#").first, "://");
    const Scheme* scheme = FindScheme(schemeName);
    if (!scheme) return std::nullopt;

    const auto [location, query] = Cut(rest, "?");
    const std::string_view authority = Cut(location, "/").first;
    Url url{.scheme = std::string(schemeName),
            .port = scheme->port,
            .path = std::string(location.substr(authority.size())),
            .query = std::string(query)};
    if (!ReadAuthority(authority, url)) return std::nullopt;
    return url;
}

bool Url::IsSecure() const {
    const Scheme* known = FindScheme(scheme);
    return known && known->secure;
}

bool Url::IsLoopback() const {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "::1";
}

std::string Url::Authority() const {
    // Puts back the brackets that Parse removed, without which the address and the port would run
    // together: "::1" with port 8080 on http gives "[::1]:8080".
    const std::string name = host.find(':') == std::string::npos ? host : fmt::format("[{}]", host);
    const Scheme* known = FindScheme(scheme);
    return known && known->port == port ? name : fmt::format("{}:{}", name, port);
}

std::string Url::Target() const {
    return fmt::format("{}{}{}", path.empty() ? "/" : path, query.empty() ? "" : "?", query);
}

std::string Url::ToString() const {
    return fmt::format("{}://{}{}", scheme, Authority(), Target());
}

std::string Url::Encode(std::string_view text) {
    return PercentEncode(text, false);
}

std::string Url::EncodePath(std::string_view path) {
    return PercentEncode(path, true);
}

std::optional<std::string> Url::Decode(std::string_view text) {
    std::string decoded;
    for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%')) {
        const std::string_view digits = text.substr(at + 1, 2);
        unsigned char byte = 0;
        // Also catches a "%" at the very end, where fewer than two digits are left.
        if (digits.size() != 2 || !ReadWhole(digits, byte, 16)) return std::nullopt;
        decoded.append(text.substr(0, at)).push_back(static_cast<char>(byte));
        // Goes on behind the escape, so decoded text is not decoded again: "%2541" becomes "%41".
        text.remove_prefix(at + 3);
    }
    return decoded.append(text);
}

std::string Url::EncodeQuery(const NamedValues& query) {
    std::string text;
    for (const auto& [name, value] : query) {
        // The "=" is written even for an empty value, so a query read as "b" is written back as
        // "b=".
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", Encode(name), Encode(value));
    }
    return text;
}

std::optional<NamedValues> Url::DecodeQuery(std::string_view query) {
    NamedValues values;
    for (const std::string_view piece : SplitAt(query, '&')) {
        if (piece.empty()) continue;
        // Only the first "=" separates. "a=1%262&b" gives "a" with "1&2" and "b" with an empty
        // value; "a=b=c" gives "a" with "b=c".
        const auto [encodedName, encodedValue] = Cut(piece, "=");
        auto name = Decode(encodedName);
        auto value = Decode(encodedValue);
        // One bad escape rejects the whole query, not just its piece.
        if (!name || !value) return std::nullopt;
        values.emplace_back(std::move(*name), std::move(*value));
    }
    return values;
}

}  // namespace kelmora
