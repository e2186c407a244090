/*
 * Exercises Mailbox, the rules for claiming, opening, deleting and expiring laid over the mails
 * that Email keeps. Deliver puts a mail at the front of the list, and a claim moves its
 * attachments to the player's assets or bag and marks it received. Since the newest mail is at
 * index 0, the indices in the tests run against the order of delivery.
 */
#include "game/model/Skill.h"
#include "game/online/Mailbox.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MailboxTest : public PlayerFixture {
protected:
    void AddSystems(Object& manager) override { manager.AddComponent<Email>(); }

    Email& Mail() const { return player->System<Email>(); }
    // Each call builds a new Mailbox over the same player, so whatever one call leaves for the
    // next has to be in the player's own systems.
    Mailbox Box() const { return Mailbox(*player); }

    std::shared_ptr<EmailItem> Deliver(std::string title, ItemList attachments = {}) {
        EXPECT_TRUE(Mail().Add(std::move(attachments), std::move(title)));
        return Mail().list.front();
    }

    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const auto& mail : Mail().list) titles.push_back(mail->title);
        return titles;
    }
};

TEST_F(MailboxTest, ClaimingAllCreditsEachMailOnceAndLeavesTheirCountsAlone) {
    const auto first = Deliver("first", {BuildItem(Jade(), 100)});
    const auto second = Deliver("second", {BuildItem(Jade(), 50), BuildItem(FairyStone(), 7)});
    Deliver("letter");

    const auto paid = Box().ReceiveAll();
    ASSERT_TRUE(paid);
    // Mails are paid from the newest to the oldest and their items are not merged: 50 Jade and 7
    // FairyStone from "second", then 100 Jade from "first".
    EXPECT_THAT(Summary(*paid), ElementsAre("Jade x50", "FairyStone x7", "Jade x100"));
    EXPECT_EQ(Asset().GetJade(), 150);
    // Crediting must work on something other than the mail's own item, or this count would have
    // grown to the total of 150.
    EXPECT_THAT(Summary(first->extList), ElementsAre("Jade x100"));
    EXPECT_TRUE(first->receiveFlag && first->readFlag && second->receiveFlag);

    EXPECT_FALSE(Box().ReceiveAll());
    EXPECT_FALSE(Box().Receive(*first));
    EXPECT_EQ(Asset().GetJade(), 150);
    Relaunch();
    EXPECT_TRUE(Mail().list[1]->receiveFlag);
}

TEST_F(MailboxTest, AClaimThatWouldOverflowTheBagClaimsNothing) {
    FillBagWithEquipment(MyInventory::kMaxCapacity - 1);
    Deliver("stones", {BuildItem(FairyStone(), 10)});
    const auto one = Deliver("one piece", {BuildItem(Equipment())});
    Deliver("another piece", {BuildItem(Equipment())});

    // One place is free and two pieces need two, so the whole claim is refused. Even "stones", at
    // index 2 as the oldest mail, stays unclaimed and pays nothing.
    EXPECT_EQ(Box().ReceiveAll().RefusalText(), "包裹空间不足");
    EXPECT_FALSE(Mail().list[2]->receiveFlag);
    EXPECT_EQ(Asset().GetFairyStone(), 0);

    ASSERT_TRUE(Box().Receive(*one));  // the bag may fill to the last place
    EXPECT_EQ(Bag().EquipmentCount(), MyInventory::kMaxCapacity);
}

TEST_F(MailboxTest, BooksStopOneShortOfAHundred) {
    // With a capacity of 100 the loop adds 98 books. One more makes 99 and is allowed, two would
    // make 100 and are refused, so books stop below the number that equipment may reach.
    for (int book = 0; book < Mailbox::kMaxCapacity - 2; ++book) Bag().Add(Skill());
    const auto book = Deliver("book", {BuildItem(Skill())});
    EXPECT_TRUE(Box().Valid({BuildItem(Skill())}));
    EXPECT_EQ(Box().Valid({BuildItem(Skill()), BuildItem(Skill())}).RefusalText(), "包裹空间不足");
    EXPECT_TRUE(Box().Receive(*book));
    EXPECT_FALSE(Box().Valid({BuildItem(Skill())}));
}

TEST_F(MailboxTest, DeletingTheFinishedKeepsWhatIsStillOpen) {
    const auto claimed = Deliver("claimed", {BuildItem(Jade(), 1)});
    ASSERT_TRUE(Box().Receive(*claimed));
    Box().Open(*Deliver("read letter"));
    Deliver("new letter");
    // Having been read is not enough to finish a mail: while its attachment is unclaimed it
    // survives DeleteFinished.
    Box().Open(*Deliver("read, unclaimed", {BuildItem(Jade(), 1)}));

    Box().DeleteFinished();
    Relaunch();
    EXPECT_THAT(Titles(), ElementsAre("read, unclaimed", "new letter"));

    // Delete removes even an unclaimed mail, which moves "new letter" to index 0. That one has no
    // attachments, so opening it is enough to finish it.
    Box().Delete(Mail().list[0]);
    EXPECT_TRUE(Mailbox::IsOpen(*Mail().list[0]));
    Box().Open(*Mail().list[0]);
    EXPECT_FALSE(Mailbox::IsOpen(*Mail().list[0]));
}

TEST_F(MailboxTest, AMailSaysWhenItExpires) {
    EmailItem mail;
    mail.createTime = {kStartTime};
    // The text gives the largest unit that fits, rounded down: 86,400 seconds left are one day,
    // 86,399 are 23 hours, and 59 are zero minutes.
    for (auto [age, text] : {std::pair<std::int64_t, const char*>{0, "15天后过期"},
                             {Email::kKeepSeconds - 86'400, "1天后过期"},
                             {Email::kKeepSeconds - 86'399, "23小时后过期"},
                             {Email::kKeepSeconds - 3'600, "1小时后过期"},
                             {Email::kKeepSeconds - 59, "0分钟后过期"}}) {
        EXPECT_EQ(Mailbox::ExpireText(mail, kStartTime + age), text) << age;
    }
}

}  // namespace
}  // namespace kelmora
