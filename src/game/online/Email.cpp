#include "game/online/Email.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/foundation/HttpUtil.h"
#include "game/foundation/UtilStore.h"
#include "game/model/Player.h"

namespace kelmora {
namespace {

constexpr std::string_view kStoreKey = "emailList";
constexpr double kLogoutPollSeconds = 1;

// The server will not send the mail again, so it is kept, with its text, even when the attachments make no sense.
ItemList ReadAttachments(const EmailItem& mail) {
    if (mail.ext.empty()) return {};
    auto attachments = TryFromJson<ItemList>(mail.ext);
    if (!attachments) Log::Warn("The attachments of a mail cannot be read");
    return attachments.value_or(ItemList());
}

// What the server sends. For the same reason, a mail that cannot be read at all costs none of the others.
using Delivery = TolerantList<std::shared_ptr<EmailItem>>;

}  // namespace

void Email::Awake() {
    list = Util::GetStoreList<MailList::value_type>(kStoreKey);
    const std::int64_t expired = DeviceNow() - kKeepSeconds;
    std::erase_if(list, [expired](const auto& mail) { return mail->createTime.unixSeconds <= expired; });
}

bool Email::Add(std::shared_ptr<EmailItem> mail) {
    if (std::ssize(list) >= kMaxCapacity) {
        Player::Current().notices.ShowMsg("邮件空间已满");
        return false;
    }
    if (mail->fromUserName.empty()) mail->fromUserName = "系统邮件";
    if (mail->toUserId == 0) mail->toUserId = Util::GetUserId();
    list.insert(list.begin(), std::move(mail));
    Store();
    return true;
}

bool Email::Add(ItemList attachments, std::string title, std::string content) {
    const Clock& clock = Engine::Current().GetClock();
    auto mail = std::make_shared<EmailItem>();
    mail->title = std::move(title);
    mail->content = std::move(content);
    mail->extList = std::move(attachments);
    mail->createTime = {clock.Now(), clock.Local().utcOffsetSeconds};
    return Add(std::move(mail));
}

void Email::Remove(const std::shared_ptr<EmailItem>& mail) {
    if (const auto found = std::ranges::find(list, mail); found != list.end()) list.erase(found);
    Store();
}

void Email::Store() const {
    Util::SetStoreAsync(kStoreKey, list);
}

void Email::GetEmailList() {
    StartRoutine(Fetch([] {}));
}

void Email::GetEmailList(Tracked& view, std::function<void()> arrived) {
    StartRoutine(Fetch([view = Handle<Tracked>(view), arrived = std::move(arrived)] {
        if (view) arrived();
    }));
}

Routine Email::Fetch(std::function<void()> arrived) {
    // A logged-out player is about to restore a save, which would overwrite whatever came now.
    while (Util::GetFlag(StoreKey::kLogoutFlag)) co_await Seconds(kLogoutPollSeconds);

    HttpUtil::Get<Delivery>(*this, "/email/list", [this, arrived](Delivery delivery) {
        for (const DroppedElement& mail : delivery.dropped)
            Log::Warn("A mail, or a part of one, cannot be read and is left out: {}", mail.Describe());
        if (delivery.elements.empty()) return;
        PutFirst(std::move(delivery.elements));
        arrived();
    });
}

void Email::PutFirst(MailList mails) {
    std::ranges::stable_sort(mails, std::greater(), &EmailItem::createTime);
    for (const auto& mail : mails) mail->extList = ReadAttachments(*mail);
    list.insert(list.begin(), mails.begin(), mails.end());
    Store();
    Player::Current().notices.RedrawBadge(RedPointType::Email);
}

}  // namespace kelmora
