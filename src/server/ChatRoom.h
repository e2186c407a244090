// Who is connected to the chat, and what they are told: lines of their area, new mail, and the end of their token.
// Any thread may call the room. Join and AnnounceNewMail read the database, so a running server calls them on the
// database's thread, and they read it before they take the room's lock: no call ever waits for the database on
// behalf of another.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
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

// One player's connection. The room calls it with its lock held, from any thread, so neither call may come back into
// the room before it returns.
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

    // A peer with a bad token is told so and closed. Every peer must leave before it is destroyed. Throws when the
    // database cannot be read, and the peer has not joined.
    void Join(ChatPeer& peer, std::string_view token);
    void Leave(ChatPeer& peer);

    // Passes a chat line on to the sender's area and drops any other frame.
    void Receive(ChatPeer& sender, std::string_view frame);

    // Sends a role's connections back to the login, because their token has been replaced.
    void Dismiss(int roleId);

    // The role's lines from now on show its new name and look.
    void Rename(int roleId, const std::string& nickName, const std::string& avatar);

    // Tells of the mails written since the last call, which may come from another process.
    void AnnounceNewMail();

private:
    struct Member {
        int roleId;
        int area;
        std::string nickName;
        std::string avatar;
    };

    Database& database_;
    const Clock& clock_;
    std::mutex mutex_;
    std::unordered_map<ChatPeer*, Member> members_;
    std::atomic<std::int64_t> lastAnnouncedMail_ = 0;
};

}  // namespace kelmora::server
