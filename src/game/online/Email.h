// The mailbox: mail from the server, and mail that the game writes itself when the bag is full. It lives beside the
// Player, on the manager's object.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/model/EmailItem.h"

namespace kelmora {

class Email final : public Component {
public:
    using MailList = std::vector<std::shared_ptr<EmailItem>>;

    // Holds for the game's own mail only: the server delivers each mail once, so none of those is turned away.
    static constexpr int kMaxCapacity = 100;
    // Older mail is dropped when the game starts.
    static constexpr std::int64_t kKeepSeconds = 15 * 24 * 60 * 60;

    MailList list;  // newest first

    // False, with a toast, when the mailbox is full.
    bool Add(std::shared_ptr<EmailItem> mail);
    bool Add(ItemList attachments, std::string title, std::string content = {});
    void Remove(const std::shared_ptr<EmailItem>& mail);
    // Also for whoever changes a mail in place.
    void Store() const;

    // Fetches the server's new mail, once the player is no longer logged out.
    void GetEmailList();
    // The same, then calls `arrived` if there was any and the view still lives.
    void GetEmailList(Tracked& view, std::function<void()> arrived);

private:
    // Rather than at Start: a full bag may send mail in the very first frame, and that saves the list.
    void Awake() override;

    Routine Fetch(std::function<void()> arrived);
    void PutFirst(MailList mails);
};

}  // namespace kelmora
