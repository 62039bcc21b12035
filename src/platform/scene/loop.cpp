/*
 * Drives the scene through a fixed order of phases and keeps time as two whole counters, frames
 * and steps, from which the clock is worked out, so no rounding error builds up. `run_frame` adds
 * one to `frames`, then runs steps until `steps` has caught up with the new time. Other code joins
 * in through `loop_hook`, which puts a function on its phase's list, and `run_hooks` calls that
 * list in the order of enlisting.
 */
#include "platform/scene/loop.h"

#include <map>

#include "platform/core/frame_parts.h"
#include "platform/core/log.h"
#include "platform/scene/scene_node.h"

namespace talvik {
namespace {

int64_t frames = 0;
int64_t steps = 0;
bool stepping = false;
bool quitting = false;

// Hooks enlist while other statics are still being set up.
std::vector<void (*)()>& hooks(phase when) {
    static std::map<phase, std::vector<void (*)()>> by_phase;
    return by_phase[when];
}

// Indexed by the value of `phase`, so the order must match. The phases after `effects` have no
// name here, which is why `run_hooks` checks before it looks one up.
constexpr std::string_view phase_names[] = {"input",       "pointer", "before steps", "physics",
                                            "after steps", "paths",   "animation",    "effects"};

void run_hooks(phase when) {
    if (when <= phase::effects) frame_part(phase_names[static_cast<int>(when)]);
    for (const auto run : hooks(when)) run();
}

void run_step() {
    ++steps;
    stepping = true;
    component_life::run_step_callbacks();
    run_hooks(phase::physics);
    frame_part("step routines");
    detail::resume_routines(routine_wait::until::step);
    stepping = false;
}

}  // namespace

float delta_time() {
    return stepping ? step_time : frame_time;
}

bool in_physics_step() {
    return stepping;
}

float game_time() {
    return static_cast<float>(static_cast<double>(detail::now()) / detail::ticks_per_second);
}

int64_t frame_count() {
    return frames;
}

int64_t step_count() {
    return steps;
}

float step_fraction() {
    // The time that whole steps have not used up: were a step 6 ticks, 15 ticks with 2 steps done
    // would give 3 / 6 = 0.5. Before a frame's steps have run, more than one step can be due,
    // hence the clamp.
    return clamp01(static_cast<float>(detail::now() - steps * detail::ticks_per_step) / detail::ticks_per_step);
}

detail::ticks detail::now() {
    return frames * ticks_per_frame;
}

// To the nearest 10 microseconds, which is coarser than a float's error in any duration that somebody typed.
detail::ticks detail::to_ticks(float duration) {
    constexpr ticks grain = 30;
    constexpr float longest = 1e9f;  // s
    // NaN fails the comparison and gives 0, as a negative duration does; infinity is cut to
    // `longest`.
    return duration > 0 ? std::llround(double{std::min(duration, longest)} * ticks_per_second / grain) * grain : 0;
}

void detail::announce_level_unloaded() {
    run_hooks(phase::level_unloaded);
    run_hooks(phase::level_released);
}

loop_hook::loop_hook(phase when, void (*run)()) {
    hooks(when).push_back(run);
}

void run_frame() {
    frame_part("level");
    detail::swap_level_if_pending();
    ++frames;
    run_hooks(phase::input);
    component_life::start_pending();
    run_hooks(phase::pointer);
    run_hooks(phase::before_steps);
    while ((steps + 1) * detail::ticks_per_step <= detail::now()) run_step();
    run_hooks(phase::after_steps);
    component_life::run_frame_callbacks();
    frame_part("timed routines");
    detail::resume_routines(routine_wait::until::time);
    frame_part("starting");
    component_life::start_pending();
    run_hooks(phase::paths);
    run_hooks(phase::animation);
    component_life::run_after_animation_callbacks();
    frame_part("end routines");
    detail::resume_routines(routine_wait::until::frame_end);
    frame_part("destruction");
    detail::destroy_doomed();
    run_hooks(phase::effects);
}

void run_frames(int count) {
    for (int i = 0; i < count; ++i) run_frame();
}

void reset_scene() {
    detail::destroy_everything();
    detail::forget_level();
    // Zeroed together: with `steps` alone at zero, the next frame would run every step since the
    // start again.
    frames = steps = 0;
    quitting = false;
    run_hooks(phase::reset);
}

// Only sets a flag: `run_frames` still goes on to its full count.
void request_quit() {
    quitting = true;
}

bool quit_requested() {
    return quitting;
}

void report_empty_reference(object where, const empty_reference& error) {
    log_warning("{}: {}", where.path(), error.what());
}

}  // namespace talvik
