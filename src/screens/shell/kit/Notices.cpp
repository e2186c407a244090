/*
 * Puts content into the notices once their templates have been made. Msg and Dialog read their
 * public members in Start, which runs a frame after the opener made them and set those members.
 * Modal, the marquee and the help box are filled by a direct call instead.
 */
#include "screens/shell/kit/Notices.h"

#include "screens/shell/kit/Popup.h"
#include "screens/shell/theme/Node.h"
#include "screens/shell/widgets/InventoryItemSlot.h"

namespace kelmora {
namespace {

constexpr int kAwardsPerRow = 5;
constexpr int kMostAwardRowsShown = 4;
// However long the list, the last item has landed after a moment.
constexpr float kAwardInterval = 0.05f;
constexpr float kLongestAwardDelay = 0.8f;

}  // namespace

void Msg::Start() {
    Self().SetText(content);
    // Strip fits its text, so the text has to be in place before the size is measured here.
    const Rect place =
        PlaceToast(Child("Strip")->CanvasRect().Size(), SurroundingsOf(*GetObject().Parent(), GetObject()));
    Node(Self()).CenterAt(place.Center().x, place.Center().y);
    GetObject().DestroyAfter(kSeconds);
}

void Dialog::Start() {
    Child("Modal").As<Popup>().closeable = options.closeable;
    Child("Content").SetText(content);
    Bind(Child("SubmitBtn"), options.submitText, options.submitAction);
    Bind(Child("CancelBtn").Show(options.closeable), options.cancelText, options.cancelAction);
}

void Dialog::Bind(Widget button, const std::string& label, const std::function<void()>& action) {
    if (!label.empty()) button.SetText(label);
    // The action runs first and the dialog closes after it. One that is not closeable stays open,
    // because Close then does nothing.
    button.OnClick([this, action] {
        if (action) action();
        Close();
    });
}

void Dialog::Close() const {
    if (options.closeable) Dismiss();
}

void Modal::ShowItems(const ItemList& items, std::string title) const {
    Child("Title").Show().SetText(std::move(title));

    const Node wrapper(Child("Wrapper"));
    float delay = 0;
    for (const ItemPtr& item : items) {
        wrapper.ItemSlot().Animated(Motion::Land(delay)).As<InventoryItemSlot>().Present(item);
        // Item 1 lands at 0, item 2 at 0.05 s; from about the 17th on they all land at 0.8 s.
        delay = std::min(delay + kAwardInterval, kLongestAwardDelay);
    }

    // Counts rows rounded up: 5 items give 4 / 5 + 1 = 1, 6 give 2, and 21 give 5, cut to 4. The
    // cast to int comes before the subtraction, since an empty list would otherwise wrap round to
    // a huge unsigned number.
    const int rows = std::clamp((static_cast<int>(items.size()) - 1) / kAwardsPerRow + 1, 1, kMostAwardRowsShown);
    wrapper.As<GridLayout>().keepsEmptyColumns = rows > 1;
    Node(Child("List")).Sized(0, static_cast<float>(rows) * (Theme::kSlotSize.y + Theme::kGap) + 10);
    PlayEffect("SoundEffect/Reward");
}

void ShowMarquee(std::string_view text) {
    OpenPopup(kMarqueeTemplate).SetText(std::string(text))->DestroyAfter(kMarqueeSeconds);
}

void FitHelpToContent(Widget box) {
    // Scroll View is stretched inside Panel, so both lose the same height. A view of 400 over
    // lines of 300 leaves 94 to take off; a negative result means that the text scrolls, and the
    // panel keeps its size.
    const float spare = box["Scroll View"]->CanvasRect().height - box["Lines"]->CanvasRect().height - 6;
    const Vec2 size = box["Panel"]->transform.size;
    Node(box["Panel"]).Sized(size.x, size.y - std::max(spare, 0.0f));
}

}  // namespace kelmora
