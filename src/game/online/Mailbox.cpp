/*
 * Claims attachments in a fixed order: find what is claimable, check the room for the whole claim,
 * credit the bag, then save the mailbox. As nothing is paid before the check has passed, a refusal
 * leaves both bag and mail untouched. The readFlag and receiveFlag of a mail carry the state
 * between the methods: they decide whether it is open, claimable or ready to be deleted.
 */
#include "game/online/Mailbox.h"

#include <algorithm>

#include "game/model/Book.h"
#include "game/model/Equipment.h"
#include "game/online/Countdown.h"

namespace kelmora {
namespace {

constexpr std::string_view kNoRoom = "包裹空间不足";

int CountOf(const ItemList& items, bool (*holds)(const InventoryItemDetail&)) {
    return static_cast<int>(
        std::ranges::count_if(items, [holds](const ItemPtr& item) { return holds(*item->detail); }));
}

bool IsEquipment(const InventoryItemDetail& detail) {
    return detail.IsExactly<Equipment>();
}

bool IsBook(const InventoryItemDetail& detail) {
    return detail.Is<Book>();
}

// The attachments of several mails as the bag would take them: a stack once per id. The mails keep their own items.
ItemList Tally(const ItemList& items) {
    ItemList tally;
    for (const ItemPtr& item : items) {
        const auto same = std::ranges::find(tally, item->id, &InventoryItem::id);
        // Without addFlag, equal ids stay separate entries. Counts 3 and 2 of one id become a
        // single entry of 5 with the flag, and two entries without it.
        if (item->detail->addFlag && same != tally.end()) {
            (*same)->AddCount(item->count);
        } else {
            // A copy, because AddCount on a later match would otherwise change the item in the
            // mail.
            tally.push_back(ShallowCopy(*item));
        }
    }
    return tally;
}

}  // namespace

bool Mailbox::IsOpen(const EmailItem& mail) {
    // Reading finishes a mail without attachments; one with attachments stays open until they are
    // claimed, even if read.
    return mail.extList.empty() ? !mail.readFlag : !mail.receiveFlag;
}

std::string Mailbox::ExpireText(const EmailItem& mail, std::int64_t now) {
    // A mail 14 days old has 15 - 14 = 1 day left, which gives "1天后过期".
    return CountdownText(mail.createTime.unixSeconds + Email::kKeepSeconds - now) + "后过期";
}

Outcome<void> Mailbox::Valid(const ItemList& items) const {
    const MyInventory& bag = player_.myInventory;
    const int equipment = CountOf(items, IsEquipment);
    if (equipment > 0 && !bag.HasRoomForEquipment(equipment)) return Refusal{std::string(kNoRoom)};
    // One short of the limit, as the mailbox has always counted books.
    const int books = CountOf(items, IsBook);
    // With 97 books in the bag, 2 more make 99 and pass; 3 more make 100 and are refused.
    if (books > 0 && books + bag.BookCount() >= kMaxCapacity) return Refusal{std::string(kNoRoom)};
    return {};
}

void Mailbox::Credit(EmailItem& mail) const {
    // Keeps a mail from being paid out twice.
    if (mail.receiveFlag) return;
    // The bag gets its own copies, so that what it does to them never changes the mail.
    for (const ItemPtr& item : mail.extList) player_.myInventory.Add(DeepCopy(item));
    mail.readFlag = mail.receiveFlag = true;
}

Outcome<ItemList> Mailbox::Receive(EmailItem& mail) const {
    if (!HasClaimable(mail)) return Refusal{};
    if (auto room = Valid(mail.extList); !room) return room.GetRefusal();
    Credit(mail);
    email_.Store();
    return mail.extList;
}

Outcome<ItemList> Mailbox::ReceiveAll() const {
    std::vector<EmailItem*> claimable;
    ItemList attachments;
    for (const auto& mail : email_.list) {
        if (!HasClaimable(*mail)) continue;
        // Points to the mail itself, not to its slot in the list, so it stays good if the list
        // grows during the crediting.
        claimable.push_back(mail.get());
        attachments.insert(attachments.end(), mail->extList.begin(), mail->extList.end());
    }
    if (claimable.empty()) return Refusal{};
    // Only the check uses the merged tally; the caller gets the attachments unmerged.
    if (auto room = Valid(Tally(attachments)); !room) return room.GetRefusal();

    for (EmailItem* mail : claimable) Credit(*mail);
    email_.Store();
    return attachments;
}

void Mailbox::DeleteFinished() const {
    std::erase_if(email_.list, [](const auto& mail) { return !IsOpen(*mail); });
    email_.Store();
}

}  // namespace kelmora
