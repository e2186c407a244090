/*
 * Polls one web socket in Update and turns its events into game actions: a mail frame fetches the
 * mail, a login frame with code 401 leads to the login scene, a chat frame adds a line and raises
 * the unread count. Connecting runs as a routine, so ws_ keeps its old value until that routine
 * has waited. A close or failure drops the socket and raises retryFlag_, and Update then schedules
 * the next attempt.
 */
#include "game/online/ChatSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/foundation/Common.h"
#include "game/foundation/ResData.h"
#include "game/foundation/UtilStore.h"
#include "game/model/Player.h"
#include "game/online/Email.h"

namespace kelmora {
namespace {

constexpr std::string_view kLoginScene = "Login";
constexpr int kUnauthorized = 401;

using Frame = ResData<std::string>;

}  // namespace

void ChatSystem::Start() {
    SetUpdating(true);
    ConnectWs(0);
}

void ChatSystem::ConnectWs(double seconds) {
    if (destoryFlag_) return;
    // At most one attempt waits at a time; otherwise an older one could later replace a newer
    // socket.
    taskId_.Stop();
    taskId_ = StartRoutine(Connect(seconds));
}

Routine ChatSystem::Connect(double seconds) {
    co_await Seconds(seconds);
    // Read afresh each time, so that a new login's token is used. The address holds the token: it is never logged.
    const std::string token = Util::GetUserInfo().token;
    ws_ = Engine::Current().Service<Network>().Connect(Common::Current().ChatUrl(token));
}

void ChatSystem::CloseWs() {
    // A waiting attempt would open a new socket after the close, so it is stopped first.
    taskId_.Stop();
    ws_.reset();  // closes it; whatever the peer makes of that is no concern of ours
}

void ChatSystem::OnDestroy() {
    destoryFlag_ = true;
    CloseWs();
}

void ChatSystem::Update() {
    // Handle resets ws_ on a close or failure, so the socket is tested again before each event.
    while (ws_) {
        std::optional<SocketEvent> event = ws_->NextEvent();
        if (!event) break;
        Handle(*event);
    }
    if (retryFlag_ && !destoryFlag_) {
        retryFlag_ = false;
        ConnectWs(kRetrySeconds);
    }
    // Several lines handled in one pass cost one redraw: going from 2 unread to 5 redraws the
    // badge once.
    if (unreadCount != unreadCountPre_) ResetUnread(unreadCount);
}

void ChatSystem::Handle(const SocketEvent& event) {
    switch (event.kind) {
        case SocketEvent::Kind::Opened: Log::Info("The chat is connected"); break;
        case SocketEvent::Kind::Message: HandleFrame(event.text); break;
        case SocketEvent::Kind::Closed:
        case SocketEvent::Kind::Failed:
            Log::Info("The chat is gone: {}", event.text);
            ws_.reset();
            retryFlag_ = true;
            break;
    }
}

void ChatSystem::HandleFrame(const std::string& text) {
    const std::optional<Frame> frame = TryFromJson<Frame>(text);
    if (!frame) return Log::Warn("A chat frame cannot be read");
    switch (frame->type) {
        case MsgType::Email: Player::Current().System<Email>().GetEmailList(); break;
        case MsgType::Login: {
            Engine& engine = Engine::Current();
            if (frame->code == kUnauthorized && engine.SceneName() != kLoginScene) engine.LoadScene(kLoginScene);
            break;
        }
        case MsgType::Chat: {
            // The line is JSON text inside the frame's JSON, hence the second parse.
            std::optional<ChatItem> item = TryFromJson<ChatItem>(frame->data);
            if (!item) return Log::Warn("A chat line cannot be read");
            msgList.push_back(std::move(*item));
            ++unreadCount;
            break;
        }
    }
}

void ChatSystem::SendMsg(std::string msg) {
    // Without a socket the line is dropped, not queued.
    if (!ws_) return;
    const UserInfo account = Util::GetUserInfo();
    ChatItem item;
    item.userId = account.id;
    item.nickName = account.nickName;
    item.avatar = account.avatar;
    item.msg = std::move(msg);
    item.date = DeviceNow();
    ws_->Send(ToJson(Frame{.type = MsgType::Chat, .data = ToJson(item)}));
}

void ChatSystem::ResetUnread(int count) {
    // Both counts change together, so the next Update sees no difference and does not redraw
    // again.
    unreadCount = unreadCountPre_ = count;
    Player::Current().notices.RedrawBadge(RedPointType::Chat);
}

}  // namespace kelmora
