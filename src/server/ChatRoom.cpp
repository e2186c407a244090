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
    if (!role) return SendToLogin(peer);

    members_[&peer] = {role->id, role->area};
    // Mail that was announced while the game was away.
    if (database_.HasRow("SELECT 1 FROM mails WHERE role = ? AND NOT delivered AND id <= ?",
                         {role->id, lastAnnouncedMail_})) {
        TellOfMail(peer);
    }
}

void ChatRoom::Leave(ChatPeer& peer) {
    members_.erase(&peer);
}

void ChatRoom::Receive(ChatPeer& sender, std::string_view frame) {
    const auto speaker = members_.find(&sender);
    ChatItem line;
    line.msg = MessageOf(frame);
    if (speaker == members_.end() || line.msg.empty()) return;

    const Role role = Role::WithId(database_, speaker->second.roleId).value();
    line.userId = role.id;
    line.nickName = role.nickName;
    line.avatar = role.avatar;
    line.date = clock_.Now();

    const ChatFrame signedLine = FrameOf({.type = MsgType::Chat, .data = ToJson(line)});
    for (const auto& [peer, member] : members_) {
        if (member.area == role.area) peer->Send(signedLine);
    }
}

void ChatRoom::Dismiss(int roleId) {
    std::erase_if(members_, [roleId](const auto& entry) {
        if (entry.second.roleId != roleId) return false;
        SendToLogin(*entry.first);
        return true;
    });
}

void ChatRoom::AnnounceNewMail() {
    std::set<int> recipients;
    Rows mails =
        database_.Query("SELECT id, role, delivered FROM mails WHERE id > ? ORDER BY id", {lastAnnouncedMail_});
    while (mails.Next()) {
        lastAnnouncedMail_ = mails.Long("id");
        if (!mails.Flag("delivered")) recipients.insert(mails.Int("role"));
    }
    for (const auto& [peer, member] : members_) {
        if (recipients.contains(member.roleId)) TellOfMail(*peer);
    }
}

}  // namespace kelmora::server
