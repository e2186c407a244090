/*
 * Checks drawing heroes with recruit tickets and books with library tickets: the quality given,
 * the tickets used, the limits on room and the free reroll of a ten-draw. Heroes go through a
 * Recruiting object, which remembers its last ten-draw for Reroll, while Realize is a plain
 * function and keeps no such batch. Tests hand out the exact number of tickets and then read the
 * bag, the roster and the progress counters. The roster holds one hero from the start, so its
 * expected sizes are one above the number added.
 */
#include "game/economy/TicketDraws.h"
#include "game/model/Book.h"
#include "game/model/Goods.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

constexpr int kRed = 4;
constexpr int kGold = 3;

// Counts a quality in either kind of result. Recruits carry it themselves, while books are items
// that carry it in their detail. The choice has to be made with if constexpr, since the branch for
// the other type would not compile.
template <class Records>
int CountOfQuality(const Records& records, int quality) {
    return static_cast<int>(std::ranges::count_if(records, [quality](const auto& record) {
        if constexpr (std::is_same_v<typename Records::value_type, ItemPtr>)
            return record->detail->quality == quality;
        else
            return record->quality == quality;
    }));
}

class TicketDrawsTest : public PlayerFixture {
protected:
    void GiveRecruitTickets(int grade, int count) { Bag().Add(BuildItem(RecruitTicket(grade), count)); }
    void GiveLibraryTickets(int grade, int count) { Bag().Add(BuildItem(LibraryTicket(grade), count)); }
    void AddHeroes(int count) {
        for (int i = 0; i < count; ++i) AddHero();
    }
};

TEST_F(TicketDrawsTest, AnOrdinaryTenDrawAlwaysHoldsARedHero) {
    // Nine rounds bring the roster from 1 to 91 heroes. A tenth would be refused for lack of room,
    // however many tickets there were.
    GiveRecruitTickets(kCommonTicket, 10 * 9);
    Recruiting recruiting(*player);
    for (int round = 0; round < 9; ++round) {
        const auto heroes = recruiting.Recruit(kCommonTicket, kBatchNum);
        ASSERT_TRUE(heroes);
        ASSERT_EQ(heroes->size(), kBatchNum);
        // Chance may add further red heroes, so one is the least and not the exact number.
        EXPECT_GE(CountOfQuality(*heroes, kRed), 1) << "round " << round;
    }
    EXPECT_EQ(Bag().Count(RecruitTicket().id), 0);
    EXPECT_EQ(Progress().recruitTimes, 90);
    EXPECT_EQ(Roster().list.size(), 91);
}

TEST_F(TicketDrawsTest, GoldAndRedTicketsGiveTheirOwnQuality) {
    GiveRecruitTickets(kGoldTicket, 10);
    // Ten for the batch and one for the single draw, so that both ways of drawing are shown to
    // keep to red and to use up the tickets.
    GiveRecruitTickets(kRedTicket, 11);
    Recruiting recruiting(*player);

    EXPECT_EQ(CountOfQuality(*recruiting.Recruit(kGoldTicket, kBatchNum), kGold), 10);
    EXPECT_EQ(CountOfQuality(*recruiting.Recruit(kRedTicket, kBatchNum), kRed), 10);
    EXPECT_EQ(CountOfQuality(*recruiting.Recruit(kRedTicket, 1), kRed), 1);
    EXPECT_EQ(Bag().Count(RecruitTicket(kGoldTicket).id), 0);
    EXPECT_EQ(Bag().Count(RecruitTicket(kRedTicket).id), 0);
}

TEST_F(TicketDrawsTest, ARefusedDrawChangesNothing) {
    // Notes the tickets and the roster just before the attempt and compares them after it, so that
    // each case is judged by itself. The progress counter is expected to be zero, so no draw may
    // succeed in this test.
    const auto expectRefused = [this](int quality, int num, std::string_view refusal) {
        const int tickets = Bag().Count(RecruitTicket(quality).id);
        const size_t heroes = Roster().list.size();
        EXPECT_EQ(Recruiting(*player).Recruit(quality, num).RefusalText(), refusal);
        EXPECT_EQ(Bag().Count(RecruitTicket(quality).id), tickets);
        EXPECT_EQ(Roster().list.size(), heroes);
        EXPECT_EQ(Progress().recruitTimes, 0);
    };
    GiveRecruitTickets(kCommonTicket, 9);
    expectRefused(kCommonTicket, kBatchNum, "招募券不足");
    expectRefused(kRedTicket, 1, "招募券不足");

    // The tenth ticket removes the earlier reason for refusal, and the 90 heroes bring in the
    // other: 91 in the roster and ten more would not fit.
    GiveRecruitTickets(kCommonTicket, 1);
    AddHeroes(90);
    expectRefused(kCommonTicket, kBatchNum, "弟子已满员，请先前往遣散弟子");
}

TEST_F(TicketDrawsTest, ARosterOfNinetyFiveTakesOneMoreButNotTen) {
    GiveRecruitTickets(kCommonTicket, 11);
    // With the first hero this makes 95. A ten-draw is refused as a whole and not cut down to the
    // places left, so a single draw still finds its ticket and its room.
    AddHeroes(94);
    Recruiting recruiting(*player);
    EXPECT_FALSE(recruiting.Recruit(kCommonTicket, kBatchNum));
    EXPECT_TRUE(recruiting.Recruit(kCommonTicket, 1));
    EXPECT_EQ(Roster().list.size(), 96);
}

TEST_F(TicketDrawsTest, ARerollReplacesTheLastTenForNoTicket) {
    GiveRecruitTickets(kGoldTicket, 10);
    Recruiting recruiting(*player);
    EXPECT_TRUE(recruiting.Reroll(recruiting.LastBatch()).empty()) << "nothing to draw again before a ten-draw";

    const auto first = *recruiting.Recruit(kGoldTicket, kBatchNum);
    // The number names this one ten-draw. Reroll uses it up, which is why a second call with the
    // same number returns nothing and leaves the new heroes in place.
    const int batch = recruiting.LastBatch();
    const auto second = recruiting.Reroll(batch);
    EXPECT_TRUE(recruiting.Reroll(batch).empty()) << "a second reward for the same ten-draw";

    ASSERT_EQ(second.size(), kBatchNum);
    EXPECT_EQ(CountOfQuality(second, kGold), 10) << "the same quality again";
    for (const auto& hero : first) EXPECT_EQ(Roster().Find(hero->id), nullptr);
    for (const auto& hero : second) EXPECT_NE(Roster().Find(hero->id), nullptr);
    // The ten new heroes take the places of the old ten, so the size stays at 1 + 10, yet
    // recruitTimes counts both draws.
    EXPECT_EQ(Roster().list.size(), 11);
    EXPECT_EQ(Progress().recruitTimes, 20);
    EXPECT_EQ(Bag().Count(RecruitTicket(kGoldTicket).id), 0);
}

TEST_F(TicketDrawsTest, ASingleDrawLeavesTheLastTenToReroll) {
    GiveRecruitTickets(kCommonTicket, 11);
    Recruiting recruiting(*player);
    const auto ten = *recruiting.Recruit(kCommonTicket, kBatchNum);
    const auto one = *recruiting.Recruit(kCommonTicket, 1);

    // The single draw came later but did not become the last batch, so the ten heroes are replaced
    // and the single one stays.
    recruiting.Reroll(recruiting.LastBatch());

    EXPECT_NE(Roster().Find(one.front()->id), nullptr);
    EXPECT_EQ(Roster().Find(ten.front()->id), nullptr);
}

TEST_F(TicketDrawsTest, AnOrdinaryTenRealizingHoldsARedBookOfTheChosenKind) {
    // A hundred tickets for ten rounds. All hundred books are kept in the bag, so the limit on
    // books has to allow exactly that many.
    GiveLibraryTickets(kCommonTicket, 10 * 10);
    for (int round = 0; round < 10; ++round) {
        const auto books = Realize(*player, BookKind::Talent, kCommonTicket, kBatchNum);
        ASSERT_TRUE(books);
        ASSERT_EQ(books->size(), kBatchNum);
        EXPECT_GE(CountOfQuality(*books, kRed), 1);
        for (const ItemPtr& book : *books) EXPECT_TRUE(book->detail->Is<Talent>());
    }
    EXPECT_EQ(Bag().BookCount(), 100);
    EXPECT_EQ(Bag().Count(LibraryTicket().id), 0);
    EXPECT_EQ(Progress().realizeTimes, 100);
}

TEST_F(TicketDrawsTest, AGoldRealizingGivesGoldSkillBooks) {
    GiveLibraryTickets(kGoldTicket, 10);
    const ItemList books = *Realize(*player, BookKind::Skill, kGoldTicket, kBatchNum);
    EXPECT_EQ(CountOfQuality(books, kGold), 10);
    for (const ItemPtr& book : books) EXPECT_TRUE(book->detail->Is<Skill>());
}

TEST_F(TicketDrawsTest, ARefusedRealizingChangesNothing) {
    GiveLibraryTickets(kCommonTicket, 9);
    EXPECT_EQ(Realize(*player, BookKind::Skill, kCommonTicket, kBatchNum).RefusalText(), "藏书券不足");

    GiveLibraryTickets(kCommonTicket, 1);
    // With 95 books held, ten more would pass a hundred, and now that the tenth ticket is there,
    // room is the only reason left to refuse.
    for (int i = 0; i < 95; ++i) Bag().Add(BuildItem(std::make_shared<Skill>()));
    EXPECT_EQ(Realize(*player, BookKind::Skill, kCommonTicket, kBatchNum).RefusalText(), "包裹空间不足，请先分解绝学");
    EXPECT_EQ(Bag().Count(LibraryTicket().id), 10);
    EXPECT_EQ(Progress().realizeTimes, 0);

    // The refused batch has left its tickets and places untouched, so a single book still goes in
    // as the 96th.
    EXPECT_TRUE(Realize(*player, BookKind::Skill, kCommonTicket, 1));
    EXPECT_EQ(Bag().BookCount(), 96);
}

}  // namespace
}  // namespace kelmora
