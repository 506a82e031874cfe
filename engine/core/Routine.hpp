#pragma once
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::co {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::co
#else
// Older libc++ (the wasm toolchain's) has the coroutine types only under experimental.
#include <experimental/coroutine>
namespace engine::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::co
#endif
#include <exception>
#include <functional>
#include <memory>

namespace engine {

// A resumable routine owned by a behaviour:
//   Routine Fade(Handle<Image> img) { while (...) { ...; co_await NextFrame(); } }
// Started with Behaviour::StartRoutine; its first step runs at once, before the call returns.
// Suspension points: co_await Wait{seconds} (scaled time) and co_await NextFrame{}.
class Routine {
public:
    struct promise_type {
        float waitSeconds = 0.f;       // > 0: resume once this much scaled time has passed
        bool waitFrame = false;        // resume on the next frame
        std::function<float()> clock;  // set: resume once clockSeconds of this clock passed
        float clockSeconds = 0.f;
        std::exception_ptr error;
        Routine get_return_object() {
            return Routine(co::coroutine_handle<promise_type>::from_promise(*this));
        }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using handle_type = co::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(handle_type h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    handle_type release() {
        auto h = h_;
        h_ = {};
        return h;
    }

private:
    handle_type h_;
};

// co_await Wait{0.25f}: resume after 0.25 s of scaled time.
struct Wait {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(co::coroutine_handle<Routine::promise_type> h) const noexcept {
        h.promise().waitSeconds = seconds;
        h.promise().waitFrame = false;
        h.promise().clock = nullptr;
    }
    void await_resume() const noexcept {}
};

// co_await NextFrame{}: resume on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(co::coroutine_handle<Routine::promise_type> h) const noexcept {
        h.promise().waitFrame = true;
        h.promise().waitSeconds = 0.f;
        h.promise().clock = nullptr;
    }
    void await_resume() const noexcept {}
};

// co_await WaitOn{0.2f, clock}: resume on the first later frame at which the frame times that
// `clock` gave (asked once a frame, from the next frame on) add up to 0.2 s. A game clock that
// stands still while its play is paused holds the wait. Held at time scale 0 like every wait.
struct WaitOn {
    float seconds;
    std::function<float()> clock;
    bool await_ready() const noexcept { return false; }
    void await_suspend(co::coroutine_handle<Routine::promise_type> h) const {
        h.promise().waitFrame = false;
        h.promise().waitSeconds = 0.f;
        h.promise().clock = clock;
        h.promise().clockSeconds = seconds;
    }
    void await_resume() const noexcept {}
};

// Identifies a running routine so it can be stopped. Reads as finished once it ended.
class RoutineId {
public:
    RoutineId() = default;
    explicit RoutineId(unsigned long long id) : id_(id) {}
    unsigned long long value() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

private:
    unsigned long long id_ = 0;
};

}  // namespace engine
