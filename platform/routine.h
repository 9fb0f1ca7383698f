// Timed routines as C++20 coroutines. A routine body `co_await`s one of the
// waits below, or another Routine (which starts it and waits for its end).
//
//   Routine Blink() {
//       light->setActive(true);
//       co_await seconds(0.25f);
//       light->setActive(false);
//   }
//
// Hosted by a component (Component::startRoutine); the first step runs inside
// the start call; later steps are resumed by the engine between frames.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <string>

#include "platform/handle.h"

namespace platform {

class Component;
struct RoutineState;

struct RoutineWait {
    enum class Kind { None, Frame, Scaled, Real, Child };
    Kind kind = Kind::None;
    double deadline = 0;
    long beganFrame = 0;
    std::shared_ptr<RoutineState> child;
};

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    std::coroutine_handle<> handle;
    Component* owner = nullptr;
    std::shared_ptr<Life> ownerLife;
    std::string name; // empty for routines started directly
    RoutineWait wait;
    std::exception_ptr error;
    std::weak_ptr<RoutineState> waitingParent; // resumed at once when this one ends
    bool done = false;
    bool stopped = false;
    ~RoutineState();
};

class Routine {
  public:
    struct promise_type {
        // The state owns the frame (its end destroys it), so the frame only
        // points at the state: owning it as well would keep both alive forever.
        std::shared_ptr<RoutineState> owner = std::make_shared<RoutineState>();
        RoutineState* state = owner.get();
        Routine get_return_object() {
            state->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Routine(std::move(owner));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            state->done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { state->error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&&) = default;
    Routine& operator=(Routine&&) = default;
    ~Routine();
    const std::shared_ptr<RoutineState>& state() const { return state_; }
    std::shared_ptr<RoutineState> release() { return std::move(state_); }
    bool valid() const { return state_ != nullptr; }

    // Awaiting a routine starts it on the awaiting routine's host and waits for its end.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const {}

  private:
    explicit Routine(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    std::shared_ptr<RoutineState> state_;
};

struct RoutineAwait {
    RoutineWait::Kind kind;
    float amount;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const {}
};

// Resumes at the first frame whose scaled time is at or past now + s (never this frame).
inline RoutineAwait seconds(float s) {
    return {RoutineWait::Kind::Scaled, s};
}
// The same in real (unscaled) time.
inline RoutineAwait realSeconds(float s) {
    return {RoutineWait::Kind::Real, s};
}
// Resumes in the next frame.
inline RoutineAwait nextFrame() {
    return {RoutineWait::Kind::Frame, 0};
}

} // namespace platform
