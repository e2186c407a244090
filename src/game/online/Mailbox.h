// What the player does with the mail in the mailbox: opens it, claims its attachments, one mail or all at once, if the
// bag has room for them, and deletes what is done with.
#pragma once

#include <memory>
#include <string>

#include "game/foundation/Outcome.h"
#include "game/model/Player.h"
#include "game/online/Email.h"

namespace kelmora {

class Mailbox {
public:
    // The most books that a claim may bring the bag to, and the figure after the slash of the mail count.
    static constexpr int kMaxCapacity = 100;

    explicit Mailbox(Player& player) : player_(player), email_(player.System<Email>()) {}

    // Unread, or with attachments still to claim: what the badge counts.
    static bool IsOpen(const EmailItem& mail);
    static bool HasClaimable(const EmailItem& mail) { return !mail.extList.empty() && !mail.receiveFlag; }
    // "3天后过期", from now in Unix seconds.
    static std::string ExpireText(const EmailItem& mail, std::int64_t now);

    int Count() const { return static_cast<int>(email_.list.size()); }

    // Marks it read. The mark is saved with the next change of the mailbox.
    void Open(EmailItem& mail) const { mail.readFlag = true; }

    // Refuses with "包裹空间不足" when the equipment or the books would not fit in the bag.
    Outcome<void> Valid(const ItemList& items) const;
    // Pays the attachments into the bag and saves the mailbox; the items to show.
    Outcome<ItemList> Receive(EmailItem& mail) const;
    // Every mail with attachments to claim, or none of them when the bag has no room for all.
    Outcome<ItemList> ReceiveAll() const;

    void Delete(const std::shared_ptr<EmailItem>& mail) const { email_.Remove(mail); }
    // Keeps only the open mail.
    void DeleteFinished() const;

private:
    void Credit(EmailItem& mail) const;

    Player& player_;
    Email& email_;
};

}  // namespace kelmora
