/*
 * Walks the login scene through success and failure, with the platform sign-in, the compliance
 * check and the server's reply each set by the test. The fixture stores the agreement flag before
 * it enters the scene. PressLogin clicks and steps three times, and ExpectIdleSoon confirms that a
 * failed attempt has ended with the button showing its label again.
 */
#include "support/screens/ScreenFixture.h"

namespace kelmora {
namespace {

using testing::Contains;
using testing::EndsWith;

class LoginTest : public ScreenFixture {
protected:
    LoginTest() {
        Util::SetStore(StoreKey::kAgreeFlag, true, StoreScope::Global);
        Enter("Login");
    }

    void PressLogin() {
        Click("LoginBtn");
        Step(3);
    }
    void ExpectIdleSoon() {
        Wait(0.4);
        EXPECT_EQ(engine.SceneName(), "Login");
        EXPECT_THAT(Texts(), Contains("进入游戏"));
    }
};

TEST_F(LoginTest, AnAreaIsSentOnlyOnceThePlayerHasConfirmedIt) {
    network.Serve("/user/login", 500, "");
    EXPECT_THAT(Texts(), Contains("碧波潭11区"));
    PressLogin();
    // An area is already shown, but the player has not picked it, so the parameter goes out empty.
    EXPECT_THAT(network.requests.back().url, EndsWith("/user/login?code=&area="));
    ExpectIdleSoon();

    Click("CurrentArea");
    Click(Find("AreaWrapper")->ChildAt(11));
    EXPECT_THAT(Texts(), Contains("仙灵岛20区"));
    PressLogin();
    EXPECT_THAT(network.requests.back().url, EndsWith("&area=20"));
    // Two logins but one sign-in: the failure on the server's side does not make the platform step
    // run again.
    EXPECT_EQ(platform.signIns, 1);
}

TEST_F(LoginTest, EveryWayOfFailingLeavesTheButtonUsable) {
    platform.signInError = {PlatformError::kCancelled, "cancelled"};
    PressLogin();
    ExpectIdleSoon();

    platform.signInError.reset();
    platform.compliance.code = 1030;
    PressLogin();
    ExpectIdleSoon();
    // A cancelled sign-in and a compliance code other than the default both stop before the server
    // is asked.
    EXPECT_EQ(network.CountOf("/user/login"), 0);

    platform.compliance = {};
    // In turn: no account, an account without a token, a token without an id, and a reply that is
    // not JSON. None of them may store a user.
    for (const char* reply : {R"({"data":null})", R"({"data":{"id":5}})", R"({"data":{"token":"t"}})", "<html>"}) {
        PressLogin();
        PressLogin();
        // The second press falls while the first request is waiting and must not add another.
        EXPECT_EQ(network.WaitingCount(), 1);
        network.Answer("/user/login", 200, reply);
        ExpectIdleSoon();
        EXPECT_EQ(Util::GetUserId(), 0) << reply;
    }
}

TEST_F(LoginTest, ANewDeviceKeepsTheIdThatItSent) {
    network.Serve("/user/login", 200, Envelope(UserInfo{.id = 5, .token = "fresh"}));
    PressLogin();
    const auto login = std::ranges::find_if(
        network.requests, [](const auto& request) { return request.url.find("/user/login") != std::string::npos; });
    // The body is encoded, so it is decoded before the JSON is read.
    const auto sent = FromJson<UserInfo>(Util::Decode(login->body).value());
    ASSERT_FALSE(sent.deviceId.empty());
    EXPECT_EQ(Util::GetUserInfo().deviceId, sent.deviceId);
}

TEST_F(LoginTest, AReturningDeviceSkipsThePlatformAndKeepsItsOwnId) {
    Util::SetStore(StoreKey::kUserInfo, UserInfo{.id = 5, .openId = "open", .deviceId = "THISDEVICE"},
                   StoreScope::Global);
    // The reply names another device on purpose, to show that the local id wins over it.
    network.Serve("/user/login", 200, Envelope(UserInfo{.id = 5, .token = "fresh", .deviceId = "ELSEWHERE"}));
    PressLogin();
    EXPECT_EQ(platform.signIns, 0);
    EXPECT_EQ(engine.SceneName(), "Guide");
    EXPECT_EQ(Util::GetUserInfo().deviceId, "THISDEVICE");
}

}  // namespace
}  // namespace kelmora
