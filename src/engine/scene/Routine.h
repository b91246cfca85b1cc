#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace hx {

/// A timed routine: a coroutine that waits with `co_await nextFrame()` or `co_await waitSeconds(s)`, and runs once it
/// is given to `Component::startRoutine`. It should take its arguments by value, objects as Refs.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        int64_t wakeFrame = 0;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle handle() const { return handle_; }

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

struct Wait {
    int frames;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}
};

inline Wait nextFrame() {
    return {1};
}
/// At least one frame.
Wait waitSeconds(float seconds);

}  // namespace hx
