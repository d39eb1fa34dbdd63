#pragma once
// Stepwise routines as C++20 coroutines. A routine belongs to a component's object; the engine resumes it
// after the frame's updates. It ends when it finishes, when it is stopped, or when its object is
// deactivated or destroyed; a routine that was stopped never resumes.
//
//   engine::Routine Blink() {
//       for (;;) { Toggle(); co_await engine::WaitSeconds(0.5f); }
//   }
//   StartRoutine(Blink());

#include <cstdint>
#include <exception>
#include <utility>

#include "engine/Coroutine.h"

namespace engine {

class Routine {
public:
    struct promise_type {
        // What the routine waits for before its next step.
        enum class Wait { None, Frame, Seconds };
        Wait wait = Wait::None;
        float secondsLeft = 0;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : m_Handle(handle) {}
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(m_Handle); }
    bool Done() const { return !m_Handle || m_Handle.done(); }
    promise_type& promise() { return m_Handle.promise(); }
    void Resume() {
        if (!Done())
            m_Handle.resume();
    }
    void Reset() {
        if (m_Handle)
            m_Handle.destroy();
        m_Handle = {};
    }

private:
    Handle m_Handle;
};

// co_await NextFrame(): resume on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::promise_type::Wait::Frame;
    }
    void await_resume() const noexcept {}
};

// co_await WaitSeconds(s): resume on the first frame at which s seconds of game time have passed.
struct WaitSeconds {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::promise_type::Wait::Seconds;
        h.promise().secondsLeft = seconds;
    }
    void await_resume() const noexcept {}
};

// Identifies a started routine so that it can be stopped; 0 is no routine.
using RoutineId = std::uint64_t;

}  // namespace engine
