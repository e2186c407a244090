// Timed routines: coroutines that a component owns and that wait in engine time.
//
//     Routine Toast::Linger() {
//         co_await Seconds(1.5f);
//         GetObject().Destroy();
//     }
//     StartRoutine(Linger());
//
// A routine may also co_await another Routine, which then runs as part of it. Write routines as functions and take
// parameters by value: the captures of a lambda, like references, do not outlive the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace kelmora {

struct RoutineTask;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    bool await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

// Waits that long in scaled engine time, and at least until the next frame; a wait of NaN is one frame.
class Seconds : public std::suspend_always {
public:
    explicit Seconds(double seconds) : seconds_(seconds) {}
    void await_suspend(Routine::Frame frame) const;

private:
    double seconds_;
};

class NextFrame : public std::suspend_always {
public:
    NextFrame() = default;
    void await_suspend(Routine::Frame frame) const;
};

// Waits until a condition holds, testing it now and then once a frame. The condition has to be a named variable,
// because g++ 12 destroys a lambda written inside a co_await expression twice.
class Until : public std::suspend_always {
public:
    template <class Condition>
    explicit Until(Condition& condition)
        : condition_(std::addressof(condition)),
          test_([](const void* erased) -> bool { return (*static_cast<const Condition*>(erased))(); }) {}
    template <class Condition>
    explicit Until(const Condition&&) = delete;

    bool await_ready() const { return test_(condition_); }
    void await_suspend(Routine::Frame frame) const;

private:
    const void* condition_;
    bool (*test_)(const void*);
};

// Names a started routine, to stop it. The copy of a handle names nothing: a copied component takes no routines.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(const RoutineHandle&) {}
    RoutineHandle(RoutineHandle&&) = default;
    RoutineHandle& operator=(RoutineHandle&&) = default;

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait and ends there.
    void Stop();

private:
    friend class Scheduler;
    friend class Component;

    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

    std::weak_ptr<RoutineTask> task_;
};

}  // namespace kelmora
