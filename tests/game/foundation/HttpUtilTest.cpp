/*
 * Sends requests to a fake server and records the callbacks and toasts they cause as lines of
 * text, in the order heard. The tests cover how a reply is sorted into success or failure, which
 * headers and body go out, what a rejected token does and what happens when the asking component
 * is destroyed. Answers arrive only when the engine steps. A last test reads the server settings
 * from a file.
 */
#include "engine/io/Files.h"
#include "game/foundation/HttpUtil.h"
#include "support/engine/TemporaryFolder.h"
#include "support/game/FakeServer.h"
#include "support/game/StoreFixture.h"

namespace kelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Lines = std::vector<std::string>;

struct Caller final : Component {};

class HttpUtilTest : public StoreFixture {
protected:
    // The members declared further down are already built when this body runs, so the caller can
    // subscribe here.
    HttpUtilTest() {
        HttpUtil::ToastEvent().Subscribe(caller, [this](const std::string& text) { heard.push_back("toast " + text); });
    }

    void Ask(Component& owner, std::string_view url = "/public/now", FailureToast toast = FailureToast::Show) {
        HttpUtil::Get<std::optional<int>>(
            owner, url, [this](auto number) { heard.push_back("success " + ToJson(number)); },
            [this](const HttpFailure& failure) {
                heard.push_back(fmt::format("fail {} [{}]", failure.status, failure.text));
            },
            toast);
    }

    // Serves one reply, asks and returns what was heard. The check before Step insists that no
    // callback runs inside the call itself. Emptying the list at the end lets one test call this
    // many times.
    Lines Outcome(int status, std::string body, FailureToast toast = FailureToast::Show) {
        network.Serve("/public/now", status, std::move(body));
        Ask(caller, "/public/now", toast);
        EXPECT_THAT(heard, IsEmpty()) << "an answer came inside the call";
        Step(2);
        return std::exchange(heard, {});
    }

    FakeNetwork& network = InstallFakeServer(engine);
    Caller& caller = Spawn<Caller>();
    Lines heard;
};

TEST_F(HttpUtilTest, EveryReplyEndsInExactlyOneCallback) {
    // The HTTP status decides, not the code in the body: a 200 whose code is 500 is still a
    // success. A null inside the envelope is a valid answer, but a body that is just null is a
    // failure. On an error status the message becomes the failure text and the toast, an envelope
    // without a message falls back to the status, and an empty message or body gives no toast.
    const std::vector<std::tuple<int, std::string, Lines>> cases{
        {200, R"({"type":0,"code":0,"msg":null,"data":7})", {"success 7"}},
        {200, R"({"code":500,"msg":"坏了","data":7})", {"success 7"}},
        {200, R"({"code":401,"data":null})", {"success null"}},
        {200, "", {"fail 200 []"}},
        {200, "null", {"fail 200 []"}},
        {200, "<html>Sign in to this network</html>", {"fail 200 []"}},
        {200, R"({"data":["of another shape"]})", {"fail 200 []"}},
        {400, R"({"code":400,"msg":"兑换码无效","data":["anything"]})", {"fail 400 [兑换码无效]", "toast 兑换码无效"}},
        {400, R"({"code":400,"msg":""})", {"fail 400 []"}},
        {503, R"({"code":503})", {"fail 503 [HTTP 503]", "toast HTTP 503"}},
        {500, "", {"fail 500 []"}},
        {0, "", {"fail 0 []"}},
    };
    for (const auto& [status, body, expected] : cases) EXPECT_EQ(Outcome(status, body), expected) << body;

    EXPECT_THAT(Outcome(404, R"({"msg":"没有"})", FailureToast::Suppress), ElementsAre("fail 404 [没有]"));
    // One of the replies above had the code 401 inside a 200, and that must not log the player
    // out.
    EXPECT_FALSE(Util::GetFlag(StoreKey::kLogoutFlag));
}

TEST_F(HttpUtilTest, TheTokenGoesToTheGameServerAlone) {
    Ask(caller);
    Util::SetStore(StoreKey::kUserInfo, UserInfo{.id = 7, .token = "secret"}, StoreScope::Global);
    Ask(caller);
    // A full address is used as it stands and gets no token, while a path is put behind the
    // server's address.
    Ask(caller, "https://storage.test/7.txt");

    EXPECT_THAT(network.requests[0].headers, IsEmpty());
    EXPECT_EQ(network.requests[1].url, "http://server.test/ips/public/now");
    EXPECT_THAT(network.requests[1].headers, ElementsAre(Pair("token", "secret")));
    EXPECT_EQ(network.requests[2].url, "https://storage.test/7.txt");
    EXPECT_THAT(network.requests[2].headers, IsEmpty());
}

TEST_F(HttpUtilTest, APostCarriesScrambledJson) {
    HttpUtil::Post<NoData>(caller, "/user/pushUserData", StoreMap{{"key", "道"}});
    HttpUtil::Post<NoData>(caller, "/user/pushUserData", NoData{});

    const HttpRequest& post = network.requests[0];
    EXPECT_EQ(post.method, "POST");
    // Nobody is signed in, so no token header joins the content type.
    EXPECT_THAT(post.headers, ElementsAre(Pair("Content-Type", "text/plain")));
    EXPECT_THAT(post.body, testing::EndsWith("="));
    EXPECT_EQ(Util::Decode(post.body), R"({"key":"道"})");
    // NoData sends an empty body rather than an encoded empty object.
    EXPECT_EQ(network.requests[1].body, "");
}

TEST_F(HttpUtilTest, ARejectedTokenLogsOutAndLoadsLoginOnce) {
    int loads = 0;
    engine.RegisterScene("Login", [&loads](Object&) { ++loads; });
    SignIn(7);
    // The second rejection still reaches the callback and the toast, but the logout is already
    // under way, so the scene is not loaded again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(Outcome(401, R"({"code":401,"msg":"请登录"})"), ElementsAre("fail 401 [请登录]", "toast 请登录"));
    }
    EXPECT_TRUE(Util::GetFlag(StoreKey::kLogoutFlag));
    EXPECT_EQ(loads, 1);
}

TEST_F(HttpUtilTest, ARequestDiesWithItsComponent) {
    Caller& answered = Spawn<Caller>();
    Caller& waiting = Spawn<Caller>();
    Ask(answered);
    Ask(waiting);
    // One request has its answer on the way and the other has none when their owners are
    // destroyed. Neither may call back, and neither may stay in the queue.
    network.Answer("/public/now", 200, Envelope(7));
    answered.GetObject().Destroy();
    waiting.GetObject().Destroy();
    Step(2);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(network.WaitingCount(), 0);
}

TEST(Common, ComesFromTheSettingsFileOrFailsAloud) {
    const TemporaryFolder folder;
    EXPECT_EQ(Common::Load(folder.Path()).remoteUrl, "");

    WritePrivateFile(folder.Path() / "settings.json", R"({"endPoint":"https://s3.test"})");
    Common settings = Common::Load(folder.Path());
    settings.UseServer("https://http.test/");
    EXPECT_EQ(settings.endPoint, "https://s3.test");
    // The chat address turns https into wss, drops the trailing slash and escapes the token, so
    // that its ampersand does not start another parameter.
    EXPECT_EQ(settings.ChatUrl("a&b"), "wss://http.test/ips/chat?token=a%26b");
    EXPECT_THROW(settings.UseServer("http.test"), std::runtime_error);

    WritePrivateFile(folder.Path() / "settings.json", R"({"endPoint":)");
    // A settings file cut short throws, whereas an absent one simply gives empty defaults.
    EXPECT_THROW(Common::Load(folder.Path()), std::runtime_error);
}

}  // namespace
}  // namespace kelmora
