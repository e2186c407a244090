// The world chat: one socket to the server's chat service, which also tells the game of new mail and of a login that
// replaced this one. It keeps every line heard since the game started and counts those the player has not yet seen.
// It lives beside the Player for the whole run, and tries again 10 s after each close or failure.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/io/Network.h"
#include "game/model/ChatItem.h"

namespace kelmora {

class ChatSystem final : public Component {
public:
    static constexpr double kRetrySeconds = 10;

    std::vector<ChatItem> msgList;  // in the order heard; never trimmed
    int unreadCount = 0;

    // Goes out as it is; the line comes back with the server's frame, like anyone else's.
    void SendMsg(std::string msg);
    // Redraws the chat badge.
    void ResetUnread(int count);

    // Connects after that long, in place of a connection already waiting.
    void ConnectWs(double seconds);
    void CloseWs();

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Routine Connect(double seconds);
    void Handle(const SocketEvent& event);
    void HandleFrame(const std::string& text);

    std::unique_ptr<WebSocket> ws_;
    RoutineHandle taskId_;
    bool destoryFlag_ = false;
    bool retryFlag_ = false;
    int unreadCountPre_ = 0;
};

}  // namespace kelmora
