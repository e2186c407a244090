/*
 * Tests the chat over a fake socket, which the fixture opens after entering Home. Incoming lines
 * are fed in as frames built by ChatFrame, and outgoing ones are unpacked again by Sent, so both
 * directions use the same wrapping. Time matters in both tests: lines are drawn frame by frame,
 * and sending is throttled.
 */
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/foundation/ResData.h"
#include "game/online/ChatSystem.h"
#include "screens/online/ChatPopup.h"
#include "support/screens/ScreenFixture.h"

namespace kelmora {
namespace {

using testing::Contains;
using testing::ElementsAre;

// The item is encoded twice: its JSON becomes the string in the data field of an outer JSON
// object.
std::string ChatFrame(std::string nickName, std::string msg) {
    ChatItem item;
    item.nickName = std::move(nickName);
    item.msg = std::move(msg);
    return ToJson(ResData<std::string>{.data = ToJson(item)});
}

class ChatPopupTest : public ScreenFixture {
protected:
    ChatPopupTest() {
        CreatePlayer();
        Enter("Home");
        network.LastSocket().Open();
    }

    ChatSystem& Chat() { return Player::Current().System<ChatSystem>(); }
    // Counts every Text under the wrapper, so tests compare two counts and do not rely on one.
    int Lines() { return static_cast<int>(Find("Wrapper")->GetComponentsInChildren<Text>().size()); }

    std::vector<std::string> Sent() {
        std::vector<std::string> lines;
        for (const std::string& frame : network.LastSocket().sent) {
            lines.push_back(FromJson<ChatItem>(FromJson<ResData<std::string>>(frame).data).msg);
        }
        return lines;
    }
    void Send(std::string_view text) {
        Find("Input").As<TextField>().SetText(text);
        Click("SendBtn");
    }
    std::string LastToast() {
        const auto toasts = engine.Root().GetComponentsInChildren<Msg>();
        return toasts.empty() ? std::string() : toasts.back()->content;
    }
};

TEST_F(ChatPopupTest, LinesHeardWhileHiddenAreCountedThenDrawnOneAFrameAsTyped) {
    for (int line = 0; line < 3; ++line)
        network.LastSocket().Receive(ChatFrame("<b>甲</b>", "第" + std::to_string(line)));
    Step();
    EXPECT_EQ(Chat().unreadCount, 3);
    EXPECT_THAT(Texts(), Contains("3"));  // on the chat button's badge

    Click("ChatBtn");
    const int drawn = Lines();
    Step();
    EXPECT_EQ(Lines(), drawn + 1);
    Step(3);
    EXPECT_THAT(Texts(), Contains("【世界】<b>甲</b>：第2"));
    // Drawing the lines does not mark them as read; the count drops only after the resize time has
    // passed.
    EXPECT_EQ(Chat().unreadCount, 3);
    Wait(ChatPopup::kResizeSeconds + 0.1);
    EXPECT_EQ(Chat().unreadCount, 0);
}

TEST_F(ChatPopupTest, OneLineInFiveSecondsGoesOutAndAStopWordHidesAllOfIt) {
    Click("ChatBtn");
    Send("道友好");
    Wait(4);
    Send("再会");
    // Four of the five seconds are over, so one is left and this line is dropped, not queued.
    EXPECT_EQ(LastToast(), "1秒后再发送");
    Wait(1);
    Send("代练找我");
    Wait(5);
    Send("");
    // The stop word turns the whole line into stars, and the empty line is not sent.
    EXPECT_THAT(Sent(), ElementsAre("道友好", "***"));
}

}  // namespace
}  // namespace kelmora
