/*
 * Runs coroutines as tasks and brings each back once its wait is over. Start runs one at once up
 * to its first wait, and a Wake method files it under the timers or the next frame. The caller
 * begins a frame with BeginFrame, which gathers the due waiters in due_, and then calls ResumeDue,
 * which runs them and empties that list.
 */
#include "engine/core/Scheduler.h"

#include <cmath>

#include "engine/core/Fault.h"

namespace kelmora {
namespace {

// Frame times are summed in floating point; without this a wait of thirty frames would often take thirty-one.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

void RoutineTask::End() {
    ended = true;
    // A coroutine that stops itself is still running here, and destroying its frame would pull its
    // locals from under it. Resume calls End again once control is back.
    if (!executing) routine = {};
}

RoutineHandle Scheduler::Start(Routine routine, const std::function<void(RoutineHandle)>& adopt) {
    const auto task = std::make_shared<RoutineTask>();
    routine.frame_.promise().task = task.get();
    task->waitingFrame = routine.frame_;
    task->routine = std::move(routine);
    if (adopt) adopt(RoutineHandle(task));
    Resume(*task);
    return RoutineHandle(task);
}

void Scheduler::WakeAfter(double seconds, RoutineTask& task) {
    // A due time that compares with nothing would put the heap out of order and hold up every other timer.
    const double wait = std::isnan(seconds) ? 0 : seconds;
    timers_.push({time_ + wait, timersMade_++, task.shared_from_this()});
}

void Scheduler::WakeNextFrame(RoutineTask& task) {
    nextFrame_.push_back({task.shared_from_this()});
}

void Scheduler::WakeWhen(const Until& condition, RoutineTask& task) {
    nextFrame_.push_back({task.shared_from_this(), &condition});
}

void Scheduler::BeginFrame(double seconds) {
    time_ += seconds;
    due_.swap(nextFrame_);
    while (!timers_.empty() && timers_.top().due <= time_ + kTimeTolerance) {
        due_.push_back({timers_.top().task});
        timers_.pop();
    }
}

void Scheduler::ResumeDue() {
    for (Waiter& waiter : due_) {
        // The condition lives in the frame that End destroys, so an ended task must be skipped
        // before it is read.
        if (waiter.task->ended) continue;
        try {
            if (waiter.condition && !waiter.condition->await_ready()) {
                nextFrame_.push_back(std::move(waiter));
                continue;
            }
        } catch (...) {
            ReportCaughtException("a routine's condition");
            waiter.task->End();
        }
        // After a throwing condition the task is ended, and Resume returns at once.
        Resume(*waiter.task);
    }
    due_.clear();
}

void Scheduler::Resume(RoutineTask& task) {
    if (task.ended) return;
    task.executing = true;
    task.waitingFrame.resume();
    task.executing = false;

    const bool finished = task.routine.frame_.done();
    if (finished) Guarded("a routine", [&task] { task.routine.await_resume(); });
    if (finished || task.ended) task.End();
}

}  // namespace kelmora
