// The world chat's window, a panel of the home view. It draws the lines that the chat has heard, one a frame, keeps
// to the newest unless the player has touched it in the last 10 s, and sends at most one line every 5 s.
#pragma once

#include <cstdint>

#include "engine/ui/Pointer.h"
#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class ChatItem;

class ChatPopup : public ObjectPool, public PressHandler {
public:
    static constexpr std::string_view kPanel = "ChatPopup";
    // Adds the hidden panel to the home view's canvas.
    static void AddTo(Node canvas);

    static constexpr std::int64_t kSendSeconds = 5;
    static constexpr double kResizeSeconds = 0.5;
    static constexpr double kTouchSeconds = 10;

    // The player touched the window.
    void OnPointerDown(const PointerEvent& event) override;

private:
    void Start() override;
    void Update() override;

    void BuildChatItem(const ChatItem& chatItem);
    void HandleSendMsg();
    Routine ResetSize();

    std::int64_t sendTime_ = 0;
    std::size_t msgIndex_ = 0;
    RoutineHandle resizeId_;
    RoutineHandle optId_;
    bool optFlag_ = false;
};

}  // namespace kelmora
