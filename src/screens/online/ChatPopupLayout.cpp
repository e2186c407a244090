/*
 * Builds the chat panel, hidden at first, and attaches ChatPopup to its root; the class finds its
 * nodes by the names given here.
 */
#include "screens/online/ChatPopup.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

constexpr Vec2 kPanelSize{386, 600};
constexpr std::size_t kLongestLine = 60;

}  // namespace

void ChatPopup::AddTo(Node canvas) {
    const Node root = canvas.Group(std::string(kPanel)).Hidden();
    const Node panel = root.PopupFrame("世界频道", kPanelSize, OnClose::Hide);
    root.With<ChatPopup>();
    panel.Label("Hint", "与同区道友畅谈修行，言语和善", Theme::kHint.Centered()).At(17, 30, 352, 22);

    const Node lines = panel.Well("Lines").Fill({17, 58, 17, 76}).ScrollingColumn("Wrapper", 8, 10);
    lines.Paragraph("Line", {}, Theme::kBody).Fitted();

    // The bar starts at 600 - 66 = 534 and ends at 578, within the 76 that the well above leaves
    // free at the bottom.
    const Node bar = panel.Group("Bar").At(17, kPanelSize.y - 66, 352, 44);
    bar.Input("Input", "说点什么……", kLongestLine).At(0, 2, 256, 40);
    bar.TextButton("SendBtn", "发送", Theme::kGoldButton).Sized(88, 44).Pin(Gravity::kRight);
}

}  // namespace kelmora
