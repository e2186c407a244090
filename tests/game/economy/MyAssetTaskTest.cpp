#include "game/economy/MyAssetTask.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

constexpr int kStep = MyAssetTask::kInterval;

class MyAssetTaskTest : public PlayerFixture {
protected:
    void AddSystems(Object& manager) override { manager.AddComponent<MyAssetTask>(); }

    void SetEnergy(std::int64_t energy) const { Asset().Add(Currency::Energy, energy - Energy()); }
    std::int64_t Energy() const { return Asset().GetEnergy(); }
    void Play(double seconds) { Wait(seconds, 1); }

    // A launch whose catch-up finds the last step counted that long ago. It comes a second after the first frame.
    void CloseFor(std::int64_t seconds, std::int64_t energy) {
        SetEnergy(energy);
        Relaunch();
        Util::SetStore("energyRecoverTime", DeviceNow() + kCatchUpAt - seconds);
        Play(kCatchUpAt);
    }

    static constexpr int kCatchUpAt = 2;
};

TEST_F(MyAssetTaskTest, AFirstLaunchCreditsNothingAndStepsAfterAWholeInterval) {
    SetEnergy(100);
    Play(kStep - 2);
    EXPECT_EQ(Energy(), 100);
    Play(4);
    EXPECT_EQ(Energy(), 101);
}

TEST_F(MyAssetTaskTest, TheStepsMissedWhileClosedAreCreditedAndThePartOfAStepRunsOn) {
    struct Case {
        std::int64_t away;
        std::int64_t energy;
        std::int64_t after;
        double nextStepIn;
    };
    for (const Case& c : {Case{1000, 150, 153, 200}, Case{600, 150, 152, kStep}, Case{7200, 190, 200, kStep},
                          Case{7200, 230, 230, kStep}, Case{299, 10, 10, 1}}) {
        SCOPED_TRACE(testing::Message() << c.away << " s away from " << c.energy);
        CloseFor(c.away, c.energy);
        EXPECT_EQ(Energy(), c.after);

        SetEnergy(std::min<std::int64_t>(c.after, MyAsset::kFullEnergy - 1));
        const std::int64_t before = Energy();
        Play(c.nextStepIn - 1);
        EXPECT_EQ(Energy(), before);
        Play(1);
        EXPECT_EQ(Energy(), before + 1);
    }
}

TEST_F(MyAssetTaskTest, AtFullEnergyTheStepsAddNothingAndDoNotBuildUp) {
    CloseFor(0, 230);
    Play(3 * kStep);
    EXPECT_EQ(Energy(), 230);
    SetEnergy(199);
    Play(kStep + 1);
    EXPECT_EQ(Energy(), 200);
}

TEST_F(MyAssetTaskTest, TheCatchUpWaitsForAConfirmedTime) {
    CloseFor(kStep, 100);
    EXPECT_EQ(Energy(), 101);
    SetEnergy(100);
    Relaunch(1000);
    player->now = 0;
    Play(10);
    EXPECT_EQ(Energy(), 100);
    player->now = DeviceNow();
    Play(1);
    EXPECT_EQ(Energy(), 103);
}

TEST_F(MyAssetTaskTest, AClockSetBackALittleWaitsForTheStoredStep) {
    CloseFor(-100, 100);
    EXPECT_EQ(Energy(), 100);
    Play(kStep + 100 - 1);
    EXPECT_EQ(Energy(), 100);
    Play(1);
    EXPECT_EQ(Energy(), 101);
}

// A clock that ran fast once, or a save brought from a device whose clock ran ahead, leaves the last step in the
// future. That launch earns nothing; the next one counts from the launch that found the clock behind.
TEST_F(MyAssetTaskTest, AfterAClockSetFarBackEnergyComesBackAtTheNextLaunch) {
    constexpr std::int64_t kDaysAhead = 3 * 24 * 60 * 60;
    CloseFor(-kDaysAhead, 100);
    Play(4 * kStep);
    EXPECT_EQ(Energy(), 100);

    Relaunch(kStep);
    Play(kCatchUpAt);
    EXPECT_EQ(Energy(), 105);  // the steps since that launch, and none for the days the clock lay ahead
    Play(kStep);
    EXPECT_EQ(Energy(), 106);
}

}  // namespace
}  // namespace kelmora
