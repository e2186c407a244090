/*
 * Checks what an operator gives to players, mails with items and gift codes, from the operator's
 * call to what the player's client reads. An Operator works on the data folder of the fixture's
 * backend, while two logged-in roles, Ann and Bob, ask that backend for their mail or redeem
 * codes. Two roles are needed to tell "once for each role" from "once for all".
 */
#include "game/model/EmailItem.h"
#include "game/model/GiftCode.h"
#include "game/model/Goods.h"
#include "server/BackendFixture.h"
#include "server/Operator.h"

namespace kelmora::server {
namespace {

class GiftsTest : public BackendFixture {
protected:
    static std::vector<EmailItem> MailOf(const ApiClient& client) {
        return DataOf<std::vector<EmailItem>>(client.Get("/email/list"));
    }
    static Reply Redeem(const ApiClient& client, const std::string& code) {
        return client.Post("/giftCode/convert", std::map<std::string, std::string>{{"code", code}});
    }

    Operator office{folder.Path()};
    ApiClient ann = LoggedIn("ann");
    ApiClient bob = LoggedIn("bob");
};

TEST_F(GiftsTest, AMailReachesItsRoleOnceWithItemsThatTheGameCanRead) {
    office.SendMail({ann.account.id, "贺礼", "请收下", {{"Jade", 50}, {"RecruitTicket_3", 2}}}, kStart);
    EXPECT_TRUE(MailOf(bob).empty());

    const auto mails = MailOf(ann);
    ASSERT_EQ(mails.size(), 1U);
    EXPECT_EQ(mails[0].title, "贺礼");
    EXPECT_EQ(mails[0].createTime.unixSeconds, kStart);
    // The items travel as JSON text inside the mail's own JSON, so they are parsed in a second
    // step.
    const auto awards = FromJson<ItemList>(mails[0].ext);
    ASSERT_EQ(awards.size(), 2U);
    EXPECT_TRUE(awards[0]->detail->Is<Jade>());
    EXPECT_EQ(awards[0]->count, 50);
    EXPECT_EQ(awards[1]->id, "RecruitTicket_3");

    // The first listing handed the mail out, so a second one finds nothing.
    EXPECT_TRUE(MailOf(ann).empty());
}

TEST_F(GiftsTest, ACodePaysEachRoleOnce) {
    office.AddGiftCode("Spring", {{"FairyStone", 1000}});
    // Codes are case-sensitive, and a miss does not use up Ann's turn: the right spelling still
    // pays her.
    EXPECT_EQ(Redeem(ann, "spring").status, Status::NotFound);
    EXPECT_EQ(FromJson<ItemList>(DataOf<GiftCode>(Redeem(ann, "Spring")).awards).at(0)->count, 1000);
    EXPECT_EQ(Redeem(ann, "Spring").status, Status::Conflict);
    EXPECT_EQ(Redeem(bob, "Spring").status, Status::Ok);
}

TEST_F(GiftsTest, TheOperatorsMistakesAreRefused) {
    // In turn: no count, an empty one, zero, a negative one, trailing text and a number beyond 32
    // bits.
    for (const char* text : {"Jade", "Jade=", "Jade=0", "Jade=-5", "Jade=1x", "Jade=99999999999"}) {
        EXPECT_THROW(ItemGrant::Parse(text), std::runtime_error) << text;
    }
    EXPECT_THROW(office.SendMail({.to = 0, .title = "无主"}, kStart), std::runtime_error);
    EXPECT_THROW(office.SendMail({ann.account.id, "错物", "", {{"Gold", 1}}}, kStart), std::runtime_error);
    // The refused mail with an unknown item must not have been stored in part.
    EXPECT_TRUE(MailOf(ann).empty());

    office.AddGiftCode("Twice", {{"Jade", 1}});
    EXPECT_THROW(office.AddGiftCode("Twice", {{"Jade", 2}}), std::runtime_error);
}

}  // namespace
}  // namespace kelmora::server
