/*
 * Checks who hears what in the chat, without sockets: a peer joins the room with a game's token,
 * frames go in through Receive, and whatever the room sends is decoded and kept by the peer. The
 * room answers within the call, so the frames can be checked at once. A token replaced by a later
 * login shuts its peers out.
 */
#include "game/model/ChatItem.h"
#include "server/BackendFixture.h"
#include "server/Operator.h"

namespace kelmora::server {
namespace {

using Envelope = ResData<std::string>;

struct RecordingPeer final : ChatPeer {
    // The members are ready before the body runs, which they must be, as Join may send at once,
    // for instance about waiting mail.
    RecordingPeer(ChatRoom& room, const ApiClient& client) : room(room) { room.Join(*this, client.account.token); }
    ~RecordingPeer() override { room.Leave(*this); }

    void Send(ChatFrame frame) override { frames.push_back(FromJson<Envelope>(*frame)); }
    void Close() override { closed = true; }

    ChatRoom& room;
    std::vector<Envelope> frames;
    bool closed = false;
};

class ChatRoomTest : public BackendFixture {
protected:
    // Kept as a member, as tests make further requests and peers with it, and declared before
    // `ann`, which joins with its token.
    ApiClient annsGame = LoggedIn("ann");
    RecordingPeer ann{backend.chat, annsGame};
    RecordingPeer bob{backend.chat, LoggedIn("bob")};
};

TEST_F(ChatRoomTest, ALineGoesToTheAreaUnderItsTrueSender) {
    const RecordingPeer elsewhere(backend.chat, LoggedIn("cat", "1"));
    // The server puts its own id, name, date and code in place of these and keeps only the msg.
    // The sender gets the line back too, while cat, in area 1, hears nothing.
    const Envelope forged{.code = 401, .data = R"({"userId":1,"nickName":"bob","msg":"道友请留步","date":5})"};
    backend.chat.Receive(ann, ToJson(forged));

    EXPECT_EQ(ann.frames.size(), 1U);
    EXPECT_TRUE(elsewhere.frames.empty());
    ASSERT_EQ(bob.frames.size(), 1U);
    EXPECT_EQ(bob.frames[0].code, 0);
    const auto line = FromJson<ChatItem>(bob.frames[0].data);
    EXPECT_EQ(line.msg, "道友请留步");
    EXPECT_EQ(line.userId, annsGame.account.id);
    EXPECT_EQ(line.nickName, "ann");
    EXPECT_EQ(line.date, kStart);
}

TEST_F(ChatRoomTest, ALineAfterARenameCarriesTheNewName) {
    ASSERT_EQ(annsGame.Post("/user/updateById", UserInfo{.nickName = "云中君", .avatar = "7"}).status, Status::Ok);
    backend.chat.Receive(ann, ChatFrameSaying("改名了"));

    ASSERT_EQ(bob.frames.size(), 1U);
    const auto line = FromJson<ChatItem>(bob.frames[0].data);
    EXPECT_EQ(line.nickName, "云中君");
    EXPECT_EQ(line.avatar, "7");
}

TEST_F(ChatRoomTest, OtherFramesAreDropped) {
    for (const char* frame : {"", "null", "[]", R"({"data":"not an item"})", R"({"data":"{}"})",
                              R"({"type":1,"code":401,"data":"{\"msg\":\"out\"}"})"}) {
        backend.chat.Receive(ann, frame);
    }
    EXPECT_TRUE(bob.frames.empty());
    EXPECT_FALSE(ann.closed);
}

TEST_F(ChatRoomTest, AReplacedTokenIsSentToTheLoginAndNeitherHearsNorSpeaks) {
    LoggedIn("ann");
    // `ann` joined before the token was replaced, `retry` joins after. Neither gets bob's line:
    // the one frame each ends up with is the 401.
    RecordingPeer retry(backend.chat, annsGame);
    backend.chat.Receive(bob, ChatFrameSaying("hello"));

    for (RecordingPeer* peer : {&ann, &retry}) {
        backend.chat.Receive(*peer, ChatFrameSaying("let me in"));
        ASSERT_EQ(peer->frames.size(), 1U);
        EXPECT_EQ(peer->frames[0].type, MsgType::Login);
        EXPECT_EQ(peer->frames[0].code, 401);
        EXPECT_TRUE(peer->closed);
    }
    EXPECT_EQ(bob.frames.size(), 1U);
}

TEST_F(ChatRoomTest, NewMailIsAnnouncedOnceAndAgainToAGameThatWasAway) {
    Operator(folder.Path()).SendMail({.to = annsGame.account.id, .title = "贺礼"}, kStart);
    backend.chat.AnnounceNewMail();
    backend.chat.AnnounceNewMail();
    ASSERT_EQ(ann.frames.size(), 1U);
    EXPECT_EQ(ann.frames[0].type, MsgType::Email);
    EXPECT_TRUE(bob.frames.empty());

    // Mail that has not been listed is announced again to a new peer; fetching the list ends that.
    EXPECT_EQ(RecordingPeer(backend.chat, annsGame).frames.size(), 1U);
    annsGame.Get("/email/list");
    EXPECT_TRUE(RecordingPeer(backend.chat, annsGame).frames.empty());
}

}  // namespace
}  // namespace kelmora::server
