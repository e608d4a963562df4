#pragma once
// Timed routines: a coroutine owned by a component. It runs its first step at once when started,
// then waits a number of game seconds, one frame, or another routine, and ends when its object is
// hidden or destroyed.
//
//   vq::Routine Reload() { co_await vq::WaitSeconds(0.5f); ...; co_await vq::NextFrame(); }
//   StartRoutine(Reload());
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace vq {

class Routine {
public:
    struct promise_type {
        // What the routine waits for before its next step.
        float waitSeconds = 0;
        bool realtime = false;
        bool waitFrame = false;
        std::function<bool()> until;           // resume when this gives true
        std::coroutine_handle<promise_type> child;  // an awaited routine, run to its end first
        std::coroutine_handle<promise_type> parent;
        bool done = false;
        ~promise_type() { if (child) child.destroy(); }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { done = true; return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.promise().done; }

    /// Advances by one frame of `dt` game seconds (`realDt` unscaled); runs due steps.
    void Tick(float dt, float realDt);
    /// Runs the first step (called by StartRoutine).
    void Begin();

    // Awaiting a routine inside another: the inner one runs to its end first.
    bool await_ready() const noexcept { return Done(); }
    /// Returns false (goes straight on) when the inner routine finished in its first step.
    bool await_suspend(Handle awaiting) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

/// Waits `seconds` of game time (scaled by the time scale).
struct WaitSeconds {
    explicit WaitSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().waitSeconds = seconds; h.promise().realtime = false; }
    void await_resume() const noexcept {}
};

/// Waits `seconds` of real time (not stopped by a pause).
struct WaitSecondsRealtime {
    explicit WaitSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().waitSeconds = seconds; h.promise().realtime = true; }
    void await_resume() const noexcept {}
};

/// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().waitFrame = true; }
    void await_resume() const noexcept {}
};

/// Waits until a condition holds (checked once per frame).
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) { h.promise().until = std::move(condition); }
    void await_resume() const noexcept {}
};

}  // namespace vq
