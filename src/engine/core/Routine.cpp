#include "engine/core/Routine.h"

#include "engine/core/Engine.h"
#include "engine/core/Scheduler.h"

namespace kelmora {
namespace {

RoutineTask& Suspend(Routine::Frame frame) {
    RoutineTask& task = *frame.promise().task;
    task.waitingFrame = frame;
    return task;
}

}  // namespace

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame finished) const noexcept {
    const std::coroutine_handle<> caller = finished.promise().caller;
    return caller ? caller : std::noop_coroutine();
}

// The inner routine runs as a plain call up to its first wait. An unoptimised build makes no tail calls, and a loop
// over inner routines that never wait would otherwise deepen the stack with each one.
bool Routine::await_suspend(Frame caller) {
    frame_.promise().task = caller.promise().task;
    frame_.resume();
    frame_.promise().caller = caller;
    return !frame_.done();
}

void Routine::await_resume() const {
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
}

void Seconds::await_suspend(Routine::Frame frame) const {
    Engine::Current().GetScheduler().WakeAfter(seconds_, Suspend(frame));
}

void NextFrame::await_suspend(Routine::Frame frame) const {
    Engine::Current().GetScheduler().WakeNextFrame(Suspend(frame));
}

void Until::await_suspend(Routine::Frame frame) const {
    Engine::Current().GetScheduler().WakeWhen(*this, Suspend(frame));
}

bool RoutineHandle::IsRunning() const {
    const auto task = task_.lock();
    return task && !task->ended;
}

void RoutineHandle::Stop() {
    if (const auto task = std::exchange(task_, {}).lock()) task->End();
}

}  // namespace kelmora
