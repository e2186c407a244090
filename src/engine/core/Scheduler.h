// Keeps waiting routines and resumes each when it is due. Timed waits lie in a heap, so a frame pays only for the
// routines that it resumes.
#pragma once

#include <cstdint>
#include <memory>
#include <queue>
#include <vector>

#include "engine/core/Routine.h"

namespace kelmora {

// A started routine, together with those it is awaiting.
struct RoutineTask : std::enable_shared_from_this<RoutineTask> {
    Routine routine;
    std::coroutine_handle<> waitingFrame;  // the innermost one
    bool executing = false;
    bool ended = false;

    void End();
};

class Scheduler {
public:
    // Runs `routine` up to its first wait. `adopt` is given it before it runs, so that it can be stopped from inside.
    static RoutineHandle Start(Routine routine, const std::function<void(RoutineHandle)>& adopt);

    void WakeAfter(double seconds, RoutineTask& task);
    void WakeNextFrame(RoutineTask& task);
    void WakeWhen(const Until& condition, RoutineTask& task);

    double Time() const { return time_; }
    // Moves time on and settles who is due, so that a wait begun during this frame cannot end in it.
    void BeginFrame(double seconds);
    void ResumeDue();

private:
    struct Waiter {
        std::shared_ptr<RoutineTask> task;
        const Until* condition = nullptr;  // lives in the waiting coroutine's frame
    };
    struct Timer {
        double due;
        uint64_t order;
        std::shared_ptr<RoutineTask> task;

        bool operator>(const Timer& other) const { return std::tie(due, order) > std::tie(other.due, other.order); }
    };

    static void Resume(RoutineTask& task);

    double time_ = 0;
    uint64_t timersMade_ = 0;
    std::priority_queue<Timer, std::vector<Timer>, std::greater<>> timers_;
    std::vector<Waiter> nextFrame_;
    std::vector<Waiter> due_;
};

}  // namespace kelmora
