/*
 * Signs requests with AWS Signature Version 4 for S3, and checks such signatures. A Claim
 * describes one signature: the signers build it from the request and the key, and ReadClaim takes
 * it from a received request. Both sides then pass it to the same Signature function, so they
 * agree on the signed text. A claim with a lifetime belongs to the query form, which leaves the
 * body unsigned; one without belongs to the header form. A receiver calls ReadClaim first, as it
 * yields the key id, and then verifies with that key's secret.
 */
#include "engine/io/SignatureV4.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/io/Crypto.h"

namespace kelmora::SignatureV4 {
namespace {

constexpr std::string_view kAlgorithm = "AWS4-HMAC-SHA256";
constexpr std::string_view kService = "s3";
constexpr std::string_view kScopeEnd = "aws4_request";
// Takes the place of the body's hash in the query form.
constexpr std::string_view kUnsignedBody = "UNSIGNED-PAYLOAD";

// The protocol signs header names in lower case, and nothing below converts them.
constexpr std::string_view kAuthorizationHeader = "authorization";
constexpr std::string_view kDateHeader = "x-amz-date";
constexpr std::string_view kBodyHashHeader = "x-amz-content-sha256";
constexpr std::string_view kTokenHeader = "x-amz-security-token";

constexpr std::string_view kAlgorithmField = "X-Amz-Algorithm";
constexpr std::string_view kCredentialField = "X-Amz-Credential";
constexpr std::string_view kDateField = "X-Amz-Date";
constexpr std::string_view kLifetimeField = "X-Amz-Expires";
constexpr std::string_view kTokenField = "X-Amz-Security-Token";
constexpr std::string_view kHeadersField = "X-Amz-SignedHeaders";
constexpr std::string_view kSignatureField = "X-Amz-Signature";

// The protocol's own limits.
constexpr std::int64_t kMaxClockSkew = 15 * 60;
constexpr std::int64_t kMaxLifetime = 7 * 24 * 60 * 60;

// A missing name gives an empty text, so an absent algorithm, credential or date fails the
// readers' checks just as a wrong one does.
std::string ValueOf(const NamedValues& values, std::string_view name) {
    const std::string* value = FindValue(values, name);
    return value ? *value : std::string();
}

std::string HexHash(std::string_view bytes) {
    return Crypto::Hex(Crypto::Sha256(bytes));
}

// Always in UTC: time 0 gives 19700101T000000Z.
std::string Timestamp(std::int64_t time) {
    return fmt::format("{:%Y%m%dT%H%M%SZ}", fmt::gmtime(static_cast<std::time_t>(time)));
}

std::optional<std::int64_t> ReadTimestamp(const std::string& text) {
    std::tm parts{};
    const char* end = strptime(text.c_str(), "%Y%m%dT%H%M%SZ", &parts);
    // Text left over after the Z is refused as well.
    if (!end || *end != '\0') return std::nullopt;
    // Reads the parts as UTC; mktime would shift them by the local time zone.
    return timegm(&parts);
}

// For time 0 and us-east-1 this is 19700101/us-east-1/s3/aws4_request. The day comes from the
// signing time, so the two cannot disagree.
std::string Scope(const Claim& claim) {
    const std::string timestamp = Timestamp(claim.signedAt);
    return fmt::format("{}/{}/{}/{}", SplitAt(timestamp, 'T').front(), claim.region, kService, kScopeEnd);
}

std::string Credential(const Claim& claim) {
    return fmt::format("{}/{}", claim.keyId, Scope(claim));
}

std::string CanonicalQuery(const NamedValues& query) {
    NamedValues encoded;
    for (const auto& [name, value] : query) {
        // A signature cannot cover itself, and a received query already contains it.
        if (name != kSignatureField) encoded.emplace_back(Url::Encode(name), Url::Encode(value));
    }
    // Sorted after encoding, as the protocol orders the encoded names and then the values. The
    // query b=2, a=1 becomes a=1&b=2, whatever order it arrived in.
    std::ranges::sort(encoded);

    std::string text;
    for (const auto& [name, value] : encoded) text += fmt::format("{}{}={}", text.empty() ? "" : "&", name, value);
    return text;
}

// Each header line ends with its own line break, and the format adds one more, which gives the
// empty line that the protocol wants after the headers. Only the headers that the claim names are
// covered.
std::string CanonicalRequest(const Request& request, const Claim& claim) {
    std::string headers;
    for (const std::string_view name : SplitAt(claim.signedHeaders, ';')) {
        headers += fmt::format("{}:{}\n", name, ValueOf(request.headers, name));
    }
    // The header form takes the hash that the request states; whether it fits the body is for
    // Verify to decide.
    const std::string bodyHash =
        claim.lifetime ? std::string(kUnsignedBody) : ValueOf(request.headers, kBodyHashHeader);
    return fmt::format("{}\n{}\n{}\n{}\n{}\n{}", request.method, request.path, CanonicalQuery(request.query), headers,
                       claim.signedHeaders, bodyHash);
}

std::string Signature(const Request& request, const Claim& claim, std::string_view secret) {
    const std::string scope = Scope(claim);
    std::string key = fmt::format("AWS4{}", secret);
    // Each result is the key for the next step: day, region, service and end word in turn. The
    // final key therefore serves one day, region and service only.
    for (const std::string_view step : SplitAt(scope, '/')) key = Crypto::HmacSha256(key, step);

    const std::string toSign = fmt::format("{}\n{}\n{}\n{}", kAlgorithm, Timestamp(claim.signedAt), scope,
                                           HexHash(CanonicalRequest(request, claim)));
    return Crypto::Hex(Crypto::HmacSha256(key, toSign));
}

// Names every header that the request has at this moment, so those to be signed must be added
// before. Sorted and joined, they read like host;x-amz-content-sha256;x-amz-date.
Claim ClaimFor(const Request& request, const StorageKey& key, std::string_view region, std::int64_t now) {
    std::vector<std::string_view> names;
    for (const auto& header : request.headers) names.emplace_back(header.first);
    std::ranges::sort(names);
    return {.keyId = key.id,
            .region = std::string(region),
            .signedHeaders = fmt::format("{}", fmt::join(names, ";")),
            .signedAt = now};
}

std::optional<Claim> WithCredential(Claim claim, std::string_view credential, const std::string& timestamp) {
    const auto steps = SplitAt(credential, '/');
    const auto signedAt = ReadTimestamp(timestamp);
    if (steps.size() < 3 || !signedAt) return std::nullopt;

    claim.keyId = steps[0];
    claim.region = steps[2];
    claim.signedAt = *signedAt;
    // Building the credential anew checks the parts not read above: the day, the service, the end
    // word and the number of steps. With the timestamp 19700101T000000Z, a credential for 19700102
    // comes out different and is refused.
    if (Credential(claim) != credential) return std::nullopt;
    return claim;
}

std::optional<Claim> ReadHeaderClaim(const NamedValues& headers, std::string_view authorization) {
    if (!authorization.starts_with(kAlgorithm)) return std::nullopt;

    NamedValues fields;
    // Fields may follow the comma with or without spaces, and the first one follows the
    // algorithm's name after a space.
    for (std::string_view field : SplitAt(authorization.substr(kAlgorithm.size()), ',')) {
        while (field.starts_with(' ')) field.remove_prefix(1);
        const std::size_t equals = field.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        fields.emplace_back(field.substr(0, equals), field.substr(equals + 1));
    }
    // The lifetime stays unset, which marks the header form from here on.
    Claim claim{.securityToken = ValueOf(headers, kTokenHeader),
                .signedHeaders = ValueOf(fields, "SignedHeaders"),
                .signature = ValueOf(fields, "Signature")};
    return WithCredential(std::move(claim), ValueOf(fields, "Credential"), ValueOf(headers, kDateHeader));
}

std::optional<Claim> ReadQueryClaim(const NamedValues& query) {
    if (ValueOf(query, kAlgorithmField) != kAlgorithm) return std::nullopt;

    const std::string lifetimeText = ValueOf(query, kLifetimeField);
    // Stays 0 when the text is empty, no number or too large for the type, and the check below
    // then refuses it. The largest lifetime accepted is 604800 seconds.
    std::int64_t lifetime = 0;
    std::from_chars(lifetimeText.data(), lifetimeText.data() + lifetimeText.size(), lifetime);
    if (lifetime <= 0 || lifetime > kMaxLifetime) return std::nullopt;

    Claim claim{.securityToken = ValueOf(query, kTokenField),
                .signedHeaders = ValueOf(query, kHeadersField),
                .signature = ValueOf(query, kSignatureField),
                .lifetime = lifetime};
    return WithCredential(std::move(claim), ValueOf(query, kCredentialField), ValueOf(query, kDateField));
}

}  // namespace

// The caller adds the host and its other headers first. Date, body hash and token go in before the
// claim is made, so that they are signed; the authorization header follows, as it carries the
// result.
void SignHeaders(Request& request, std::string_view body, const StorageKey& key, std::string_view region,
                 std::int64_t now) {
    request.headers.emplace_back(kDateHeader, Timestamp(now));
    request.headers.emplace_back(kBodyHashHeader, HexHash(body));
    if (!key.securityToken.empty()) request.headers.emplace_back(kTokenHeader, key.securityToken);

    const Claim claim = ClaimFor(request, key, region, now);
    request.headers.emplace_back(kAuthorizationHeader, fmt::format("{} Credential={},SignedHeaders={},Signature={}",
                                                                   kAlgorithm, Credential(claim), claim.signedHeaders,
                                                                   Signature(request, claim, key.secret)));
}

void SignQuery(Request& request, const StorageKey& key, std::string_view region, std::int64_t now,
               std::int64_t lifetime) {
    Claim claim = ClaimFor(request, key, region, now);
    // Must be set before Signature runs, since it selects the unsigned body.
    claim.lifetime = lifetime;

    request.query.emplace_back(kAlgorithmField, kAlgorithm);
    request.query.emplace_back(kCredentialField, Credential(claim));
    request.query.emplace_back(kDateField, Timestamp(now));
    request.query.emplace_back(kLifetimeField, std::to_string(lifetime));
    if (!key.securityToken.empty()) request.query.emplace_back(kTokenField, key.securityToken);
    request.query.emplace_back(kHeadersField, claim.signedHeaders);
    // Comes last because the signature covers all the query fields added above.
    request.query.emplace_back(kSignatureField, Signature(request, claim, key.secret));
}

// An authorization header takes precedence over the query. The claim is only what the request says
// of itself; nothing is proven until it is verified.
std::optional<Claim> ReadClaim(const Request& request) {
    const std::string* authorization = FindValue(request.headers, kAuthorizationHeader);
    return authorization ? ReadHeaderClaim(request.headers, *authorization) : ReadQueryClaim(request.query);
}

bool Verify(const Request& request, std::string_view body, const Claim& claim, std::string_view secret,
            std::int64_t now) {
    // In the header form the body must match the stated hash, which the signature covers in turn.
    // In the query form no hash is signed, so only an empty body is accepted.
    const bool bodyMatches = claim.lifetime ? body.empty() : ValueOf(request.headers, kBodyHashHeader) == HexHash(body);
    return bodyMatches && VerifyHeader(request, claim, secret, now);
}

// Leaves the body out, so a caller that relies on the body needs Verify.
bool VerifyHeader(const Request& request, const Claim& claim, std::string_view secret, std::int64_t now) {
    const bool inTime =
        now >= claim.signedAt - kMaxClockSkew && now <= claim.signedAt + claim.lifetime.value_or(kMaxClockSkew);
    return inTime && Crypto::SecretsEqual(claim.signature, Signature(request, claim, secret));
}

}  // namespace kelmora::SignatureV4
