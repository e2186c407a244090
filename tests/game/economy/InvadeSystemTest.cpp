/*
 * Follows an invasion from the search that finds it to the waves that fight it. Watchtower::Search
 * may start one, InvadeSystem builds the invaders from the player's roster and keeps them in
 * invadeInfo, and BeginFight moves the first five from the queue into the team. ResetTeam then
 * replaces the fallen, and Reset restores the starting state. The stored copy is the invasion as
 * it began, so progress in a fight does not outlive a relaunch.
 */
#include "game/economy/InvadeSystem.h"
#include "game/economy/Watchtower.h"
#include "game/model/RefreshData.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

// At 30% a try, 60 misses in a row have a chance of 0.7^60, about one in two billion.
constexpr int kTries = 60;  // enough for a 30% chance to come up

class InvadeSystemTest : public PlayerFixture {
protected:
    void AddSystems(Object& manager) override { manager.AddComponent<InvadeSystem>(); }

    // Fetches the system from the player on each call, so tests get the current one after a
    // relaunch.
    InvadeSystem& Invasions() const { return player->System<InvadeSystem>(); }

    // Searches until an invasion comes or the tries run out; true when one came.
    bool SearchHard() const {
        for (int tries = 0; tries < kTries; ++tries) {
            if (Watchtower::Search(*player)) return true;
        }
        return false;
    }

    static std::vector<std::string> Ids(const std::vector<std::shared_ptr<HeroInfo>>& heroes) {
        std::vector<std::string> ids;
        // A gap becomes an empty string, so positions still line up when two lists are compared.
        for (const auto& hero : heroes) ids.push_back(hero ? hero->id : "");
        return ids;
    }
};

TEST_F(InvadeSystemTest, NoneComesBeforeTheLeaderReachesNinety) {
    Leader()->level = InvadeSystem::kLeaderLevel - 1;
    EXPECT_FALSE(SearchHard());
    // This text means that nothing was found. Once the day's invasions are used up, the refusal
    // reads differently.
    EXPECT_EQ(Watchtower::Search(*player).RefusalText(), "没有发现敌人踪迹");

    EXPECT_THAT(notices.badges, testing::IsEmpty());

    Leader()->level = InvadeSystem::kLeaderLevel;
    EXPECT_TRUE(SearchHard());
    EXPECT_THAT(notices.badges, testing::ElementsAre(RedPointType::Invade)) << "its badge lights at once";
    // While an invasion is waiting, a search succeeds without a new roll, so this line does not
    // depend on luck.
    EXPECT_TRUE(Watchtower::Search(*player));  // one is there already
}

TEST_F(InvadeSystemTest, FiveStartADayHoweverManyAreFoughtAndTheNextDayBringsMore) {
    Leader()->level = InvadeSystem::kLeaderLevel;
    for (int started = 0; started < 5; ++started) {
        ASSERT_TRUE(SearchHard());
        // Clears the invasion without a fight. If it stayed, the next search would succeed on it
        // and start nothing new. It also shows that the daily limit counts invasions started, not
        // battles fought.
        Invasions().SetInvadeInfo({});
    }
    EXPECT_FALSE(SearchHard());
    EXPECT_EQ(Watchtower::Search(*player).RefusalText(), "今日敌人已经消灭光了");

    clock.Advance(24 * 60 * 60);
    EXPECT_TRUE(SearchHard());
}

TEST_F(InvadeSystemTest, InvadersTakeAfterTheStrongestAndTheRestAfterTheirAverage) {
    Leader()->level = 90;
    AddHero(100);
    AddHero(80);
    // Sorts a copy, leaving the roster in its own order. Heroes of equal power keep their order in
    // the stable sort.
    std::vector<std::shared_ptr<HeroInfo>> ranked = Roster().list;
    std::ranges::stable_sort(ranked, std::greater(), &HeroInfo::Power);

    const InvadeInfo invasion = InvadeSystem::GetInvadeInfo(Roster());
    ASSERT_EQ(invasion.memberNum, 20);
    ASSERT_EQ(invasion.heroList.size(), 20);
    for (std::size_t i = 0; i < invasion.heroList.size(); ++i) {
        // The first three invaders copy the ranked heroes, and the others use the average level,
        // (90 + 100 + 80) / 3 = 90. The checks below allow five levels either way.
        const int model = i < ranked.size() ? static_cast<int>(ranked[i]->level) : 90;
        EXPECT_GE(invasion.heroList[i]->level, model - 5) << "invader " << i;
        EXPECT_LE(invasion.heroList[i]->level, model + 5) << "invader " << i;
        const HeroType type = invasion.heroList[i]->type;
        // Invaders fight in groups of five, so i % 5 is the slot an invader starts from: the first
        // two are front-line classes, and the other three are never tanks.
        if (i % 5 < 2) {
            EXPECT_THAT(type, testing::AnyOf(HeroType::Tank, HeroType::Warrior)) << "invader " << i;
        } else {
            EXPECT_NE(type, HeroType::Tank) << "invader " << i;
        }
    }
}

TEST_F(InvadeSystemTest, ALargeRosterMeetsTwentyFiveWhoseLevelsStopAtTheTop) {
    while (Roster().list.size() < 30) AddHero(238);  // the leader, at level 1, is the weakest and no model
    const InvadeInfo invasion = InvadeSystem::GetInvadeInfo(Roster());
    EXPECT_EQ(invasion.memberNum, 25);
    ASSERT_EQ(invasion.heroList.size(), 25);
    for (const auto& invader : invasion.heroList) {
        // The models are at 238, so the spread of five would run from 233 to 243, and the upper
        // end is cut to 240.
        EXPECT_GE(invader->level, 233);
        EXPECT_LE(invader->level, 240);
    }
}

TEST_F(InvadeSystemTest, TheAwardAlwaysBeginsWithStonesAndContributionAndHoldsFiveAtMost) {
    for (int roll = 0; roll < 20; ++roll) {
        const InvadeInfo invasion = InvadeSystem::GetInvadeInfo(Roster());
        ASSERT_GE(invasion.awardList.size(), 2);
        EXPECT_LE(invasion.awardList.size(), 5);
        EXPECT_EQ(Summary({invasion.awardList[0], invasion.awardList[1]}),
                  (std::vector<std::string>{"FairyStone x50000", "ContributeVal x500"}));
        EXPECT_EQ(Summary(invasion.punishmentList), std::vector<std::string>{"FairyStone x50000"});
    }
}

TEST_F(InvadeSystemTest, WavesReplaceTheFallenFromTheQueueAndAResetSendsEveryoneBack) {
    Invasions().SetInvadeInfo(InvadeSystem::GetInvadeInfo(Roster()));
    InvadeInfo& invasion = *Invasions().invadeInfo;
    // Ids are noted before the fight because BeginFight takes heroes out of heroList. The later
    // steps are all checked against this list.
    const std::vector<std::string> queue = Ids(invasion.heroList);

    ASSERT_TRUE(Watchtower::BeginFight(*player));
    EXPECT_EQ(Progress().invadeTimes, 1);
    EXPECT_EQ(Ids({invasion.team.begin(), invasion.team.end()}), std::vector(queue.begin(), queue.begin() + 5));
    EXPECT_EQ(Ids(invasion.actionList), Ids({invasion.team.begin(), invasion.team.end()}));
    EXPECT_EQ(Ids(invasion.heroList), std::vector(queue.begin() + 5, queue.end()));

    // Takes the ids of the fallen. The one in slot 2 is replaced by the next in the queue, the
    // sixth, and the neighbouring slot keeps its hero.
    Invasions().ResetTeam({queue[2]});
    EXPECT_EQ(invasion.team[2]->id, queue[5]);
    EXPECT_EQ(invasion.team[3]->id, queue[3]);

    // With the queue empty, the fallen invader stays in his slot instead of leaving a gap.
    invasion.heroList.clear();
    Invasions().ResetTeam({queue[5]});
    EXPECT_EQ(invasion.team[2]->id, queue[5]);  // nobody is left to take the place

    // What was stored is the invasion as it began: a relaunch brings the whole queue back, as a reset does.
    Relaunch();
    EXPECT_EQ(Ids(Invasions().invadeInfo->heroList), queue);
    // A default HeroTeam holds five null slots, so no wave is on the field until BeginFight is
    // called again.
    EXPECT_EQ(Invasions().invadeInfo->team, HeroTeam{});
    ASSERT_TRUE(Watchtower::BeginFight(*player));
    Invasions().Reset();
    EXPECT_EQ(Ids(Invasions().invadeInfo->heroList), queue);
    EXPECT_TRUE(Invasions().invadeInfo->actionList.empty());
}

TEST_F(InvadeSystemTest, WithoutAnInvasionThereIsNothingToFight) {
    EXPECT_FALSE(Watchtower::BeginFight(*player));
    EXPECT_EQ(Progress().invadeTimes, 0);

    // Three kinds of damage: text that breaks off, lists holding nothing but null, and a bare
    // null. Each must end as no invasion instead of one that cannot be fought.
    for (const char* damaged : {R"({"heroList":7)", R"({"heroList":[null],"awardList":[null]})", "null"}) {
        PlantText(InvadeSystem::kStoreKey, damaged);
        // The stored text is read at launch, so planting it has no effect until then.
        Relaunch();
        EXPECT_FALSE(Invasions().invadeInfo.has_value()) << damaged;
    }
}

TEST_F(InvadeSystemTest, AnInvaderLostFromADamagedSaveLeavesTheOthersToFight) {
    InvadeInfo invasion = InvadeSystem::GetInvadeInfo(Roster());
    invasion.heroList.resize(3);
    // Makes four entries with a gap in second place. Loading has to drop the gap and keep the
    // three real invaders.
    invasion.heroList.insert(invasion.heroList.begin() + 1, nullptr);
    Invasions().SetInvadeInfo(invasion);
    Relaunch();
    ASSERT_TRUE(Invasions().invadeInfo.has_value());
    EXPECT_EQ(Invasions().invadeInfo->heroList.size(), 3);
    EXPECT_GT(Watchtower::TotalPower(*Invasions().invadeInfo), 0);
    ASSERT_TRUE(Watchtower::BeginFight(*player));
    // Three invaders cannot fill five slots, so two stay null, and starting the fight must cope
    // with that.
    EXPECT_EQ(std::ranges::count(Invasions().invadeInfo->team, nullptr), 2);
}

TEST_F(InvadeSystemTest, ThePreparationCountsDownAndStopsAtNothing) {
    InvadeInfo invasion = InvadeSystem::GetInvadeInfo(Roster());
    clock.Advance(1);
    EXPECT_EQ(Watchtower::PreparationSecondsLeft(invasion), 1799);
    // Together with the first second, 1900 s have passed of the 1800 s allowed. The result has to
    // stop at 0 and not turn into -100.
    clock.Advance(1799 + 100);
    EXPECT_EQ(Watchtower::PreparationSecondsLeft(invasion), 0);
}

}  // namespace
}  // namespace kelmora
