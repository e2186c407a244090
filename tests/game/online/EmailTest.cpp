/*
 * Runs a player's Email component against a fake server, covering mail the game adds itself, mail
 * fetched from /email/list and what a relaunch reads back from the store. A fetch test asks with
 * GetEmailList and then lets Deliver answer one waiting request, while a storage test ends in
 * Relaunch, so that it judges what was saved. The checks mostly compare titles in list order,
 * newest own mail first.
 */
#include "engine/core/Log.h"
#include "game/online/Email.h"
#include "support/game/FakeServer.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EmailTest : public PlayerFixture {
protected:
    void AddSystems(Object& manager) override { manager.AddComponent<Email>(); }

    Email& Mailbox() const { return player->System<Email>(); }

    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const auto& mail : Mailbox().list) titles.push_back(mail->title);
        return titles;
    }

    static std::shared_ptr<EmailItem> ServerMail(std::string title, int secondsOld = 0, std::string ext = {}) {
        auto mail = std::make_shared<EmailItem>();
        mail->title = std::move(title);
        // A larger secondsOld gives an earlier creation time, which is what puts a fetched mail
        // further down the list.
        mail->createTime = {kStartTime - secondsOld};
        mail->ext = std::move(ext);
        return mail;
    }

    // Answers a fetch that is already waiting, so GetEmailList has to come first. The Step
    // afterwards lets the reply reach the mailbox.
    void Deliver(Email::MailList mails) {
        network.Answer("/email/list", 200, Envelope(std::move(mails)));
        Step();
    }

    FakeNetwork& network = InstallFakeServer(engine);
};

TEST_F(EmailTest, OwnMailIsKeptForFifteenDays) {
    Mailbox().Add({BuildItem(Jade(), 5)}, "older");
    clock.Advance(1);
    Mailbox().Add({BuildItem(Jade(), 7)}, "younger");

    // The first mail is one second older than the second, so the relaunch finds them at ages
    // kKeepSeconds and kKeepSeconds - 1. A mail is dropped as soon as its age reaches the limit.
    Relaunch(Email::kKeepSeconds - 1);

    ASSERT_THAT(Titles(), ElementsAre("younger"));
    const EmailItem& mail = *Mailbox().list[0];
    EXPECT_THAT(Summary(mail.extList), ElementsAre("Jade x7"));
    EXPECT_EQ(mail.fromUserName, "系统邮件");

    Mailbox().Remove(Mailbox().list[0]);
    Relaunch();
    EXPECT_THAT(Titles(), IsEmpty());
}

TEST_F(EmailTest, AFullMailboxRefusesOwnMailButNeverTheServers) {
    for (int count = 0; count < Email::kMaxCapacity; ++count) ASSERT_TRUE(Mailbox().Add({}, "own"));
    EXPECT_FALSE(Mailbox().Add({}, "one too many"));
    EXPECT_THAT(notices.toasts, ElementsAre("邮件空间已满"));

    Mailbox().GetEmailList();
    // The hundred own mails fill the mailbox, yet the gift still comes in, which makes 101.
    // Capacity limits Add, not the fetch.
    Deliver({ServerMail("gift")});
    EXPECT_EQ(Titles().size(), 101u);
}

TEST_F(EmailTest, FetchedMailGoesFirstAndAnUnreadableOneCostsNoOther) {
    const LogCapture log;
    Mailbox().Add({}, "own");
    Mailbox().GetEmailList();
    // Fetched mails are sorted newest first, equal times keep the server's order, and the null
    // entry is skipped. "own" ends up last, behind even the mail dated sixty seconds back.
    Deliver({ServerMail("old", 60, ToJson(ItemList{BuildItem(Jade(), 100)})), ServerMail("broken", 5, "[{"),
             ServerMail("same second", 5), nullptr});
    EXPECT_THAT(notices.badges, ElementsAre(RedPointType::Email));

    Relaunch();

    ASSERT_THAT(Titles(), ElementsAre("broken", "same second", "old", "own"));
    // An attachment text that cannot be parsed is kept as it came, and the mail simply has no
    // attachments.
    EXPECT_EQ(Mailbox().list[0]->ext, "[{");
    EXPECT_THAT(Mailbox().list[0]->extList, IsEmpty());
    EXPECT_THAT(Summary(Mailbox().list[2]->extList), ElementsAre("Jade x100"));
}

TEST_F(EmailTest, AMailThatCannotBeReadAtAllCostsNoOther) {
    const LogCapture log;
    Mailbox().GetEmailList();
    // Written by hand because ServerMail cannot produce these entries: a number for a title, and a
    // bare string in place of a mail. Only the third entry is a readable mail.
    network.Answer("/email/list", 200, R"({"data":[{"title":5},"mail",{"title":"gift","ext":"[]"}]})");
    Step();
    EXPECT_THAT(Titles(), ElementsAre("gift"));
}

// As another version of the game, or a damaged disk, may leave the mailbox.
TEST_F(EmailTest, AStoredMailThatCannotBeReadCostsTheMailboxNoOther) {
    const LogCapture log;
    Mailbox().Add({BuildItem(Jade(), 5)}, "first");
    clock.Advance(1);
    Mailbox().Add({BuildItem(Jade(), 7)}, "second");
    clock.Advance(1);
    Mailbox().Add({BuildItem(Jade(), 9)}, "third");
    Step();
    std::string stored = StoredJson("emailList");
    // The second cannot be read at all; the third holds an attachment of a kind that this version does not know.
    const std::string second = R"("title":"second")";
    ASSERT_NE(stored.find(second), std::string::npos);
    stored.replace(stored.find(second), second.size(), R"("title":5)");
    const std::string attachments = R"("extList":[)";
    // The search starts at the third mail's title and takes the next attachment list, so it relies
    // on the title being stored before extList within a mail.
    const std::size_t third = stored.find(attachments, stored.find(R"("title":"third")"));
    ASSERT_NE(third, std::string::npos);
    // The foreign attachment goes in front of the Jade already there, so its trailing comma keeps
    // the JSON valid and the damage stays within this one list.
    stored.insert(third + attachments.size(),
                  R"({"id":"Lantern_X","count":"1","detail":{"$type":"Lantern, Kelmora","id":"Lantern_X"}},)");
    PlantText("emailList", stored);
    Relaunch();

    ASSERT_THAT(Titles(), ElementsAre("third", "first"));
    EXPECT_THAT(Summary(Mailbox().list[0]->extList), ElementsAre("Jade x9"));
    EXPECT_THAT(Summary(Mailbox().list[1]->extList), ElementsAre("Jade x5"));
    const std::string sideKey = "unreadable:" + Util::GetStoreKey("emailList");
    // The whole stored text is set aside under its own key before the mailbox goes on without the
    // unreadable parts. The later Add and Relaunch must leave that copy as it is.
    EXPECT_EQ(store.Get(sideKey), stored);
    EXPECT_TRUE(log.Contains("Lantern_X"));

    Mailbox().Add({}, "fourth");
    Relaunch();
    EXPECT_THAT(Titles(), ElementsAre("fourth", "third", "first"));
    EXPECT_EQ(store.Get(sideKey), stored);
}

TEST_F(EmailTest, AViewHearsOnlyOfRealMailAndOnlyWhileItLives) {
    Object& view = engine.Root().AddChild("View");
    int redraws = 0;
    // Three fetches wait at once, and each Deliver below answers one of them.
    for (int fetch = 0; fetch < 3; ++fetch) Mailbox().GetEmailList(view, [&redraws] { ++redraws; });

    Deliver({});
    EXPECT_THAT(notices.badges, IsEmpty());
    Deliver({ServerMail("first")});
    view.Destroy();
    // The mail still arrives, but its callback belongs to the destroyed view and stays silent.
    // With no redraw for the empty reply either, only "first" is counted.
    Deliver({ServerMail("second")});

    EXPECT_EQ(redraws, 1);
    EXPECT_THAT(Titles(), ElementsAre("second", "first"));
}

TEST_F(EmailTest, TheFetchWaitsWhileThePlayerIsLoggedOut) {
    Util::SetStore(StoreKey::kLogoutFlag, true);
    Mailbox().GetEmailList();
    Wait(5);
    EXPECT_THAT(network.requests, IsEmpty());

    Util::SetStore(StoreKey::kLogoutFlag, false);
    // Nobody asks again here: the fetch held back by the flag goes out by itself within two
    // seconds of its removal, and only once.
    Wait(2);
    EXPECT_EQ(network.CountOf("/email/list"), 1);
}

}  // namespace
}  // namespace kelmora
