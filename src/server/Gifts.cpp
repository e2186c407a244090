/*
 * Answers two requests, one for the mail that waits for the caller and one for the awards of a
 * gift code, and records in the database what was handed out so that it is not given again.
 */
#include "server/Gifts.h"

#include <fmt/format.h>

#include "game/model/EmailItem.h"
#include "game/model/GiftCode.h"
#include "server/Wire.h"

namespace kelmora::server {
namespace {

constexpr const char* kSenderName = "系统邮件";

EmailItem MailOf(const Rows& row) {
    EmailItem mail;
    mail.id = fmt::format("EmailItem_{}", row.Long("id"));
    mail.title = row.Text("title");
    mail.content = row.Text("content");
    mail.createTime = DateOf(row.Long("created"));
    mail.fromUserName = kSenderName;
    mail.toUserId = row.Int("role");
    mail.ext = row.Text("awards");
    return mail;
}

std::vector<EmailItem> WaitingMail(Database& database, int roleId) {
    std::vector<EmailItem> mails;
    Rows rows = database.Query("SELECT * FROM mails WHERE role = ? AND NOT delivered ORDER BY id DESC", {roleId});
    while (rows.Next()) mails.push_back(MailOf(rows));
    return mails;
}

std::string AwardsOf(Database& database, const std::string& code) {
    Rows row = database.Query("SELECT awards FROM gift_codes WHERE code = ?", {code});
    if (!row.Next()) throw Rejection(Status::NotFound, "礼包码不存在");
    return row.Text("awards");
}

}  // namespace

Reply DeliverMail(Backend& backend, const Request&, const Role& caller) {
    // The write lock is held from before the read, so mail that another connection writes cannot
    // slip in between and be marked delivered without being in the reply.
    Transaction transaction(backend.database);
    Reply reply = Success(WaitingMail(backend.database, caller.id));
    backend.database.Run("UPDATE mails SET delivered = 1 WHERE role = ? AND NOT delivered", {caller.id});
    transaction.Commit();
    return reply;
}

Reply RedeemGiftCode(Backend& backend, const Request& request, const Role& caller) {
    GiftCode gift;
    // Only the code is taken from the body; the awards come from the table.
    gift.code = ReadBody<GiftCode>(request).code;
    gift.awards = AwardsOf(backend.database, gift.code);
    // The insert is itself the check: a row that is already there makes it change nothing, so two
    // requests for one code cannot both pass.
    if (backend.database.Run("INSERT INTO redemptions VALUES (?, ?) ON CONFLICT DO NOTHING", {gift.code, caller.id}) ==
        0) {
        throw Rejection(Status::Conflict, "该礼包已经领取过了");
    }
    return Success(std::move(gift));
}

}  // namespace kelmora::server
