#include "server/ObjectStore.h"

#include <fmt/format.h>

#include "engine/io/SignatureV4.h"
#include "game/model/Sts.h"
#include "server/Secret.h"
#include "server/Wire.h"

namespace kelmora::server {
namespace {

constexpr std::int64_t kKeyLifetime = 4 * 60 * 60;

Reply StorageError(Status status, std::string_view code) {
    return {status,
            {{"Content-Type", "application/xml"}},
            fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?><Error><Code>{}</Code></Error>)", code)};
}

// Checking a signature takes the secret itself, yet it is never stored. It is worked out from the salt, which only
// the database has, and the security token, which only the request has.
std::string KeySecret(std::string_view salt, std::string_view securityToken) {
    return Crypto::Hex(Crypto::HmacSha256(salt, securityToken));
}

// The account whose unexpired credentials signed the request. Without its body, as much is checked as the header
// shows.
std::optional<std::string> SigningAccount(Backend& backend, const Request& request, const std::string* body) {
    const SignatureV4::Request signedPart{request.method, std::string(request.Path()), request.Query(),
                                          request.headers};
    const auto claim = SignatureV4::ReadClaim(signedPart);
    // A pre-signed address is handed to whoever is to read the object, so it reads and does nothing else.
    if (!claim || (claim->lifetime && request.method != "GET")) return std::nullopt;

    const std::int64_t now = backend.clock.Now();
    Rows key = backend.database.Query("SELECT * FROM storage_keys WHERE id = ? AND token_hash = ? AND expires > ?",
                                      {claim->keyId, HashOf(claim->securityToken), now});
    if (!key.Next()) return std::nullopt;
    const std::string secret = KeySecret(key.Text("salt"), claim->securityToken);
    const bool isSigned = body ? SignatureV4::Verify(signedPart, *body, *claim, secret, now)
                               : SignatureV4::VerifyHeader(signedPart, *claim, secret, now);
    if (!isSigned) return std::nullopt;
    return key.Text("account");
}

// The role of the account whose save the path names.
std::optional<int> OwnerOf(Database& database, const std::string& account, std::string_view path) {
    const std::size_t bucketEnd = path.find('/', 1);
    if (bucketEnd == std::string_view::npos) return std::nullopt;
    const auto name = Url::Decode(path.substr(bucketEnd + 1));

    Rows roles = database.Query("SELECT id, area FROM roles WHERE account = ?", {account});
    while (roles.Next()) {
        const int id = roles.Int("id");
        if (name == fmt::format("{}/{}_{}.txt", roles.Int("area"), id, UsernameOf(id))) return id;
    }
    return std::nullopt;
}

// The role whose save the request may reach.
std::optional<int> PermittedRole(Backend& backend, const Request& request, const std::string* body) {
    const auto account = SigningAccount(backend, request, body);
    return account ? OwnerOf(backend.database, *account, request.Path()) : std::nullopt;
}

Reply Denied() {
    return StorageError(Status::Forbidden, "AccessDenied");
}

Reply PutSave(Database& database, int roleId, const std::string& content) {
    database.Run("REPLACE INTO cloud_saves VALUES (?, CAST(? AS BLOB))", {roleId, content});
    return {Status::Ok, {{"ETag", fmt::format("\"{}\"", HashOf(content))}}};
}

Reply GetSave(Database& database, int roleId) {
    Rows save = database.Query("SELECT content FROM cloud_saves WHERE role = ?", {roleId});
    if (!save.Next()) return StorageError(Status::NotFound, "NoSuchKey");
    return {Status::Ok, {{"Content-Type", "application/octet-stream"}}, save.Text("content")};
}

}  // namespace

Reply IssueStorageKey(Backend& backend, const Request&, const Role& caller) {
    const std::int64_t now = backend.clock.Now();
    const std::string salt = NewSecret();
    Sts key;
    key.AccessKeyId = NewSecret();
    key.SecurityToken = NewSecret();
    key.AccessKeySecret = KeySecret(salt, key.SecurityToken);
    key.Expiration = DateOf(now + kKeyLifetime);

    Transaction transaction(backend.database);
    backend.database.Run("DELETE FROM storage_keys WHERE expires <= ?", {now});
    backend.database.Run("INSERT INTO storage_keys VALUES (?, ?, ?, ?, ?)",
                         {key.AccessKeyId, HashOf(key.SecurityToken), salt, caller.account, now + kKeyLifetime});
    transaction.Commit();
    return Success(std::move(key));
}

std::optional<Reply> RefuseUnsignedUpload(Backend& backend, const Request& header) {
    if (PermittedRole(backend, header, nullptr)) return std::nullopt;
    return Denied();
}

Reply ServeObject(Backend& backend, const Request& request) {
    const auto roleId = PermittedRole(backend, request, &request.body);
    if (!roleId) return Denied();

    if (request.method == "PUT") return PutSave(backend.database, *roleId, request.body);
    if (request.method == "GET") return GetSave(backend.database, *roleId);
    return StorageError(Status::MethodNotAllowed, "MethodNotAllowed");
}

}  // namespace kelmora::server
