#include "platform/scene/routine.h"

#include <algorithm>

#include "platform/scene/loop.h"
#include "platform/scene/scene_node.h"

namespace talvik {

// A started routine, with the chain of routines that it is waiting in. An ended task is only marked, and freed between
// callbacks: it may be the very code that is running.
struct routine_task {
    routine_task(object owner, routine body, const component* starter, size_t place)
        : owner(owner), starter(starter), body(std::move(body)), innermost(this->body.frame_), place(place) {
        innermost.promise().task = this;
        owner.node()->routines.push_back(this);
    }

    ~routine_task() { detail::release_slot(slot); }

    detail::slot handle_slot() const { return slot; }

    void end();

    void resume() {
        innermost.resume();
        if (!body.frame_.done()) return;
        end();
        guarded(owner, [&] { body.await_resume(); });
    }

    object owner;
    const component* starter;
    routine body;
    routine::frame innermost;
    detail::slot slot = detail::claim_slot();
    bool ended = false;
    size_t place;                 // in `tasks`, and in `waits`
    detail::ticks overshoot = 0;  // how late the last wait ended; taken off the next
};

namespace {

// What each task waits for, side by side, so that the three passes of a frame read one packed array rather than every
// task, each in a cache line of its own that the picture has pushed out; an ended one waits for nothing.
struct task_wait {
    static constexpr auto nothing = static_cast<routine_wait::until>(-1);

    routine_wait::until event = routine_wait::until::time;
    detail::ticks due = 0;
};

// Oldest first, the two alike. The scene is not torn down at exit.
auto& tasks = *new std::vector<std::unique_ptr<routine_task>>;
auto& waits = *new std::vector<task_wait>;

routine wait_until_finished(running_routine other) {
    while (other.running()) co_await next_frame();
}

}  // namespace

void routine_task::end() {
    if (std::exchange(ended, true)) return;
    waits[place].event = task_wait::nothing;
    std::erase(owner.node()->routines, this);
}

std::coroutine_handle<> routine::return_to_caller::await_suspend(frame finished) const noexcept {
    const promise_type& promise = finished.promise();
    if (!promise.caller || promise.task->ended) return std::noop_coroutine();
    return promise.task->innermost = promise.caller;
}

std::coroutine_handle<> routine::await_suspend(frame caller) const {
    routine_task* task = caller.promise().task;
    if (task->ended) return std::noop_coroutine();
    frame_.promise().task = task;
    frame_.promise().caller = caller;
    return task->innermost = frame_;
}

void routine::await_resume() const {
    if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

void routine_wait::await_suspend(routine::frame waiting) const {
    routine_task& task = *waiting.promise().task;
    const detail::ticks carried = std::exchange(task.overshoot, 0);
    if (task.ended) return;  // it stopped itself, and runs no further
    task_wait& wait = waits[task.place];
    wait.event = event;
    wait.due =
        duration > 0 ? detail::now() - carried + detail::to_ticks(duration) : detail::now() + detail::ticks_per_frame;
    wait.due = std::max(wait.due, detail::now() + 1);
}

routine_wait seconds(float duration) {
    return {{}, routine_wait::until::time, duration};
}

routine_wait next_frame() {
    return seconds(0);
}

routine_wait next_step() {
    return {{}, routine_wait::until::step};
}

routine_wait end_of_frame() {
    return {{}, routine_wait::until::frame_end};
}

running_routine::running_routine(routine_task& task) : task_(&task) {}

bool running_routine::running() const {
    return task_ && !task_->ended;
}

void running_routine::stop() const {
    if (task_) task_->end();
}

routine running_routine::finished() const {
    return wait_until_finished(*this);
}

running_routine start_routine(object owner, routine body, const component* starter) {
    if (!owner.active()) return {};
    waits.emplace_back();
    routine_task& task =
        *tasks.emplace_back(std::make_unique<routine_task>(owner, std::move(body), starter, tasks.size()));
    task.resume();
    return running_routine{task};
}

void stop_routines(object owner, const component* starter) {
    if (!owner) return;
    for (routine_task* task : std::vector{owner.node()->routines}) {
        if (!starter || task->starter == starter) task->end();
    }
}

void detail::resume_routines(routine_wait::until event) {
    const bool timed = event == routine_wait::until::time;
    const ticks time = now();
    // By index, as a routine may start others; these have had their turn.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        const task_wait wait = waits[i];  // a copy: a routine that starts another may move the array
        if (wait.event != event || (timed && wait.due > time)) continue;
        routine_task& task = *tasks[i];
        task.overshoot = timed ? time - wait.due : 0;
        task.resume();
    }
}

void detail::discard_ended_routines() {
    // Asked in every frame: the packed array says which have ended, without a visit to each.
    const auto first = std::ranges::find(waits, task_wait::nothing, &task_wait::event);
    if (first == waits.end()) return;
    // Freed only once the list is whole again, since a routine's locals may do anything as they go.
    std::vector<std::unique_ptr<routine_task>> ended;
    auto kept = static_cast<size_t>(first - waits.begin());
    for (size_t i = kept; i < tasks.size(); ++i) {
        if (waits[i].event == task_wait::nothing) {
            ended.push_back(std::move(tasks[i]));
            continue;
        }
        tasks[kept] = std::move(tasks[i]);
        waits[kept] = waits[i];
        tasks[kept]->place = kept;
        ++kept;
    }
    tasks.resize(kept);
    waits.resize(kept);
}

}  // namespace talvik
