// Chat frames: what arrives on the chat's socket, at the server from a game and at a game from the server.
//
// The input is one frame's text. The server's room reads it from a member and passes on at most one line, which must
// be an envelope that a game reads, under the sender's own name and id. A game reads the same text as the room would
// hand it on: the envelope, the chat line in it, and the sender's look; the line's text, escaped, shows as it was
// written.
#include "engine/core/Log.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Unicode.h"
#include "fuzz/Fuzz.h"
#include "game/model/Avatar.h"
#include "game/model/ChatItem.h"
#include "server/Backend.h"
#include "support/server/ApiClient.h"

namespace kelmora::fuzz {
namespace {

using Envelope = ResData<std::string>;

constexpr std::int64_t kStartTime = 1'767'784'000;

struct Peer final : server::ChatPeer {
    void Send(server::ChatFrame frame) override { frames.push_back(*frame); }
    void Close() override { closed = true; }

    std::vector<std::string> frames;
    bool closed = false;
};

// A server in memory, with two players of one area in its chat.
struct Room {
    Room() {
        speaker.Login();
        listener.Login();
        backend.chat.Join(speakerPeer, speaker.account.token);
        backend.chat.Join(listenerPeer, listener.account.token);
    }

    ManualClock clock{kStartTime};
    server::Backend backend{{}, clock};
    server::ApiClient speaker{server::Directly(backend), "ann"};
    server::ApiClient listener{server::Directly(backend), "bob"};
    Peer speakerPeer;
    Peer listenerPeer;
};

// What a game does with a frame of the chat.
void ReadAsGame(std::string_view frame) {
    const auto envelope = TryFromJson<Envelope>(frame);
    if (!envelope || envelope->type != MsgType::Chat) return;
    const auto line = TryFromJson<ChatItem>(envelope->data);
    if (!line) return;
    (void)Avatar::Parse(line->avatar);
    const auto shown = RichText::Parse(RichText::Escape(line->msg));
    Promise(shown.size() == DecodeUtf8(line->msg).size(), "a chat line shows as it was written");
}

}  // namespace
}  // namespace kelmora::fuzz

KELMORA_FUZZ_TARGET(input) {
    using namespace kelmora;
    using namespace kelmora::fuzz;

    const LogCapture quiet;
    ReadAsGame(input);

    Room room;
    room.backend.chat.Receive(room.speakerPeer, input);
    Promise(room.listenerPeer.frames.size() <= 1, "a frame passes on at most one line");
    Promise(!room.speakerPeer.closed && !room.listenerPeer.closed, "a frame closes nobody's chat");
    for (const std::string& frame : room.listenerPeer.frames) {
        const auto envelope = TryFromJson<Envelope>(frame);
        Promise(envelope.has_value() && envelope->type == MsgType::Chat, "the room passes on chat envelopes");
        const auto line = TryFromJson<ChatItem>(envelope->data);
        Promise(line.has_value(), "the line that the room passes on reads");
        Promise(line->userId == room.speaker.account.id && line->nickName == room.speaker.account.nickName,
                "a line goes out under its true sender");
        Promise(!line->msg.empty(), "the room passes on no empty line");
        ReadAsGame(frame);
    }
}
