// Timed routines. A function that returns `routine` may wait, and reads as straight-line code:
//
//     routine cs_lamp::f_flicker() {
//         light->enabled = false;
//         co_await seconds(0.1f);
//         light->enabled = true;
//     }
//     start(f_flicker());
//
// Take a routine's arguments by value: a reference or a string_view would dangle after the first wait. For the same
// reason a routine is never a lambda with captures.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "platform/scene/object.h"

namespace talvik {

struct routine_task;

// A routine that has not begun. Hand it to `start`, or `co_await` it from another routine.
class [[nodiscard]] routine {
public:
    struct promise_type;
    using frame = std::coroutine_handle<promise_type>;

    struct return_to_caller : std::suspend_always {
        std::coroutine_handle<> await_suspend(frame finished) const noexcept;
    };

    struct promise_type {
        routine get_return_object() { return routine{frame::from_promise(*this)}; }
        std::suspend_always initial_suspend() { return {}; }
        return_to_caller final_suspend() noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        routine_task* task = nullptr;
        frame caller;
        std::exception_ptr failure;
    };

    routine(routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(frame caller) const;
    void await_resume() const;

private:
    friend routine_task;
    explicit routine(frame created) : frame_(created) {}

    frame frame_;
};

// Something to `co_await`.
struct [[nodiscard]] routine_wait : std::suspend_always {
    enum class until { time, step, frame_end };

    void await_suspend(routine::frame waiting) const;

    until event;
    float duration = 0;  // s
};

// Waits in a row carry their remainder, so that a loop over `seconds` keeps time like a clock.
routine_wait seconds(float duration);
routine_wait next_frame();
routine_wait next_step();
routine_wait end_of_frame();

// A routine that has been started.
class running_routine {
public:
    running_routine() = default;
    explicit running_routine(routine_task& task);

    bool running() const;
    void stop() const;
    // To `co_await`.
    routine finished() const;

private:
    ref<routine_task> task_;
};

// Runs `body` at once, up to its first wait. It ends for good when `owner` is deactivated or destroyed, or its
// `starter` is removed; if it does that itself, it runs on to its next wait. On an inactive owner it never begins.
running_routine start_routine(object owner, routine body, const component* starter = nullptr);
// All of the object's, or only those that one of its components started.
void stop_routines(object owner, const component* starter = nullptr);

}  // namespace talvik
