// The mailbox's window: every mail with the time it has left, the count against the limit, and claiming or deleting
// all at once. A row opens the mail's detail, where its attachments are claimed or the mail is deleted.
#pragma once

#include <memory>

#include "game/model/EmailItem.h"
#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class EmailPopup : public ObjectPool {
public:
    static constexpr std::string_view kTemplate = "EmailPopup";
    static void Build(Node root);

    void UpdateView();

private:
    void Start() override;
    void DrawRow(Widget row, const std::shared_ptr<EmailItem>& mail);
    void ShowDetailPopup(const std::shared_ptr<EmailItem>& mail);
    void HandleBatchReceive();
    void HandleBatchDelete();
};

// One mail, opened from the mailbox's window, which it redraws after each change.
class EmailDetail : public ObjectPool {
public:
    static constexpr std::string_view kTemplate = "EmailDetail";
    static void Build(Node root);

    std::shared_ptr<EmailItem> currentEmailItem;  // required
    Handle<EmailPopup> mailbox;                   // redrawn after a change

private:
    void Start() override;
    void Draw();
    void HandleReceive();
    void HandleDelete();
    void AfterChange() const;
};

}  // namespace kelmora
