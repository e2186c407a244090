// Who is connected to the chat, and what they are told: lines of their area, new mail, and the end of their token.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kelmora {
class Clock;
}

namespace kelmora::server {

class Database;

// The text of a frame, shared by everyone it goes to.
using ChatFrame = std::shared_ptr<const std::string>;

// One player's connection. Neither call may come back into the room before it returns.
class ChatPeer {
public:
    virtual ~ChatPeer() = default;

    virtual void Send(ChatFrame frame) = 0;
    // Closes once everything sent so far has gone out.
    virtual void Close() = 0;
};

class ChatRoom {
public:
    ChatRoom(Database& database, const Clock& clock) : database_(database), clock_(clock) {}

    // A peer with a bad token is told so and closed. Every peer must leave before it is destroyed.
    void Join(ChatPeer& peer, std::string_view token);
    void Leave(ChatPeer& peer);

    // Passes a chat line on to the sender's area and drops any other frame.
    void Receive(ChatPeer& sender, std::string_view frame);

    // Sends a role's connections back to the login, because their token has been replaced.
    void Dismiss(int roleId);

    // Tells of the mails written since the last call, which may come from another process.
    void AnnounceNewMail();

private:
    struct Member {
        int roleId;
        int area;
    };

    Database& database_;
    const Clock& clock_;
    std::unordered_map<ChatPeer*, Member> members_;
    std::int64_t lastAnnouncedMail_ = 0;
};

}  // namespace kelmora::server
