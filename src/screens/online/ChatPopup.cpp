/*
 * Draws from the chat's shared message list through an index of its own, so the list is only read
 * here and a line is built once. Each new line restarts a delayed routine that scrolls down and
 * clears the unread count. A press on the window sets a flag that holds the scrolling back until a
 * timer drops it.
 */
#include "screens/online/ChatPopup.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "game/foundation/StopWords.h"
#include "game/online/ChatSystem.h"

namespace kelmora {
namespace {

// The whole line goes, so that nothing of the word can be pieced together.
std::string FilterWord(std::string text) {
    return StopWords::Packaged().Forbid(text) ? "***" : text;
}

ChatSystem& Chat() {
    return Player::Current().System<ChatSystem>();
}

}  // namespace

void ChatPopup::Start() {
    SetUpdating(true);
    RemoveAllObj(Child("Wrapper"));
    Child("SendBtn").OnClick([this] { HandleSendMsg(); });
}

void ChatPopup::Update() {
    const std::vector<ChatItem>& heard = Chat().msgList;
    if (msgIndex_ < heard.size()) BuildChatItem(heard[msgIndex_]);
}

void ChatPopup::BuildChatItem(const ChatItem& chatItem) {
    // Names and lines come from other players: they show as typed.
    GetObj(Child("Wrapper"))
        .SetText(fmt::format("<color=#FF8802>【世界】</color><color=#03E5C6>{}：</color>{}",
                             RichText::Escape(chatItem.nickName), RichText::Escape(chatItem.msg)));
    ++msgIndex_;
    // Stopping the routine before starting it again lets a burst of lines end in a single scroll,
    // half a second after the last one.
    resizeId_.Stop();
    resizeId_ = StartRoutine(ResetSize());
}

Routine ChatPopup::ResetSize() {
    co_await Seconds(kResizeSeconds);
    if (!optFlag_) Child("Viewport").As<ScrollView>().SetNormalizedPosition(1);
    // Runs even while the scroll is held back, so the unread count still falls to zero.
    Chat().ResetUnread(0);
}

void ChatPopup::OnPointerDown(const PointerEvent& /*event*/) {
    optFlag_ = true;
    // Pressed at 0 s and again at 8 s, the flag drops at 18 s; without the stop, the first timer
    // would drop it at 10 s.
    optId_.Stop();
    optId_ = After(kTouchSeconds, [this] { optFlag_ = false; });
}

void ChatPopup::HandleSendMsg() {
    auto& input = Child("Input").As<TextField>();
    const std::string text = input.GetText();
    if (text.empty()) return;
    // Sent at 100 and tried again at 103, waited is 3 and the toast says 2 seconds; the typed text
    // stays in the field.
    const std::int64_t waited = DeviceNow() - sendTime_;
    if (waited < kSendSeconds) return ShowToast(fmt::format("{}秒后再发送", kSendSeconds - waited));

    Chat().SendMsg(FilterWord(text));
    input.SetText({});
    sendTime_ = DeviceNow();
}

}  // namespace kelmora
