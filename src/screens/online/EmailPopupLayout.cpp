/*
 * Lays out the mail list and the detail window and attaches their classes. Those classes look
 * nodes up by name, so a node renamed here must be renamed in EmailPopup.cpp too. Texts left empty
 * are filled in when a mail is drawn.
 */
#include "screens/online/EmailPopup.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

constexpr Vec2 kPanelSize{386, 600};
constexpr Vec2 kDetailSize{340, 470};
constexpr float kRowHeight = 66;

void AddRow(Node list) {
    const Node row = list.Plate("Row", kRowHeight).Clickable();
    row.Picture("Image", "Icons/Panel/email").Sized(44, 44).Pin(Gravity::kLeft, {12, 0});
    row.Label("Title", {}, Theme::kHeading.Sized(15)).At(66, 10, 200, 24);
    row.Label("Expire", {}, Theme::kHint).At(66, 36, 200, 20);
    row.Seal("Ext", "附件").Pin(Gravity::kRight, {-16, 0});
    Node(row).WithRedDot({-4, 4});
}

void AddBar(Node panel) {
    // Two buttons of 150 and the gap of 12 take 312 of the 352.
    const Node bar = panel.Group("Bar").Sized(352, 44).Pin(Gravity::kBottom, {0, -20}).AsRow(12);
    bar.TextButton("BatchDeleteBtn", "一键删除").Sized(150, 44);
    bar.TextButton("BatchReceiveBtn", "一键领取", Theme::kGoldButton).Sized(150, 44);
}

}  // namespace

void EmailPopup::Build(Node root) {
    root.With<EmailPopup>();
    const Node panel = root.PopupFrame("邮件", kPanelSize);
    panel.Label("Hint", "邮件保留十五天，附件请及时领取", Theme::kHint).At(20, 32, 260, 22);
    // Ends at 266 + 100 = 366, which leaves the same margin of 20 on the right as the hint has on
    // the left.
    panel.Label("Count", {}, Theme::kBody.Right()).At(266, 32, 100, 22);

    // The bar below is 44 high and sits 20 above the edge, so it reaches up to 64; the bottom
    // inset of 76 keeps the list 12 clear of it.
    const Node well = panel.Well("List").Fill({17, 60, 17, 76});
    AddRow(well.ScrollingColumn("Wrapper"));
    well.EmptyMark("暂无邮件").Pin(Gravity::kCenter);
    AddBar(panel);
}

void EmailDetail::Build(Node root) {
    root.With<EmailDetail>();
    const Node panel = root.PopupFrame("邮件详情", kDetailSize);  // the plaque shows the mail's "Title"
    const Node detail = panel.Group("EmailDetail").Fill({20, 30, 20, 20});
    detail.Label("Date", {}, Theme::kHint.Centered()).At(0, 12, 300, 20);

    const Node letter = detail.Well("Letter").At(0, 40, 300, 208);
    // With the well 208 high, the bottom inset of 30 ends the text at 178, just where the sender's
    // line begins.
    letter.Paragraph("Content", {}, Theme::kBody).Fill({12, 10, 12, 30});
    letter.Label("From", {}, Theme::kHint.Right()).At(12, 178, 276, 22);

    const Node attachments = detail.Group("Attachments").At(0, 256, 300, 92);
    attachments.Heading("Heading", "附件").At(0, 0, 300, 24);
    const Node slot = attachments.Group("ExtList").At(0, 30, 300, 62).AsRow(6, Gravity::kLeft).ItemSlot();
    // Hidden until the detail is drawn, which shows it on the slots of a mail that has been
    // claimed.
    slot.Picture("ReceiveFlag", "UI/tick").Sized(26, 26).Pin(Gravity::kTopRight, {4, -4}).Hidden();

    // Shares its size and place with the delete button below; the detail's Draw shows one of them
    // at a time.
    detail.TextButton("Receive", "领取", Theme::kGoldButton).Sized(150, 44).Pin(Gravity::kBottom, {0, -4});
    detail.TextButton("Delete", "删除").Sized(150, 44).Pin(Gravity::kBottom, {0, -4});
}

}  // namespace kelmora
