/*
 * Checks the rules that hold across the backend's routes: which need a token, how bad input is
 * refused and what a failed write leaves behind. Requests go straight to the fixture's backend. A
 * refusal must carry its status twice, as the reply's status and as the code in the JSON envelope,
 * along with a message, and ExpectFailure checks all three. Where nothing may change, the tests
 * compare the database or the ranking before and after.
 */
#include "engine/core/Log.h"
#include "engine/core/Version.h"
#include "game/model/AppInfo.h"
#include "server/BackendFixture.h"
#include "server/Router.h"

namespace kelmora::server {
namespace {

using RouterTest = BackendFixture;

void ExpectFailure(const Reply& reply, Status status) {
    EXPECT_EQ(reply.status, status);
    const auto envelope = FromJson<ResData<>>(reply.body);
    EXPECT_EQ(envelope.code, static_cast<int>(status));
    EXPECT_NE(envelope.msg.value_or(""), "");
}

TEST_F(RouterTest, TimeAndVersionNeedNoToken) {
    EXPECT_EQ(Device("ann").Get("/public/now").body, R"({"type":0,"code":0,"msg":null,"data":1767784000})");
    EXPECT_EQ(DataOf<AppInfo>(Device("ann").Get("/appInfo/last")).versionName, kVersion);

    // A second backend, as the options are given when it is built. Without them the newest version
    // is the program's own, as checked above.
    Backend updated({.newestVersion = "2.0.0", .forceUpdate = true}, clock);
    const auto newest = DataOf<AppInfo>(ApiClient(Directly(updated), "ann").Get("/appInfo/last"));
    EXPECT_EQ(newest.versionName, "2.0.0");
    EXPECT_TRUE(newest.forceFlag);
}

TEST_F(RouterTest, EverythingElseNeedsOne) {
    // Has an account but has not logged in, so the requests go out without a valid token.
    const ApiClient stranger = Device("ann");
    for (const char* path :
         {"/user/getLinkUserList", "/oss/sts", "/email/list", "/userBattleArray/listTopByPower",
          "/userBattleArray/getDetail?userId=1", "/userBattleArray/listTopByIntegral", "/userBattleArray/record"}) {
        SCOPED_TRACE(path);
        ExpectFailure(stranger.Get(path), Status::Unauthorized);
    }
    for (const char* path : {"/user/updateById", "/user/pushUserData", "/giftCode/convert", "/userBattleArray/sync",
                             "/userBattleArray/battle"}) {
        SCOPED_TRACE(path);
        ExpectFailure(stranger.Post(path, stranger.account), Status::Unauthorized);
    }
}

TEST_F(RouterTest, BadInputIsRefusedAndChangesNothing) {
    const ApiClient ann = LoggedIn("ann");
    // Bob has not logged in, so a login wrongly let through would have to create him and would
    // show up in the count of changes.
    const std::string newcomer = ToJson(Device("bob").account);
    const std::string longName = ToJson(UserInfo{.nickName = std::string(1000, 'x'), .openId = "long"});
    // Areas 0 and 32 lie outside the accepted range, "1x" has trailing text and %zz is no valid
    // escape. The last userId is beyond 32 bits.
    std::vector<Request> requests{
        ann.MakePost("/user/login?code=&area=0", newcomer),
        ann.MakePost("/user/login?code=&area=32", newcomer),
        ann.MakePost("/user/login?code=&area=1x", newcomer),
        ann.MakePost("/user/login?code=%zz", newcomer),
        ann.MakePost("/user/login?code=", longName),
        ann.MakePost("/user/updateById", longName),
        ann.MakeGet("/userBattleArray/getDetail"),
        ann.MakeGet("/userBattleArray/getDetail?userId=99999999999"),
    };
    for (const char* path :
         {"/user/login?code=", "/user/updateById", "/userBattleArray/sync", "/userBattleArray/battle"}) {
        // In turn: empty, null, an object without its fields, the wrong kind of value, cut-off
        // JSON and a byte that is not UTF-8.
        for (const char* json : {"", "null", "{}", "[1]", "{\"id\":", "\xff"})
            requests.push_back(ann.MakePost(path, json));
        // Ten thousand open brackets test that deep nesting is refused like any other bad body.
        requests.push_back(ann.MakePost(path, std::string(10'000, '[')));
        // Built by hand, since MakePost would prepare the body itself. The headers of a GET supply
        // Ann's token, so the refusal is about the body.
        requests.push_back({"POST", fmt::format("/ips{}", path), ann.MakeGet("").headers, "not base64="});
    }

    const auto changes = [this] {
        // SQLite counts the rows that this connection has inserted, updated or deleted since it
        // was opened. The query has to use the backend's own connection, as changes made through
        // another would not be counted.
        Rows row = backend.database.Query("SELECT total_changes() AS count");
        return row.Next() ? row.Int("count") : -1;
    };
    // Taken after Ann's login, which may write rows of its own.
    const int changesBefore = changes();
    for (const Request& request : requests) {
        SCOPED_TRACE(request.target + ' ' + request.body.substr(0, 40));
        ExpectFailure(Answer(backend, request), Status::BadRequest);
    }
    // The path exists for POST only, and the wrong method is answered like an unknown path.
    ExpectFailure(ann.Get("/user/login"), Status::NotFound);
    ExpectFailure(ann.Get("/nowhere"), Status::NotFound);
    EXPECT_EQ(changes(), changesBefore);
}

TEST_F(RouterTest, AFailedWriteRollsBackAndIsLoggedWithoutSecrets) {
    const ApiClient ann = Ranked("ann", 100);
    // Makes the next publish fail at this table, while the ranking can still be read.
    backend.database.Run("DROP TABLE formations");
    const LogCapture log;
    ExpectFailure(ann.Post("/userBattleArray/sync?secret", TeamOfPower(200)), Status::InternalError);

    // The power is still 100, so nothing of the failed publish remains.
    EXPECT_EQ(DataOf<Teams>(ann.Get("/userBattleArray/listTopByPower")).at(0).power, 100);
    // The only line names the path without its query, so "secret" stays out of the log.
    EXPECT_THAT(log.Lines(), testing::ElementsAre("server: /ips/userBattleArray/sync: no such table: formations"));
}

}  // namespace
}  // namespace kelmora::server
