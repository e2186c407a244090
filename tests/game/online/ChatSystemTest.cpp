/*
 * Plays the server's side of the chat socket and checks what the system makes of it. What the
 * socket receives is handled on the next step: chat lines are kept and counted as unread, mail
 * notices start a fetch, and a refused login leads to the login scene. A connection that ends is
 * opened again after kRetrySeconds.
 */
#include "engine/core/Log.h"
#include "game/foundation/ResData.h"
#include "game/online/ChatSystem.h"
#include "game/online/Email.h"
#include "support/game/FakeServer.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Encoded twice, as on the wire: the item is a JSON text within the data string of the outer
// frame.
std::string ChatFrame(std::string nickName, std::string msg) {
    ChatItem item;
    item.nickName = std::move(nickName);
    item.msg = std::move(msg);
    return ToJson(ResData<std::string>{.data = ToJson(item)});
}

class ChatSystemTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // The token has a space and an ampersand, so it must be escaped before it goes into the
        // socket's address.
        Util::SetStore(StoreKey::kUserInfo, UserInfo{.id = 7, .token = "a b&c", .nickName = "云游子"},
                       StoreScope::Global);
        engine.RegisterScene("Login", [this](Object&) { ++loginLoads; });
    }
    void AddSystems(Object& manager) override {
        manager.AddComponent<Email>();
        manager.AddComponent<ChatSystem>();
    }

    ChatSystem& Chat() const { return player->System<ChatSystem>(); }
    FakeSocket& Socket() { return network.LastSocket(); }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const ChatItem& item : Chat().msgList) lines.push_back(item.nickName + "：" + item.msg);
        return lines;
    }

    FakeNetwork& network = InstallFakeServer(engine);
    int loginLoads = 0;
};

TEST_F(ChatSystemTest, LinesHeardAreKeptAndCountedUntilSeen) {
    const LogCapture log;
    Step(2);
    ASSERT_EQ(network.sockets.size(), 1u);
    EXPECT_EQ(Socket().url, "ws://server.test/ips/chat?token=a%20b%26c");

    Socket().Open();
    Socket().Receive(ChatFrame("甲", "道友好"));
    // Broken frames, broken data and an unknown type are passed over and leave the connection
    // usable: the line after them still arrives.
    Socket().Receive("not a frame");
    Socket().Receive(ToJson(ResData<std::string>{.data = "{"}));
    Socket().Receive(ToJson(ResData<std::string>{.type = static_cast<MsgType>(9), .data = "x"}));
    Socket().Receive(ChatFrame("乙", "<color=red>同好</color>"));
    Step();

    EXPECT_THAT(Lines(), ElementsAre("甲：道友好", "乙：<color=red>同好</color>"));
    EXPECT_EQ(Chat().unreadCount, 2);
    // Two lines handled in the same step raise the badge once. Clearing the unread count later
    // reports it a second time.
    EXPECT_THAT(notices.badges, ElementsAre(RedPointType::Chat));
    // The address carries the token, so it must not be written to the log.
    EXPECT_FALSE(log.Contains("a%20b"));

    Chat().ResetUnread(0);
    Step();
    EXPECT_EQ(Chat().unreadCount, 0);
    EXPECT_THAT(notices.badges, ElementsAre(RedPointType::Chat, RedPointType::Chat));
}

TEST_F(ChatSystemTest, AnEndedConnectionIsTriedAgainTenSecondsLaterWithTheNewestToken) {
    Step(2);
    Socket().Close();
    Step();
    // Changed while the retry is waiting, which shows that the address is built when the socket is
    // opened and not when the old one ended.
    Util::SetStore(StoreKey::kUserInfo, UserInfo{.id = 7, .token = "new"}, StoreScope::Global);
    // Half a second before the retry there is still one socket; a second later there are two.
    Wait(ChatSystem::kRetrySeconds - 0.5);
    EXPECT_EQ(network.sockets.size(), 1u);
    Wait(1);
    ASSERT_EQ(network.sockets.size(), 2u);
    EXPECT_EQ(Socket().url, "ws://server.test/ips/chat?token=new");

    // A failure is treated like a close and tried again after the same wait.
    Socket().Fail();
    Step();
    Wait(ChatSystem::kRetrySeconds + 1);
    EXPECT_EQ(network.sockets.size(), 3u);
}

TEST_F(ChatSystemTest, NoticesFetchMailOrEndTheSession) {
    Step(2);
    Socket().Receive(ToJson(ResData<std::string>{.type = MsgType::Email}));
    Step();
    EXPECT_EQ(network.CountOf("/email/list"), 1);

    // A login notice with code 200 changes nothing; 401 ends the session.
    Socket().Receive(ToJson(ResData<std::string>{.type = MsgType::Login, .code = 200}));
    Step();
    EXPECT_EQ(loginLoads, 0);
    Socket().Receive(ToJson(ResData<std::string>{.type = MsgType::Login, .code = 401}));
    Step(2);
    EXPECT_EQ(loginLoads, 1);
}

TEST_F(ChatSystemTest, ASentLineCarriesTheAccountAndWaitsForTheServersEcho) {
    Step(2);
    Chat().SendMsg("<b>在吗</b>");
    ASSERT_EQ(Socket().sent.size(), 1u);
    const auto frame = FromJson<ResData<std::string>>(Socket().sent[0]);
    EXPECT_EQ(frame.type, MsgType::Chat);
    const auto item = FromJson<ChatItem>(frame.data);
    EXPECT_EQ(item.userId, 7);
    EXPECT_EQ(item.nickName, "云游子");
    EXPECT_EQ(item.msg, "<b>在吗</b>");
    EXPECT_EQ(item.date, kStartTime);
    // The player's own line is not added on sending. It would show twice once the server's echo
    // came.
    EXPECT_THAT(Chat().msgList, IsEmpty());
}

}  // namespace
}  // namespace kelmora
