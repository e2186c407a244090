/*
 * Runs gathering tasks through play, relaunches and clock changes, and counts what they pay. Send
 * hands a task to LiveSkillTask, Play lets time pass in the running game, and Relaunch closes it
 * for a number of seconds before it loads its stored tasks again. Payments reads the result back
 * from the skill's experience, which builds up for the length of a test. Cases that run in a loop
 * therefore compare with a count taken beforehand, and the two loops over quit times remove their
 * task at the end, so that it cannot pay into the next case.
 */
#include <set>

#include "game/economy/LiveSkillTask.h"
#include "game/model/RawMaterial.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

constexpr int kInterval = LiveSkillTask::kIncomeInterval;
constexpr int kMostAway = LiveSkillTask::kMaxOfflineInterval;
constexpr LiveSkillType kSkill = LiveSkillType::Mining;

class LiveSkillTaskTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        engine.RegisterScene("Home", [](Object&) {});
        engine.LoadScene("Home");
        Step();
    }

    void AddSystems(Object& manager) override { manager.AddComponent<LiveSkillTask>(); }

    LiveSkillTask& Tasks() const { return player->System<LiveSkillTask>(); }

    GatheringTaskPtr Send(int tier = 1, float addition = 0) {
        auto task = std::make_shared<LiveSkillTaskItem>();
        task->heroId = AddHero()->id;
        task->liveSkillType = kSkill;
        task->liveSkillLevel = tier;
        task->addition = addition;
        Tasks().AddTask(task);
        return task;
    }

    // Every payment, online or caught up, brings the skill one point of experience.
    static int Payments() {
        // skill.exp holds just the points gathered since the last level-up, so the points spent on
        // earlier levels are added back. At level 3 with 4 points the count is GetMaxExp(1) +
        // GetMaxExp(2) + 4.
        const LiveSkill& skill = LiveSkillUtil::GetLiveSkill(kSkill);
        int paid = skill.exp;
        for (int level = 1; level < skill.level; ++level) paid += LiveSkillUtil::GetMaxExp(level);
        return paid;
    }

    void Play(double seconds) { Wait(seconds, 1); }

    // Finds the first award list shown under the catch-up title, or null if there was none. The
    // pointer leads into notices.awards, so use it before further awards are recorded.
    const RecordedNotices::Award* CatchUp() const {
        for (const auto& award : notices.awards) {
            if (award.title == "离线收益") return &award;
        }
        return nullptr;
    }
};

TEST_F(LiveSkillTaskTest, WhileTheGameRunsATaskPaysEveryIntervalCountedFromItsLastPayment) {
    const GatheringTaskPtr task = Send();
    // The two checks stand two seconds to either side of the payment, at 598 and 602 s, so that a
    // frame more or less does not decide the result.
    Play(kInterval - 2);
    EXPECT_EQ(Payments(), 0);
    Play(4);
    EXPECT_EQ(Payments(), 1);
    EXPECT_GT(Bag().Count(GatheringTables::GetRawMaterials(kSkill, 1).front()->id), 0);
    EXPECT_THAT(notices.badges, testing::IsSupersetOf({RedPointType::Crafting, RedPointType::Alchemy}));

    Tasks().RemoveTask(task);
    Play(2 * kInterval);
    EXPECT_EQ(Payments(), 1);
}

// Whenever the game is closed and however long it stays closed within the cap, the payments come out as if it had
// run all along: none twice, none lost.
TEST_F(LiveSkillTaskTest, AQuitAnywhereInTheIntervalNeitherRepeatsNorLosesAPayment) {
    for (const int ranBeforeQuit : {0, 1, 2, 299, 598, 599, 600, 601, 1199, 1201}) {
        // The figures lie on and around multiples of the 600 s interval, where a payment is
        // easiest to repeat or lose. The longest case, 13'000 s, stays under the four-hour cap of
        // 14'400 s even with 599 s of a begun interval added.
        for (const int away : {1, 2, 299, 598, 600, 601, 1799, 3600, 13'000}) {
            SCOPED_TRACE(testing::Message() << "quit after " << ranBeforeQuit << " s, away for " << away << " s");
            const std::int64_t start = DeviceNow();
            const int paidBefore = Payments();
            const GatheringTaskPtr task = Send();

            Play(ranBeforeQuit);
            Relaunch(away);
            // Play continues to the middle of a later interval, counted from the moment of
            // sending, so small delays in the relaunch do not matter. For 299 s played and 598 s
            // away, 897 / 600 + 2 gives 3, and the check falls at start + 2100 s, where three
            // payments are due.
            const int wholeIntervals = (ranBeforeQuit + away) / kInterval + 2;
            Play(static_cast<double>(start + wholeIntervals * kInterval + kInterval / 2 - DeviceNow()));

            EXPECT_EQ(Payments() - paidBefore, wholeIntervals);
            // The relaunch has loaded the tasks from the store again, so the one to remove is
            // taken from the current list and not from what Send returned.
            Tasks().RemoveTask(Tasks().tasks.front());
        }
    }
}

TEST_F(LiveSkillTaskTest, TimeAwayIsPaidForFourHoursAtMost) {
    for (const int ranBeforeQuit : {0, 300, 599}) {
        SCOPED_TRACE(testing::Message() << "quit after " << ranBeforeQuit << " s");
        const int paidBefore = Payments();
        Send();
        Play(ranBeforeQuit);
        // Five hours are 18'000 s, past the cap of 14'400 s, so 24 payments are due. The part of
        // an interval played before quitting, even 599 s, must not add a 25th.
        Relaunch(5 * 60 * 60);
        Play(2);
        EXPECT_EQ(Payments() - paidBefore, kMostAway / kInterval);

        // Time beyond the cap is gone, the part of an interval with it: the next payment is a whole interval away.
        Play(kInterval - 6);
        // About 596 s after the relaunch nothing more may have been paid; the 8 s that follow
        // carry the time past 600 s. If the 599 s played before quitting still counted, the
        // payment would have come long before.
        EXPECT_EQ(Payments() - paidBefore, kMostAway / kInterval);
        Play(8);
        EXPECT_EQ(Payments() - paidBefore, kMostAway / kInterval + 1);
        Tasks().RemoveTask(Tasks().tasks.front());
    }
}

TEST_F(LiveSkillTaskTest, TheCatchUpMergesTasksIntoOneListAndKeepsTheIntervalThatHadBegun) {
    Send();
    Send();
    // 1000 s hold one whole interval and 400 s of the next, so the two tasks make one payment each
    // and both have 200 s left to wait.
    Relaunch(1000);
    Play(2);

    const auto* catchUp = CatchUp();
    ASSERT_NE(catchUp, nullptr);
    const auto [main, second] = GatheringTables::GetRawMaterials(kSkill, 1);
    ASSERT_GE(catchUp->items.size(), 2);
    EXPECT_EQ(catchUp->items[0]->id, main->id);
    EXPECT_EQ(catchUp->items[1]->id, second->id);
    // The bag total can equal the first entry only if both tasks' main material was added into
    // that one entry; a separate entry for each task would show less than the bag holds.
    EXPECT_EQ(Bag().Count(main->id), catchUp->items[0]->count);
    EXPECT_EQ(Payments(), 2);
    for (const GatheringTaskPtr& task : Tasks().tasks) EXPECT_NEAR(task->SecondsToIncome(), kInterval - 400, 2);
}

TEST_F(LiveSkillTaskTest, NothingIsPaidUntilTheTimeIsConfirmed) {
    Send();
    Relaunch(1800);
    // Zero stands for a time that has not been confirmed. More than a whole interval is played in
    // this state, so neither the catch-up nor the running payment may go by the device clock
    // alone.
    player->now = 0;
    Play(kInterval + 10);
    EXPECT_EQ(Payments(), 0);
    EXPECT_EQ(CatchUp(), nullptr);

    player->now = DeviceNow();
    Play(2);
    // The wait for confirmation counts as well: 1800 + 610 = 2410 s, which makes four payments,
    // with the remaining 10 s left to run.
    EXPECT_EQ(Payments(), (1800 + kInterval + 10) / kInterval);
    EXPECT_NE(CatchUp(), nullptr);
}

TEST_F(LiveSkillTaskTest, AClockSetBackPaysNothingAwayAndStartsTheIntervalAgain) {
    Send();
    Play(300);
    // After the clock goes back 1000 s, the last counted moment lies in the future. The 300 s
    // already played are given up and a whole interval starts from the launch, which keeps the
    // wait from growing by the time the clock was moved.
    Relaunch(-1000);
    Play(2);
    EXPECT_EQ(Payments(), 0);
    EXPECT_NEAR(Tasks().tasks.front()->SecondsToIncome(), kInterval, 2);
    Play(kInterval);
    EXPECT_EQ(Payments(), 1);
}

TEST_F(LiveSkillTaskTest, ATaskWhoseHeroHasLeftIsDroppedAtTheNextLaunch) {
    const GatheringTaskPtr task = Send();
    // Removing the hero leaves the task in the list for the rest of the session; it is the loading
    // at the next launch that compares tasks with the roster.
    Roster().Remove(task->heroId);
    EXPECT_EQ(Tasks().tasks.size(), 1);
    Relaunch();
    EXPECT_TRUE(Tasks().tasks.empty());
}

// Each catch-up would divide by the interval, and fault at every launch.
TEST_F(LiveSkillTaskTest, ATaskStoredWithAZeroOrNegativeIntervalIsPaidOnTheUsualOne) {
    Send();
    for (const char* interval : {R"("0")", R"("-600")"}) {
        SCOPED_TRACE(interval);
        std::string stored = ToJson(Tasks().tasks);
        const std::string usual = fmt::format(R"("interval":"{}")", kInterval);
        // std::string::replace throws if the position is npos, so the text must be found first. On
        // the second pass this also shows that the task loaded with "0" has the usual interval
        // again.
        ASSERT_NE(stored.find(usual), std::string::npos);
        stored.replace(stored.find(usual), usual.size(), fmt::format(R"("interval":{})", interval));
        PlantText("liveSkillTasks", stored);
        const int paid = Payments();

        // Three intervals away give three payments and leave no remainder, so the next one is a
        // full interval off. The wider tolerance of 4 s allows for the seconds the launch and Play
        // take.
        Relaunch(3 * kInterval);
        Play(2);
        EXPECT_EQ(Payments(), paid + 3);
        EXPECT_NEAR(Tasks().tasks.front()->SecondsToIncome(), kInterval, 4);
    }
}

TEST_F(LiveSkillTaskTest, AFavouredHerosShareIsCutFromEachRollAndRareFindsAreSingle) {
    LiveSkillTaskItem task;
    task.liveSkillType = kSkill;
    task.liveSkillLevel = 8;
    task.addition = 0.4f;
    std::set<int> mains;
    std::set<int> seconds;
    // The expected sets are exact, so the 400 rolls have to bring up each possible count at least
    // once. The main counts skip 10, which a check of the lowest and highest figure would not
    // notice.
    for (int roll = 0; roll < 400; ++roll) {
        const ItemList income = LiveSkillTask::GetIncome(task);
        ASSERT_GE(income.size(), 2);
        ASSERT_LE(income.size(), 4);
        mains.insert(income[0]->count);
        seconds.insert(income[1]->count);
        // The first two entries are the main and the second material. Rare finds follow, at most
        // two of them, and the share in addition must not bring their single piece down to zero.
        for (std::size_t rare = 2; rare < income.size(); ++rare) EXPECT_EQ(income[rare]->count, 1);
    }
    EXPECT_EQ(mains, (std::set<int>{9, 11, 12}));
    EXPECT_EQ(seconds, (std::set<int>{7, 8, 9}));
}

}  // namespace
}  // namespace kelmora
