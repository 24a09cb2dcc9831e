#pragma once
// Timed sequences: C++20 coroutines owned by a behaviour and stepped by the engine after the per-frame
// updates.
//
//   Task Grow() { co_await Seconds{0.5f}; part.SetActive(true); co_await NextFrame{}; ... }
//   StartCoroutine(Grow());
//
// A sequence runs at once up to its first wait. Waits: game time (paused by time scale 0), real time,
// one frame, a nested sequence. A wait of 0 still yields one frame. Sequences end with their behaviour's
// object (deactivation or destruction), with StopCoroutine / StopAllCoroutines, and with their scene.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Behaviour;

struct Seconds {
    float value;
};
struct RealSeconds {
    float value;
};
struct NextFrame {};
// Resumes on the first frame the condition holds (checked once per frame, after the per-frame updates).
struct WaitUntil {
    std::function<bool()> condition;
};

enum class WaitKind : std::uint8_t { None, GameTime, RealTime, Frame, Until };

class SequenceState {
public:
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;
    Behaviour* owner = nullptr;
    std::uint64_t serial = 0;
    WaitKind wait = WaitKind::None;
    double wakeAt = 0.0;
    std::int64_t wakeFrame = 0;
    std::function<bool()> until;
    bool finished = false;
    bool cancelled = false;
    bool running = false;

    void WaitGameTime(float seconds);
    void WaitRealTime(float seconds);
    void WaitFrame();
    void WaitFor(std::function<bool()> condition);
    bool ReadyToResume() const;
};

class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        SequenceState* state = nullptr;
        std::coroutine_handle<> continuation;

        Task get_return_object() { return Task{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept {
                promise_type& p = h.promise();
                if (p.continuation) {
                    p.state->leaf = p.continuation;
                    return p.continuation;
                }
                p.state->finished = true;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    // Awaiting a task inside another runs it as a nested step of the same sequence.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        promise_type& child = handle_.promise();
        child.continuation = parent;
        child.state = parent.promise().state;
        child.state->leaf = handle_;
        return handle_;
    }
    void await_resume() const noexcept {}

    // Hands the coroutine frame to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
template <typename Wait>
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) {
        SequenceState* s = h.promise().state;
        s->leaf = h;
        if constexpr (std::is_same_v<Wait, Seconds>)
            s->WaitGameTime(wait.value);
        else if constexpr (std::is_same_v<Wait, RealSeconds>)
            s->WaitRealTime(wait.value);
        else if constexpr (std::is_same_v<Wait, NextFrame>)
            s->WaitFrame();
        else
            s->WaitFor(std::move(wait.condition));
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter<Seconds> operator co_await(Seconds w) {
    return {w};
}
inline detail::WaitAwaiter<RealSeconds> operator co_await(RealSeconds w) {
    return {w};
}
inline detail::WaitAwaiter<NextFrame> operator co_await(NextFrame w) {
    return {w};
}
inline detail::WaitAwaiter<WaitUntil> operator co_await(WaitUntil w) {
    return {std::move(w)};
}

// Identifies a running sequence, for StopCoroutine.
struct Coroutine {
    std::uint64_t serial = 0;
    explicit operator bool() const { return serial != 0; }
};

}  // namespace engine
