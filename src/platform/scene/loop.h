// The frame. In order: a pending level; input; the physics steps due; `on_frame`; routines; paths; animation;
// `on_after_animation`; end-of-frame routines; destruction; effects. Drawing is up to whoever calls `run_frame`.
// A step is `on_step`, then physics with its notices, then the routines that wait for a step.
#pragma once

#include <string_view>
#include <typeinfo>

#include "platform/scene/component.h"

namespace talvik {

// Where the platform's other libraries join the frame.
enum class phase {
    input,
    pointer,  // the interface takes its events
    before_steps,
    physics,  // once in each step
    after_steps,
    paths,
    animation,
    effects,         // particles, sound: what follows the finished frame
    level_unloaded,  // between the old level's objects and the new one's
    level_released,  // just after: what those hooks let go can be handed back before the new level comes
    reset,           // after `reset_scene` has destroyed everything
};

// At namespace scope: `const loop_hook stepping{phase::physics, step_world};`
struct loop_hook {
    loop_hook(phase when, void (*run)());
};

void run_frame();
void run_frames(int count);

// Destroys every object and puts time back to zero.
void reset_scene();

void request_quit();
bool quit_requested();

// Runs `call`. If that goes through an empty reference, it ends there with a warning that names `where`.
void report_empty_reference(object where, const empty_reference& error);
void guarded(object where, auto&& call) try { call(); } catch (const empty_reference& error) {
    report_empty_reference(where, error);
}

// Whether components of that kind are `Listener`s, asked of the language once per kind: a cast that fails is slow, and
// notices go to every component of a body in each step.
template <class Listener>
bool listens(const component& candidate) {
    enum answer : uint8_t { unasked, no, yes };
    static std::vector<answer> known;  // by the kind's number
    const uint32_t kind = candidate.type().number;
    if (kind >= known.size()) known.resize(kind + 1, unasked);
    if (known[kind] == unasked) known[kind] = dynamic_cast<const Listener*>(&candidate) ? yes : no;
    return known[kind] == yes;
}

// Calls `call(Listener&)` on each component of `target` that is a `Listener`, guarded. True if there was one.
template <class Listener>
bool notify(object target, auto&& call) {
    bool heard = false;
    // By index, as a listener may add components.
    for (size_t i = 0; i < target.components().size(); ++i) {
        component* each = target.components()[i];
        if (!listens<Listener>(*each)) continue;
        if (auto* listener = dynamic_cast<Listener*>(each)) {
            guarded(target, [&] { call(*listener); });
            heard = true;
        }
    }
    return heard;
}

}  // namespace talvik
