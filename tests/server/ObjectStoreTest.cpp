/*
 * Tests the storage of save files, which players reach with signed requests instead of their login
 * token. A role first fetches temporary credentials from /oss/sts; Put then signs headers and
 * body, while Get signs an address that carries its signature in the query. Both take the key and
 * the owner of the save separately, so a test can sign with one player's key for another player's
 * file. Signatures use the fixture's clock, which lets a test move time and watch addresses and
 * credentials run out.
 */
#include <fstream>

#include "engine/io/SignatureV4.h"
#include "game/model/Sts.h"
#include "server/BackendFixture.h"
#include "server/Router.h"

namespace kelmora::server {
namespace {

using namespace std::string_literals;

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kAddressLifetime = 600;

class ObjectStoreTest : public BackendFixture {
protected:
    static StorageKey KeyOf(const ApiClient& client) {
        const auto sts = DataOf<Sts>(client.Get("/oss/sts"));
        return {sts.AccessKeyId, sts.AccessKeySecret, sts.SecurityToken};
    }

    // The path is made of the owner's area, id and name, so each role has one save and a new
    // upload replaces it.
    static SignatureV4::Request Unsigned(const char* method, const ApiClient& owner) {
        const UserInfo& role = owner.account;
        return {method, fmt::format("/saves/{}/{}_{}.txt", role.area, role.id, role.username), {}, {{"host", "here"}}};
    }

    // The content is part of what is signed, so a body exchanged afterwards no longer matches.
    Request Put(const StorageKey& key, const ApiClient& owner, const std::string& content) const {
        auto request = Unsigned("PUT", owner);
        SignatureV4::SignHeaders(request, content, key, "local", clock.Now());
        return {request.method, request.path, request.headers, content};
    }

    // The signature is in the address itself, which therefore works without further headers until
    // kAddressLifetime has passed.
    Request Get(const StorageKey& key, const ApiClient& owner) const {
        auto request = Unsigned("GET", owner);
        SignatureV4::SignQuery(request, key, "local", clock.Now(), kAddressLifetime);
        return {request.method, request.path + '?' + Url::EncodeQuery(request.query), request.headers};
    }

    Reply Send(const Request& request) { return Answer(backend, request); }

    ApiClient ann = LoggedIn("ann");
    // Must stay below `ann`, as members are initialised in the order of their declaration.
    StorageKey annsKey = KeyOf(ann);
};

TEST_F(ObjectStoreTest, TheLatestSaveComesBackByteForByteToEveryRoleOfTheAccount) {
    EXPECT_EQ(Send(Get(annsKey, ann)).status, Status::NotFound);
    // The suffix `s` keeps the whole literal; a plain C string would end at the zero byte. The
    // byte 0xff is not valid UTF-8, so any treatment as text would show.
    const std::string content = "存档\0\xff"s;
    Send(Put(annsKey, ann, "older"));
    EXPECT_NE(ValueOf(Send(Put(annsKey, ann, content)).headers, "ETag"), "");
    EXPECT_EQ(Send(Get(KeyOf(LoggedIn("ann", "2")), ann)).body, content);
}

TEST_F(ObjectStoreTest, NobodyElseReadsOrWritesASave) {
    Send(Put(annsKey, ann, "mine"));
    const StorageKey bobsKey = KeyOf(LoggedIn("bob"));
    // Signed properly and altered afterwards, so only the signature can give these two away.
    Request otherBody = Put(annsKey, ann, "mine");
    otherBody.body = "swapped";
    Request otherMethod = Get(annsKey, ann);
    otherMethod.method = "PUT";

    const std::map<std::string, Request> attempts{
        {"read with another's key", Get(bobsKey, ann)},
        {"write with another's key", Put(bobsKey, ann, "theirs")},
        {"wrong secret", Put({annsKey.id, bobsKey.secret, annsKey.securityToken}, ann, "theirs")},
        {"borrowed key id", Put({annsKey.id, bobsKey.secret, bobsKey.securityToken}, ann, "theirs")},
        {"changed body", otherBody},
        {"download address used to upload", otherMethod},
        {"unsigned", {"GET", Unsigned("GET", ann).path}},
    };
    for (const auto& [what, request] : attempts) EXPECT_EQ(Send(request).status, Status::Forbidden) << what;
    // Ann's own key still reads the first content, so none of the refused uploads got through.
    EXPECT_EQ(Send(Get(annsKey, ann)).body, "mine");
}

TEST_F(ObjectStoreTest, AddressesAndCredentialsExpire) {
    const Request address = Get(annsKey, ann);
    // One second past the 600 that the address was signed for.
    clock.Set(kStart + kAddressLifetime + 1);
    EXPECT_EQ(Send(address).status, Status::Forbidden);

    // Credentials last four hours: 14399 s after the start they work, at 14400 s they do not. Both
    // uploads are signed at the current time, so only the age of the key can refuse the second.
    clock.Set(kStart + 4 * kHour - 1);
    EXPECT_EQ(Send(Put(annsKey, ann, "in time")).status, Status::Ok);
    clock.Set(kStart + 4 * kHour);
    EXPECT_EQ(Send(Put(annsKey, ann, "late")).status, Status::Forbidden);
}

TEST_F(ObjectStoreTest, TheDataFolderHoldsNoTokenKeyOrOpenId) {
    std::ostringstream stored;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path()))
        stored << std::ifstream(file.path()).rdbuf();
    // The key's id is stored and must be found. Otherwise a search that read the wrong files would
    // pass the checks below without proving anything.
    ASSERT_NE(stored.str().find(annsKey.id), std::string::npos);
    for (const std::string& secret : {ann.account.token, ann.account.openId, annsKey.secret, annsKey.securityToken}) {
        EXPECT_EQ(stored.str().find(secret), std::string::npos);
    }
}

}  // namespace
}  // namespace kelmora::server
