#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "platform/core/ref.h"

namespace kelmar {

class RunningRoutine;

/// A coroutine that waits for time to pass. Start it with `Component::StartRoutine`, or `co_await` it from another.
///
/// Take parameters by value. Never make a capturing lambda a coroutine (its captures die at the first wait), and
/// build owning temporaries in named locals, not inside a `co_await` expression (g++ 12 frees those twice).
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ResumeCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RunningRoutine* running = nullptr;
        Handle caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const noexcept { return false; }
    Handle await_suspend(Handle caller) const noexcept;
    void await_resume() const;

private:
    friend class RunningRoutine;
    explicit Routine(Handle coroutine) : handle(coroutine) {}

    Handle handle;
};

/// What a routine can `co_await` besides another routine.
class Wait {
public:
    enum class Kind { GameTime, RealTime, EndOfFrame };

    constexpr Wait(Kind waitKind, float waitSeconds) : kind(waitKind), seconds(waitSeconds) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}

private:
    Kind kind;
    float seconds;
};

/// Ends in the first later frame by which this much game time has passed.
constexpr Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}
/// The same by the clock, which also counts the time in which the game stood still.
constexpr Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}
constexpr Wait NextFrame() {
    return Seconds(0);
}
/// Ends when the current frame has been drawn.
constexpr Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

/// Names a started routine. Empty by default, and harmless after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> started) : routine(started) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    Ref<RunningRoutine> routine;
};

} // namespace kelmar
