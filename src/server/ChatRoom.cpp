/*
 * Keeps a table of joined peers and turns calls on it into JSON frames for them. Join ties a peer
 * to a role by its token, and that entry then decides who signs a line in Receive and which
 * listeners get it, until Leave or Dismiss removes it. The mark in lastAnnouncedMail_ splits the
 * mail notices between Join, for mail up to it, and AnnounceNewMail, for mail past it.
 */
#include "server/ChatRoom.h"

#include <set>

#include "engine/core/Clock.h"
#include "game/foundation/ResData.h"
#include "game/model/ChatItem.h"
#include "server/Database.h"
#include "server/Message.h"
#include "server/Role.h"

namespace kelmora::server {
namespace {

using Envelope = ResData<std::string>;

ChatFrame FrameOf(const Envelope& envelope) {
    return std::make_shared<const std::string>(ToJson(envelope));
}

void TellOfMail(ChatPeer& peer) {
    peer.Send(FrameOf({.type = MsgType::Email}));
}

void SendToLogin(ChatPeer& peer) {
    peer.Send(
        FrameOf({.type = MsgType::Login, .code = static_cast<int>(Status::Unauthorized), .msg = kLoginAgainText}));
    peer.Close();
}

// The message of a chat frame; empty for anything else.
std::string MessageOf(std::string_view frame) {
    const auto envelope = TryFromJson<Envelope>(frame);
    if (!envelope || envelope->type != MsgType::Chat) return {};
    const auto line = TryFromJson<ChatItem>(envelope->data);
    return line ? line->msg : std::string();
}

}  // namespace

void ChatRoom::Join(ChatPeer& peer, std::string_view token) {
    const auto role = Role::WithToken(database_, token);
    // Mail that was announced while the game was away.
    const bool mailWaits = role && database_.HasRow("SELECT 1 FROM mails WHERE role = ? AND NOT delivered AND id <= ?",
                                                    {role->id, lastAnnouncedMail_.load()});

    const std::lock_guard lock(mutex_);
    if (!role) return SendToLogin(peer);
    // Name and look are copies, so a change of either reaches the chat through Rename.
    members_[&peer] = {role->id, role->area, role->nickName, role->avatar};
    if (mailWaits) TellOfMail(peer);
}

void ChatRoom::Leave(ChatPeer& peer) {
    const std::lock_guard lock(mutex_);
    members_.erase(&peer);
}

void ChatRoom::Receive(ChatPeer& sender, std::string_view frame) {
    ChatItem line;
    line.msg = MessageOf(frame);
    line.date = clock_.Now();

    const std::lock_guard lock(mutex_);
    const auto speaker = members_.find(&sender);
    if (speaker == members_.end() || line.msg.empty()) return;
    const Member& member = speaker->second;
    // Who speaks comes from the membership, so an id or a name written into the frame has no
    // effect.
    line.userId = member.roleId;
    line.nickName = member.nickName;
    line.avatar = member.avatar;

    const ChatFrame signedLine = FrameOf({.type = MsgType::Chat, .data = ToJson(line)});
    for (const auto& [peer, listener] : members_) {
        // The sender is a member of its own area, so its line comes back to it too.
        if (listener.area == member.area) peer->Send(signedLine);
    }
}

void ChatRoom::Dismiss(int roleId) {
    const std::lock_guard lock(mutex_);
    // A role can have several connections, so the search goes on after the first match.
    std::erase_if(members_, [roleId](const auto& entry) {
        if (entry.second.roleId != roleId) return false;
        SendToLogin(*entry.first);
        return true;
    });
}

void ChatRoom::Rename(int roleId, const std::string& nickName, const std::string& avatar) {
    const std::lock_guard lock(mutex_);
    for (auto& [peer, member] : members_) {
        if (member.roleId == roleId) {
            member.nickName = nickName;
            member.avatar = avatar;
        }
    }
}

void ChatRoom::AnnounceNewMail() {
    std::set<int> recipients;
    Rows mails =
        database_.Query("SELECT id, role, delivered FROM mails WHERE id > ? ORDER BY id", {lastAnnouncedMail_.load()});
    while (mails.Next()) {
        // The mark moves past delivered mail as well, so the next call starts after it. With the
        // mark at 7 and mails 8 and 9 waiting for one role, it ends at 9, and the set yields one
        // notice for each of the role's connections.
        lastAnnouncedMail_ = mails.Long("id");
        if (!mails.Flag("delivered")) recipients.insert(mails.Int("role"));
    }

    const std::lock_guard lock(mutex_);
    for (const auto& [peer, member] : members_) {
        if (recipients.contains(member.roleId)) TellOfMail(*peer);
    }
}

}  // namespace kelmora::server
