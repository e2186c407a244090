/*
 * Exercises coroutines that a component starts and the engine resumes as frames go by. The helper
 * routines count their progress into an integer owned by the test, which then steps the engine and
 * compares the count with the expected frames. A routine runs at once up to its first wait when it
 * is started, so counts begin at 1 before any step. A second of engine time is 60 steps here.
 */
#include "support/engine/EngineFixture.h"

namespace kelmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Owner : public Component {};

// Ticks before it waits, so n finished waits give n + 1 ticks. It has no end of its own and runs
// until it is stopped or its owner is destroyed.
Routine Count(int& ticks, double interval) {
    for (;;) {
        ++ticks;
        co_await Seconds(interval);
    }
}

Routine RunThenCount(std::function<void()> action, int& steps) {
    co_await NextFrame();
    action();
    ++steps;
    co_await NextFrame();
    ++steps;
}

Routine Nothing() {
    co_return;
}

Routine Nested(std::function<void()> action, int& steps) {
    // These waits finish without taking a frame, so all 200,000 run in a row. They would exhaust
    // the stack if each one left a call behind.
    for (int i = 0; i < 200'000; ++i) co_await Nothing();
    co_await RunThenCount(action, steps);
    steps += 10;
}

Routine WaitFor(const bool& flag, int& steps) {
    const auto isSet = [&flag] { return flag; };
    co_await Until(isSet);
    ++steps;
}

class RoutineTest : public EngineFixture {
protected:
    Owner& owner = Spawn<Owner>();
    int steps = 0;
};

TEST_F(RoutineTest, WaitsFollowTheTimeScaleButNotTheDeviceClock) {
    owner.StartRoutine(Count(steps, 0.5));
    EXPECT_EQ(steps, 1);
    // Half a second is 30 frames. After 29 the wait is still open, and an hour on the device clock
    // must not close it.
    Step(29);
    clock.Advance(3600);
    EXPECT_EQ(steps, 1);
    Step();
    EXPECT_EQ(steps, 2);

    engine.SetTimeScale(1.25f);
    // At a scale of 1.25 the half second passes in 0.4 seconds, which is 24 frames.
    Step(23);
    EXPECT_EQ(steps, 2);
    Step();
    EXPECT_EQ(steps, 3);
}

TEST_F(RoutineTest, AWaitOfNothingStillTakesAFrame) {
    owner.StartRoutine(Count(steps, 0));
    Step(3);
    EXPECT_EQ(steps, 4);
}

TEST_F(RoutineTest, AWaitOfNoNumberHoldsUpNoOtherWait) {
    int others = 0;
    owner.StartRoutine(Count(steps, NAN));
    owner.StartRoutine(Count(others, 0.5));
    Wait(1);
    // A wait of NaN behaves like a wait of nothing: one tick at the start and one for each of the
    // 60 frames. The other routine ticks at 0, 0.5 and 1 second, undisturbed.
    EXPECT_EQ(steps, 61);
    EXPECT_EQ(others, 3);
}

TEST_F(RoutineTest, GoesOnWhileHiddenAndEndsWithItsOwner) {
    owner.StartRoutine(Count(steps, 1));
    owner.GetObject().SetActive(false);
    Wait(2);
    owner.GetObject().Destroy();
    // Starting a routine on a destroyed owner does nothing, not even the first tick. The 3 is one
    // tick at the start and two from the two seconds spent hidden.
    owner.StartRoutine(Count(steps, 1));
    Wait(2);
    EXPECT_EQ(steps, 3);
}

TEST_F(RoutineTest, EndedFromInsideItRunsOnToItsNextWait) {
    RoutineHandle handle;
    // Destroying the owner has to come last, since the owner takes no new routine after that.
    const std::function<void()> endings[] = {[&] { handle.Stop(); }, [&] { owner.StopAllRoutines(); },
                                             [&] { owner.GetObject().Destroy(); }};
    for (const auto& ending : endings) {
        steps = 0;
        handle = owner.StartRoutine(Nested(ending, steps));
        EXPECT_TRUE(handle.IsRunning());
        Step(5);
        // The step after the action still counts, because a running coroutine cannot be cut short.
        // It is dropped at its next wait, so neither the second step nor the 10 of the outer
        // routine is added.
        EXPECT_EQ(steps, 1);
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(RoutineTest, AnExceptionEndsOnlyTheRoutineThatThrewIt) {
    int others = 0;
    owner.StartRoutine(Nested([] { throw std::runtime_error("broken routine"); }, steps));
    owner.StartRoutine(Nested([] {}, others));
    Step(3);
    EXPECT_EQ(steps, 0);
    // Two steps from the inner routine and 10 from the outer one: the failure next to it cost this
    // routine nothing.
    EXPECT_EQ(others, 12);
    EXPECT_THAT(engine.TakeFaults(), ElementsAre(HasSubstr("broken routine")));
}

TEST_F(RoutineTest, WaitsForACondition) {
    bool flag = false;
    owner.StartRoutine(WaitFor(flag, steps));
    Step(10);
    EXPECT_EQ(steps, 0);
    flag = true;
    Step();
    owner.StartRoutine(WaitFor(flag, steps));
    // The first routine went on in the step after the flag was set. The second found it set
    // already and finished within StartRoutine, without a frame.
    EXPECT_EQ(steps, 2);
}

}  // namespace
}  // namespace kelmora
