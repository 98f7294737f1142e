#pragma once
// Older libc++ (the browser build's) has coroutines only under <experimental/>;
// the rest of the code sees them through engine::coro.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
} // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
} // namespace engine::coro
#endif
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Scheduler;

// A timed routine: a coroutine that waits between its steps. Started through
// Behaviour::startRoutine, it runs at once up to its first wait, is resumed
// between frames by the scheduler, and dies with its object.
class Routine {
public:
    struct promise_type {
        enum class Wait { None, Seconds, Realtime, Frame, Until };
        Wait wait = Wait::None;
        double wakeAt = 0;
        std::function<bool()> until;
        Scheduler* scheduler = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle release() { return std::exchange(h_, {}); }

private:
    Handle h_;
};

// Identifies a started routine for stopRoutine; 0 is "none".
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

struct WaitSeconds {
    float seconds;
    bool realtime;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = Routine::promise_type::Wait::Frame; }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = Routine::promise_type::Wait::Until;
        h.promise().until = std::move(condition);
    }
    void await_resume() const noexcept {}
};

// Game time: stops while the time scale is 0.
inline WaitSeconds wait(float seconds) { return {seconds, false}; }
// Real time: for menus that run while the game is paused.
inline WaitSeconds waitRealtime(float seconds) { return {seconds, true}; }
inline WaitFrame nextFrame() { return {}; }
inline WaitUntil waitUntil(std::function<bool()> condition) { return {std::move(condition)}; }

} // namespace engine
