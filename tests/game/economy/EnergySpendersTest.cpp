/*
 * Checks what the player gets for energy and how energy comes back: shaking the money tree by hand
 * or automatically, exploring, and drinking energy elixirs. A call either pays and records its
 * cost or is refused with a text and changes nothing. Shakes share a daily record whose cap is
 * fixed by its first reader, and the automatic mode draws on a separate store of seconds. The
 * tests set the energy, move the clock and then read balances, counters and the notices that were
 * raised.
 */
#include "game/economy/EnergyElixirs.h"
#include "game/economy/Exploration.h"
#include "game/economy/MoneyTree.h"
#include "game/model/Elixir.h"
#include "game/model/Equipment.h"
#include "game/model/LiveSkill.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

constexpr int kDay = 24 * 60 * 60;

class EnergySpendersTest : public PlayerFixture {
protected:
    // Adds the difference to reach an exact value, so going from 200 to 1 adds -199.
    void SetEnergy(int energy) { Asset().Add(Currency::Energy, energy - Asset().GetEnergy()); }
    // Reading is not free of effect: the first read of a day settles that day's cap, so a test
    // that wants another cap has to ask for it earlier.
    int FreeShakesToday() { return MoneyTree::TodaysFreeShakes().currentTimes; }
};

TEST_F(EnergySpendersTest, AShakePaysForEnergyThenForFreeThenATrifle) {
    SetEnergy(1);
    EXPECT_EQ(MoneyTree::NextYield(*player), 500);
    EXPECT_EQ(MoneyTree::Shake(*player), 500);
    EXPECT_EQ(Asset().GetEnergy(), 0);
    // A shake paid for with energy leaves the count of free shakes alone.
    EXPECT_EQ(FreeShakesToday(), 0);

    EXPECT_EQ(MoneyTree::Shake(*player), 50);
    EXPECT_EQ(FreeShakesToday(), 1);
    EXPECT_EQ(Asset().GetFairyStone(), 550);
    EXPECT_EQ(Progress().moneyTreeTimes, 2);
    EXPECT_EQ(notices.badges.back(), RedPointType::FairyStone);

    // Storing a used-up record saves shaking until the cap is reached. The cap is looked at before
    // the energy, so even with 200 energy the yield drops to 5 and nothing is spent.
    RefreshData today = MoneyTree::TodaysFreeShakes();
    today.currentTimes = today.maxTimes;
    today.Store();
    SetEnergy(200);
    EXPECT_EQ(MoneyTree::Shake(*player), 5);
    EXPECT_EQ(Asset().GetEnergy(), 200) << "past the cap, energy is not spent";
    EXPECT_EQ(FreeShakesToday(), MoneyTree::kFreeShakesPerDay);
    // The trifling shake counts towards the lifetime total as well, although the daily count
    // stands still.
    EXPECT_EQ(Progress().moneyTreeTimes, 3);

    clock.Advance(kDay);
    EXPECT_EQ(MoneyTree::Shake(*player), 500) << "a new day";
}

TEST_F(EnergySpendersTest, WhoeverReadsFirstOnADayFixesItsCap) {
    // The cap passed in matters only when the day's record is created. The second read asks for
    // the default and still gets 10'000, and the next day starts from the default again.
    EXPECT_EQ(MoneyTree::TodaysFreeShakes(10'000).maxTimes, 10'000);
    EXPECT_EQ(MoneyTree::TodaysFreeShakes().maxTimes, 10'000);
    clock.Advance(kDay);
    EXPECT_EQ(MoneyTree::TodaysFreeShakes().maxTimes, MoneyTree::kFreeShakesPerDay);
}

TEST_F(EnergySpendersTest, ALuckyShakeGrantsOneItemForTwoSeconds) {
    // The bonus item is random, so the loop shakes until the first award notice appears.
    SetEnergy(200);
    while (notices.awards.empty()) MoneyTree::Shake(*player);
    ASSERT_EQ(notices.awards.front().items.size(), 1);
    EXPECT_EQ(notices.awards.front().interval, 2);
    EXPECT_EQ(notices.awards.front().title, kAwardTitle);
}

// Replaces the three callbacks with counters and a log, so that the timing of the automatic mode
// can be measured without a view or real shakes.
class AutoShakeTest : public EnergySpendersTest {
protected:
    void SetUp() override {
        EnergySpendersTest::SetUp();
        autoShake.shake = [this] { ++shakes; };
        autoShake.tick = [this](int seconds) { shown.push_back(seconds); };
        autoShake.ended = [this] { ++endings; };
    }

    // Spawned while the fixture is constructed, before SetUp attaches the callbacks. Only a
    // reference is held here.
    MoneyTree::AutoShake& autoShake = Spawn<MoneyTree::AutoShake>();
    int shakes = 0;
    int endings = 0;
    std::vector<int> shown;
};

TEST_F(AutoShakeTest, ThereIsOnlyEverOneChain) {
    autoShake.SetOn(true);
    autoShake.Run();
    autoShake.Run();  // a second ad reward, say
    // At one shake per 0.6 s, 6 s hold ten shakes and six one-second ticks, taking 600 to 594. A
    // second chain would double both. The extra 0.05 s keeps the last step from falling just
    // outside the wait.
    Wait(6.05);
    EXPECT_EQ(shakes, 10);
    EXPECT_EQ(MoneyTree::AutoSecondsLeft(), 594);

    autoShake.SetOn(false);
    autoShake.Run();  // a reward that comes after the mode was turned off
    Wait(3);
    EXPECT_EQ(shakes, 10);
    EXPECT_EQ(MoneyTree::AutoSecondsLeft(), 594);
}

TEST_F(AutoShakeTest, TurningItOffAndOnQuicklyNeverDoublesThePace) {
    autoShake.SetOn(true);
    autoShake.Run();
    // Five rounds of 0.3 s add up to 1.5 s, enough for two shakes if an old chain lived on. Since
    // a restart begins a fresh wait, none may happen yet.
    for (int i = 0; i < 5; ++i) {
        Wait(0.3);
        autoShake.SetOn(false);
        autoShake.SetOn(true);
        autoShake.Run();
    }
    EXPECT_EQ(shakes, 0) << "each restart waits its 0.6 s again";
    // Counted from the last restart, 1.05 s covers the shake at 0.6 s and one tick, but not the
    // shake at 1.2 s.
    Wait(1.05);
    EXPECT_EQ(shakes, 1);
    EXPECT_EQ(MoneyTree::AutoSecondsLeft(), 599);
}

TEST_F(AutoShakeTest, TheLastSecondShowsThenTheModeEnds) {
    RefreshData time = RefreshData::Get("moneyTreeTime", 600);
    // For this record maxTimes holds the seconds left, so the mode starts with a single one.
    time.maxTimes = 1;
    time.Store();
    autoShake.SetOn(true);
    autoShake.Run();
    Wait(2.05);
    // The log fits a tick that shows the seconds before taking one off: 1 after the first second,
    // then 0 after the next, when the mode ends. The shakes at 0.6, 1.2 and 1.8 s make the three
    // counted below.
    EXPECT_EQ(shown, (std::vector<int>{1, 0}));
    EXPECT_FALSE(autoShake.IsOn());
    EXPECT_EQ(endings, 1);
    Wait(2);
    EXPECT_EQ(shakes, 3);

    MoneyTree::RefillAutoSeconds();
    autoShake.SetOn(true);
    autoShake.Run();
    Wait(2.05);
    // The log carries on from before. After the refill the first tick shows the full 600, so the
    // earlier end leaves nothing behind.
    EXPECT_EQ(shown, (std::vector<int>{1, 0, 600, 599}));
}

TEST_F(EnergySpendersTest, ADiscoverySpendsOneEnergyOrNothing) {
    SetEnergy(1);
    const int leaderExp = Leader()->exp;
    EXPECT_TRUE(Exploration::RandomAward(*player));
    EXPECT_EQ(Asset().GetEnergy(), 0);
    ASSERT_EQ(notices.awards.size(), 1);
    const ItemList& awards = notices.awards.front().items;
    // Experience and stones come with every discovery, and a third item only sometimes, hence two
    // or three.
    ASSERT_GE(awards.size(), 2);
    EXPECT_LE(awards.size(), 3);
    EXPECT_EQ(Summary({awards[0]}), std::vector<std::string>{"DirectExp x20"});
    EXPECT_EQ(awards[1]->id, "FairyStone");
    EXPECT_GE(awards[1]->count, 500);
    EXPECT_LE(awards[1]->count, 999);
    // What the notice shows and what reaches the balance must be the same amount, not two separate
    // rolls.
    EXPECT_EQ(Asset().GetFairyStone(), awards[1]->count);
    EXPECT_NE(Leader()->exp, leaderExp);
    EXPECT_EQ(notices.awards.front().interval, 0);

    EXPECT_EQ(Exploration::RandomAward(*player).RefusalText(), "体力不足");
    EXPECT_EQ(Asset().GetEnergy(), 0);
    // A refusal must raise no second notice.
    EXPECT_EQ(notices.awards.size(), 1);
}

TEST_F(EnergySpendersTest, FindsKeepToTheLeaderAndTheFurnace) {
    Leader()->level = 100;
    LiveSkillUtil::GetLiveSkill(LiveSkillType::Alchemy).level = LiveSkillUtil::kMaxLevel;
    int equipment = 0;
    int elixirs = 0;
    for (int tap = 0; tap < 400; ++tap) {
        // One energy per tap keeps each attempt payable without leaving a reserve.
        SetEnergy(1);
        ASSERT_TRUE(Exploration::RandomAward(*player));
        const ItemList& awards = notices.awards.back().items;
        // Taps without a third item say nothing about finds. The two detail checks below then sort
        // the finds by type, and other kinds pass uncounted.
        if (awards.size() < 3) continue;
        if (const auto piece = awards[2]->GetDetail<Equipment>()) {
            ++equipment;
            EXPECT_GE(piece->level, 95);
            EXPECT_LE(piece->level, 100);
        }
        if (const auto elixir = awards[2]->GetDetail<Elixir>()) {
            ++elixirs;
            EXPECT_EQ(elixir->type, ElixirType::Exp);
            EXPECT_EQ(elixir->level, Elixir::kMaxLevel) << "grades end at 4";
        }
    }
    // Without these counts the range checks above would also pass if no such item had ever turned
    // up.
    EXPECT_GT(equipment, 0);
    EXPECT_GT(elixirs, 0);
}

TEST_F(EnergySpendersTest, AnEnergyElixirIsDrunkOnceAndMayOverfill) {
    SetEnergy(199);
    EXPECT_EQ(EnergyElixirs::DrinkAny(*player).RefusalText(), "体力丹不足");
    Bag().Add(BuildItem(EnergyElixir(EnergyElixir::kSmall)));
    // Read before drinking, because the elixir leaves the bag when it is used.
    const int restores = Bag().EntriesOf(EnergyElixir::kClass).front()->GetDetail<EnergyElixir>()->value;

    EXPECT_TRUE(EnergyElixirs::DrinkAny(*player));
    // The full amount is added even though the player starts at 199, so nothing is cut off at a
    // limit.
    EXPECT_EQ(Asset().GetEnergy(), 199 + restores);
    EXPECT_EQ(EnergyElixirs::DrinkAny(*player).RefusalText(), "体力丹不足");
    // An id that is not an energy elixir is refused like an empty bag.
    EXPECT_EQ(EnergyElixirs::Drink(*player, "Jade").RefusalText(), "体力丹不足");
}

}  // namespace
}  // namespace kelmora
