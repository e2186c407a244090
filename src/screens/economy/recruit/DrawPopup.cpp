/*
 * Runs what the two ticket popups share: choosing a quality, showing the ticket and its count, and
 * sending remarks across the banner. Start binds the buttons, draws the view and sets the remarks
 * going; a press on a draw button goes to the twin's HandleOne or HandleTen. The twin raises
 * `loading` while a result is shown, and presses on tabs and draw buttons are dropped until it
 * falls. UpdateView reads the bag afresh, so it must follow each change of quality or spending of
 * tickets.
 */
#include "screens/economy/recruit/DrawPopup.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/economy/TicketDraws.h"
#include "game/foundation/UtilText.h"
#include "screens/shell/theme/Theme.h"
#include "screens/shell/widgets/InventoryItemSlot.h"

namespace kelmora {
namespace {

// A remark floats for a while; the next comes two or three seconds after the last.
constexpr float kBubbleSeconds = 10.5f;
constexpr int kLeastPause = 2;
constexpr int kMostPause = 3;
constexpr float kBubblePadding = 20;
constexpr float kBubbleHeight = 25;
constexpr float kBubbleGap = 8;  // it enters from beyond the right edge

}  // namespace

// Calls UpdateView, and through it the twin's Redraw, so a twin must set up whatever those or its
// draws need before it calls this.
void DrawPopup::Start() {
    for (const int each : kQualities) {
        Child(terms_.qualities)[std::to_string(each)].OnClick([this, each] {
            if (loading) return;
            quality = each;
            UpdateView();
        });
    }
    Child(terms_.one).OnClick([this] {
        if (!loading) HandleOne();
    });
    Child(terms_.ten).OnClick([this] {
        if (!loading) HandleTen();
    });
    Child("HelpBtn").OnClick([this] { ShowHelp(HelpText(), std::string(terms_.helpTitle)); });
    UpdateView();
    StartRoutine(ShowDialogue());
}

ItemPtr DrawPopup::GetTicket() const {
    // Serves two ends: its id finds the ticket in the bag, and with its count of 0 it stands in
    // when the bag has none.
    const ItemPtr shown = terms_.ticket(quality);
    const ItemPtr held = Player::Current().myInventory.Get(shown->id);
    return held ? held : shown;
}

void DrawPopup::UpdateView() {
    const ItemPtr ticket = GetTicket();
    Child("Ticket").As<InventoryItemSlot>().Present(ticket);
    Child("TicketName").SetText(ticket->detail->name).SetTextColor(Theme::QualityColor(ticket->detail->quality));
    Child(terms_.ten).SetText(GetBtnText(ticket, kBatchNum));
    Child(terms_.one).SetText(GetBtnText(ticket, 1));
    Child("Icon").SetSprite(ticket->detail->icon);
    // Gold and red tickets give their own quality, and force nothing.
    Child("Guarantee").Show(quality == kCommonTicket);
    // The tabs are named by their quality's number, so the ids given in AddControls must match
    // kQualities.
    for (const int each : kQualities) Child(terms_.qualities)[std::to_string(each)].SetSelected(each == quality);
    Redraw();
}

std::string DrawPopup::GetBtnText(const ItemPtr& ticket, int num) const {
    // With 7 tickets the single draw is green and the ten-draw red. This only colours the count; a
    // press still reaches the draw, which may be refused there.
    return fmt::format("{}<color={}>{}</color>次", terms_.verb, ticket->count < num ? "red" : "#00A400", num);
}

// The rates are those that the help has always given.
std::string DrawPopup::HelpText() const {
    const auto colour = [](int quality) { return Util::GetQualityColor(quality); };
    const std::string_view noun = terms_.helpNoun;
    return fmt::format(
        "{0}\n"
        "{1}品质从低到高依次为：<color={2}>蓝色</color>、<color={3}>紫色</color>、<color={4}>金色</color>、"
        "<color={5}>红色</color>\n"
        "紫色{1}概率 <color=green>30%</color>\n"
        "金色{1}概率 <color=green>10%</color>\n"
        "红色{1}概率 <color=green>5%</color>\n"
        "{6}<color={5}>红色</color>{1}\n",
        terms_.helpIntro, noun, colour(1), colour(2), colour(3), colour(4), terms_.helpPromise);
}

Routine DrawPopup::ShowDialogue() {
    const Widget bubbles = Child("Bubbles");
    while (true) {
        // Range leaves out its upper end, so the + 1 lets a pause of 3 come up. As a remark lasts
        // 10.5 seconds, some four to six float at once.
        co_await Seconds(GameRandom().Range(kLeastPause, kMostPause + 1));
        const Widget bubble = GetObj(bubbles);
        // A height drawn from -100 to 99 around the middle, in shares of the room there is.
        const Vec2 room = bubbles->Size();
        const float middle = (room.y - kBubbleHeight) / 2;
        // In a room 125 high the middle is 50, so the top runs from 0 to 99.5 and the bubble stays
        // within the room.
        const float top = middle + middle * static_cast<float>(GameRandom().Range(-100, 100)) / 100;
        bubble->transform.Place({room.x + kBubbleGap, top, bubble->Size().x, kBubbleHeight});
        bubble.SetText(std::string(GameRandom().Pick(terms_.dialogue)));
        co_await NextFrame();
        // The bubble may have gone during the frame's wait. That ends the remarks for good, not
        // just this one.
        if (!bubble) co_return;
        const Vec2 text = bubble["Text"].As<Text>().PreferredSize(kCanvasSize.x);
        // Only the width changes: a text 90 wide gets a bubble of 110, which covers the label's
        // inset of 10 at either end.
        bubble->transform.Place({room.x + kBubbleGap, top, text.x + kBubblePadding, kBubbleHeight});
        After(kBubbleSeconds, [this, bubble, bubbles] {
            if (bubble) RemoveObj(bubble, bubbles);
        });
    }
}

}  // namespace kelmora
