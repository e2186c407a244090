/*
 * Checks sending heroes on trips, ending the trips and collecting their awards. The tasks live in
 * the store under Travel::kStoreKey and not in the Travel object, so a Travel made on the spot
 * sees trips begun through another, and Rig can swap the awards behind an existing one. A trip
 * passes through three steps: Send starts it, EndDue or EndAll marks it complete, and Collect pays
 * it and frees the hero. The daily number of trips is counted separately in a RefreshData record.
 */
#include <set>

#include "game/economy/Travel.h"
#include "game/foundation/UtilStore.h"
#include "game/model/LevelConfig.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

using Heroes = std::vector<std::shared_ptr<HeroInfo>>;

class TravelTest : public PlayerFixture {
protected:
    Heroes AddHeroes(int count) {
        Heroes heroes;
        for (int i = 0; i < count; ++i) {
            heroes.push_back(AddHero(45));
            // Starting from zero, a hero's experience after collecting is simply the amount the
            // trip paid.
            heroes.back()->exp = 0;
        }
        return heroes;
    }

    // Counts trips without sending anybody. A negative number gives them back.
    static void UseTrips(int trips) { Travel::GetRefreshData().Count(trips); }

    // Every trip ends, and its awards are the ones given.
    static void Rig(const ItemList& awards) {
        TravelTasks tasks = Util::GetStoreOr<TravelTasks>(Travel::kStoreKey);
        for (const auto& task : tasks) {
            task->awardList.clear();
            // Builds separate items for each task, so that merging the awards of one trip cannot
            // change those of another.
            for (const ItemPtr& item : awards) task->awardList.push_back(BuildItem(item->detail, item->count));
        }
        // The list read above is worked on here, and the change counts only once it is written
        // back.
        Util::SetStore(Travel::kStoreKey, tasks);
    }
};

TEST_F(TravelTest, AwardsGrowWithTheRealmAndTheLastRealmBringsItsOwnElixir) {
    EXPECT_EQ(Summary(Travel::BuildAwardList(*AddHero(45))).at(0), "DirectExp x3500");
    EXPECT_EQ(Summary(Travel::BuildAwardList(*AddHero(45))).at(1), "FairyStone x2000");

    const auto master = AddHero(LevelConfig::maxLevel);
    std::set<int> realms;
    for (int trip = 0; trip < 400; ++trip) {
        const ItemList awards = Travel::BuildAwardList(*master);
        // An elixir, if the trip brought one, is the last award; other trips give null here and
        // are passed over. Many trips are made because the set must end up holding the one
        // expected step.
        if (const auto elixir = awards.back()->GetDetail<AdvanceElixir>())
            realms.insert(static_cast<int>(elixir->level));
    }
    EXPECT_EQ(realms, std::set<int>{LevelConfig::GetStep(LevelConfig::maxLevel)});
}

TEST_F(TravelTest, PlacesAreBoundByTheDayAndByTheHeroesAway) {
    const Travel travel(*player);
    EXPECT_TRUE(travel.Send(AddHeroes(3)));
    UseTrips(21);
    // Both limits apply and the smaller one wins. 3 + 21 = 24 of the day's 25 trips are used,
    // which leaves one, although three heroes away would leave two of the five places.
    EXPECT_EQ(*travel.FreePlaces(), 1);

    UseTrips(1);
    EXPECT_EQ(travel.FreePlaces().RefusalText(), "今日游历次数已用完");

    // Takes the day's count back to zero, so that with five heroes away the number of places is
    // the only limit met.
    Travel::GetRefreshData().Count(-25);
    EXPECT_TRUE(travel.Send(AddHeroes(2)));
    EXPECT_EQ(travel.FreePlaces().RefusalText(), "最多5个弟子同时游历");
}

TEST_F(TravelTest, AHeroAwayIsNotSentTwice) {
    const Heroes heroes = AddHeroes(2);
    const Travel travel(*player);
    EXPECT_TRUE(travel.Send({heroes[0]}));
    // The hero already away is passed over in silence and the other one still leaves, so the trip
    // count rises by one and not by two.
    EXPECT_TRUE(travel.Send({heroes[0], heroes[1]}));  // a second press
    EXPECT_EQ(travel.Tasks().size(), 2);
    EXPECT_EQ(Progress().travelTimes, 2);
    EXPECT_EQ(Travel::GetRefreshData().currentTimes, 2);
}

TEST_F(TravelTest, AClockSetBackSinceOpeningSendsNobodyUsesNoTripAndSaysWhy) {
    const Heroes heroes = AddHeroes(2);
    const Travel travel(*player);
    // The device clock now reads earlier than when the game was opened. Send must refuse before it
    // counts the trips, or the day's places would be lost for nothing.
    clock.Advance(-60);
    EXPECT_EQ(travel.Send(heroes).RefusalText(), "系统时间异常，弟子暂时无法出发");
    EXPECT_TRUE(travel.Tasks().empty());
    EXPECT_EQ(Progress().travelTimes, 0);
    EXPECT_EQ(Travel::GetRefreshData().currentTimes, 0);

    EXPECT_TRUE(travel.Send({}));  // an empty choice says nothing
    clock.Advance(60);
    EXPECT_TRUE(travel.Send(heroes));
    EXPECT_EQ(Travel::GetRefreshData().currentTimes, 2);
}

TEST_F(TravelTest, TripsRunOnWhileTheGameIsClosedAndEndOnlyWhenTheTimeIsConfirmed) {
    EXPECT_TRUE(Travel(*player).Send(AddHeroes(1)));
    Relaunch(Travel::kTripSeconds - 1);
    Travel(*player).EndDue();
    EXPECT_FALSE(Travel(*player).Tasks()[0]->completeFlag);

    // The trip's time is now up by the clock, but a player time of zero means it is not confirmed,
    // and EndDue has to wait for that.
    clock.Advance(1);
    player->now = 0;
    Travel(*player).EndDue();
    EXPECT_FALSE(Travel(*player).Tasks()[0]->completeFlag);

    player->now = clock.Now();
    Travel(*player).EndDue();
    // The flag is read after a relaunch, so it must have been written to the store and not just
    // set in memory.
    Relaunch();
    EXPECT_TRUE(Travel(*player).Tasks()[0]->completeFlag);
}

TEST_F(TravelTest, CollectingPaysEachHeroItsOwnExperienceAndMergesTheRestOnce) {
    const Heroes heroes = AddHeroes(2);
    const Travel travel(*player);
    EXPECT_TRUE(travel.Send(heroes));
    Rig({BuildItem(DirectExp(), 700), BuildItem(FairyStone(), 2000), BuildItem(EnergyElixir(EnergyElixir::kSmall))});
    clock.Advance(100);
    // Sent after Rig, so this trip keeps its own awards, and 100 s later than the others, so it is
    // still running when they end.
    const auto running = AddHero();
    EXPECT_TRUE(travel.Send({running}));
    EXPECT_EQ(travel.Collect().RefusalText(), "暂无可领取奖励");

    clock.Advance(Travel::kTripSeconds - 100);
    travel.EndDue();
    const std::int64_t stones = Asset().GetFairyStone();
    const auto collected = travel.Collect();

    ASSERT_TRUE(collected);
    const std::string elixir = EnergyElixir(EnergyElixir::kSmall).id;
    // The experience is missing from the list because it went straight to the heroes, 700 each.
    // The rest of the two trips is merged: 2 * 2000 stones and two elixirs.
    EXPECT_EQ(Summary(*collected), (std::vector<std::string>{"FairyStone x4000", elixir + " x2"}));
    EXPECT_EQ(Asset().GetFairyStone(), stones + 4000);
    EXPECT_EQ(Bag().Count(elixir), 2);
    for (const auto& hero : heroes) EXPECT_EQ(hero->exp, 700) << hero->name;
    EXPECT_EQ(travel.Collect().RefusalText(), "暂无可领取奖励");
    EXPECT_EQ(Asset().GetFairyStone(), stones + 4000);
    EXPECT_TRUE(travel.IsAway(running->id));
}

TEST_F(TravelTest, TheAdEndsEveryTripAndTheDepartedLeaveTheStore) {
    const Heroes heroes = AddHeroes(2);
    const Travel travel(*player);
    EXPECT_TRUE(travel.Send(heroes));
    // The hero leaves the roster while the trip is running. Ending the trips then drops that task
    // instead of completing it, so one remains.
    Roster().Remove(heroes[0]->id);

    travel.EndAll();
    travel.EndAll();  // a late second reward

    const auto stored = Util::GetStoreOr<TravelTasks>(Travel::kStoreKey);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0]->heroId, heroes[1]->id);
    EXPECT_TRUE(stored[0]->completeFlag);
    // A trip ended early must show no time left, although its normal duration has not passed.
    EXPECT_EQ(stored[0]->SecondsLeft(), 0);
}

}  // namespace
}  // namespace kelmora
