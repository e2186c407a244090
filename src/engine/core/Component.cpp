/*
 * Drives a component's life from its object's activity. FollowObject wakes, enables and disables
 * it and lists it with the engine for its start, and StartIfDue and Finish run the remaining
 * steps. Flags change before the matching callback runs, so a callback that leads back here sees
 * the new state.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Scheduler.h"

namespace kelmora {
namespace {

// The action is taken by value because it must live in the coroutine until the wait is over.
Routine RunAfter(double seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

Component::~Component() = default;

RoutineHandle Component::StartRoutine(Routine routine) {
    if (IsDestroyed()) return {};
    // Sweeping only when the list would have to grow keeps the start of a routine at constant cost.
    if (routines_.size() == routines_.capacity()) {
        std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    }
    return Scheduler::Start(std::move(routine),
                            [this](RoutineHandle handle) { routines_.push_back(std::move(handle)); });
}

RoutineHandle Component::After(double seconds, std::function<void()> action) {
    return StartRoutine(RunAfter(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
    // The list is emptied first, so whatever stopping sets off cannot change the list being
    // walked.
    for (RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

void Component::SetUpdating(bool updating) {
    updating_ = updating;
    // Switching updates off clears just the flag, so switching them on again must not list the
    // component twice.
    if (updating && !std::exchange(listedForUpdate_, true)) Engine::Current().updating_.emplace_back(this);
}

bool Component::FollowObject() {
    const bool wakes = !awake_ && object_->IsActiveInHierarchy();
    if (wakes) {
        awake_ = true;
        Guarded("Awake", [this] { Awake(); });
    }

    // Asked again, since Awake may have hidden or destroyed the object.
    if (enabled_ == object_->IsActiveInHierarchy()) return wakes;
    enabled_ = !enabled_;
    if (enabled_) {
        if (!started_) Engine::Current().starting_.emplace_back(this);
        Guarded("OnEnable", [this] { OnEnable(); });
    } else {
        Guarded("OnDisable", [this] { OnDisable(); });
    }
    return wakes;
}

void Component::StartIfDue() {
    // A component hidden before its start is skipped and listed again when next enabled; the flag
    // keeps a second listing from starting it twice.
    if (enabled_ && !std::exchange(started_, true)) Guarded("Start", [this] { Start(); });
}

void Component::Finish() {
    // OnDestroy is owed only to a component that woke.
    if (std::exchange(awake_, false)) Guarded("OnDestroy", [this] { OnDestroy(); });
}

}  // namespace kelmora
