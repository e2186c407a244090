/*
 * Shows the mail list and the detail of one mail, both working on the same shared EmailItem, so a
 * claim made in the detail appears in the list at its next redraw. The rules for opening, claiming
 * and deleting lie in Mailbox, and the code here calls it and then redraws. Claims and deletions
 * refresh the list first and the badge after it.
 */
#include "screens/online/EmailPopup.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/ui/RichText.h"
#include "game/online/Mailbox.h"
#include "screens/shell/RedPointSystem.h"
#include "screens/shell/widgets/InventoryItemSlot.h"

namespace kelmora {
namespace {

Mailbox Box() {
    return Mailbox(Player::Current());
}

void RedrawBadge() {
    Player::Current().System<RedPointSystem>().Check(RedPointType::Email);
}

// IsOpen also switches the row's red dot, and a mail that fails it gets the read icon: it marks a
// mail that still wants attention, not one that has been looked at.
std::string_view Icon(const EmailItem& mail) {
    return Mailbox::IsOpen(mail) ? "Icons/Panel/email" : "Icons/Panel/email_read";
}

// "2026年3月1日 08:30:00", on the device's clock.
std::string DateText(const DateTime& moment) {
    // The instant stays the same and only the offset changes to the device's. Going through stoi
    // drops the leading zero, so "03" is shown as 3.
    const DateTime local{moment.unixSeconds, Engine::Current().GetClock().Local().utcOffsetSeconds};
    return fmt::format("{}年{}月{}日 {}", local.Format("%Y"), std::stoi(local.Format("%m")),
                       std::stoi(local.Format("%d")), local.Format("%H:%M:%S"));
}

}  // namespace

void EmailPopup::Start() {
    Player::Current().System<Email>().GetEmailList(*this, [this] { UpdateView(); });
    Child("BatchReceiveBtn").OnClick([this] { HandleBatchReceive(); });
    Child("BatchDeleteBtn").OnClick([this] { HandleBatchDelete(); });
    // Draws what is already held; the callback above draws again once the fetched list is in.
    UpdateView();
}

void EmailPopup::UpdateView() {
    const Email::MailList& list = Player::Current().System<Email>().list;
    ShowRows(Child("Wrapper"), list, [this](Widget row, const auto& mail) { DrawRow(row, mail); });
    Child("Count").SetText(fmt::format("{}/{}", list.size(), Mailbox::kMaxCapacity));
    Child("Empty").Show(list.empty());
}

void EmailPopup::DrawRow(Widget row, const std::shared_ptr<EmailItem>& mail) {
    row["Title"].SetText(mail->title);
    row["Ext"].Show(Mailbox::HasClaimable(*mail));
    row["RedPoint"].Show(Mailbox::IsOpen(*mail));
    row["Image"].SetSprite(Icon(*mail));
    row["Expire"].SetText(Mailbox::ExpireText(*mail, DeviceNow()));
    // The handler holds its own shared pointer, so the mail stays alive for the row even if the
    // list drops it.
    row.OnClick([this, mail] {
        Box().Open(*mail);
        ShowDetailPopup(mail);
    });
}

void EmailPopup::ShowDetailPopup(const std::shared_ptr<EmailItem>& mail) {
    auto& detail = OpenPopup<EmailDetail>();
    // Must be set before the detail's Start runs, as Draw dereferences it without a check.
    detail.currentEmailItem = mail;
    detail.mailbox = *this;
    UpdateView();
}

void EmailPopup::HandleBatchReceive() {
    const Outcome<ItemList> paid = Box().ReceiveAll();
    // The award is read only after this check; a refused claim leaves the list and the badge as
    // they were.
    if (!Report(paid)) return;
    Player::Current().notices.ShowAward(*paid);
    UpdateView();
    RedrawBadge();
}

void EmailPopup::HandleBatchDelete() {
    Box().DeleteFinished();
    UpdateView();
    RedrawBadge();
}

void EmailDetail::Start() {
    Child("Receive").OnClick([this] { HandleReceive(); });
    Child("Delete").OnClick([this] { HandleDelete(); });
    Draw();
}

void EmailDetail::Draw() {
    const EmailItem& mail = *currentEmailItem;
    Child("Title").SetText(mail.title);
    Child("Date").SetText(DateText(mail.createTime));
    Child("Content").SetText(mail.content);
    Child("From").SetText("—— " + RichText::Escape(mail.fromUserName));  // may be another player
    ShowRows(Child("ExtList"), mail.extList, [&mail](Widget slot, const ItemPtr& item) {
        slot.As<InventoryItemSlot>().Present(item);
        slot["ReceiveFlag"].Show(mail.receiveFlag);
    });
    Child("Attachments").Show(!mail.extList.empty());
    // The two conditions are opposites, so exactly one button shows: a mail with something left to
    // claim can't be deleted from here until it is claimed.
    Child("Receive").Show(Mailbox::HasClaimable(mail));
    Child("Delete").Show(!Mailbox::HasClaimable(mail));
}

void EmailDetail::HandleReceive() {
    const Outcome<ItemList> paid = Box().Receive(*currentEmailItem);
    if (!Report(paid)) return;
    // Drawn again from the changed mail, which ticks the claimed items and swaps the claim button
    // for the delete button.
    Draw();
    Player::Current().notices.ShowAward(*paid);
    AfterChange();
}

void EmailDetail::HandleDelete() {
    Box().Delete(currentEmailItem);
    AfterChange();
    Dismiss();
}

void EmailDetail::AfterChange() const {
    // The handle is tested first, so the detail also works without a list window to redraw; the
    // badge is refreshed either way.
    if (mailbox) mailbox->UpdateView();
    RedrawBadge();
}

}  // namespace kelmora
