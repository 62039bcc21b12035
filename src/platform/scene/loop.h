// The frame. In order: a pending level; input; the physics steps due; `on_frame`; routines; paths; animation;
// `on_after_animation`; end-of-frame routines; destruction; effects. Drawing is up to whoever calls `run_frame`.
// A step is `on_step`, then physics with its notices, then the routines that wait for a step.
#pragma once

#include <array>
#include <span>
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

// How often a component has joined or left an object, anywhere: while it stands still, every object's components are
// the ones that they were.
uint64_t component_changes();
// How often an object has been made or destroyed, or moved to another parent or place among its siblings, anywhere:
// while it stands still, every object has the descendants that it had, in their order.
uint64_t arrangement_changes();

// The listeners among one object's components, as `notify` finds them, kept while no component joins or leaves any
// object. Notices that go to the same objects in every step then read these alone, and not every component of each,
// a cold line apiece once a picture has swept the caches.
template <class Listener>
struct kept_listeners {
    static constexpr size_t most = 3;  // an object with more is asked as `notify` asks it
    object target;
    uint64_t found_at = 0;  // `component_changes` when they were found; never 0 after
    uint8_t count = 0;
    bool too_many = false;
    std::array<std::pair<uint32_t, Listener*>, most> found;  // each with its index among the components
};

// The same as `notify(target, call)`, with what it finds kept in `kept` for the next notice to that object.
template <class Listener>
bool notify(object target, kept_listeners<Listener>& kept, auto&& call) {
    if (!target) return false;
    const uint64_t now = component_changes() + 1;
    if (kept.found_at != now || kept.target != target) {
        kept.target = target;
        kept.found_at = now;
        kept.count = 0;
        kept.too_many = false;
        const std::span<component* const> all = target.components();
        for (size_t i = 0; i < all.size() && !kept.too_many; ++i) {
            if (!listens<Listener>(*all[i])) continue;
            auto* listener = dynamic_cast<Listener*>(all[i]);
            if (!listener) continue;
            kept.too_many = kept.count == kept_listeners<Listener>::most;
            if (!kept.too_many) kept.found[kept.count++] = {static_cast<uint32_t>(i), listener};
        }
    }
    if (kept.too_many) return notify<Listener>(target, call);
    bool heard = false;
    for (uint8_t k = 0; k < kept.count; ++k) {
        guarded(target, [&] { call(*kept.found[k].second); });
        heard = true;
        if (component_changes() + 1 == now) continue;
        // A listener added a component: the rest are asked as `notify` asks them, from the next on.
        for (size_t i = kept.found[k].first + 1; i < target.components().size(); ++i) {
            component* each = target.components()[i];
            if (!listens<Listener>(*each)) continue;
            if (auto* listener = dynamic_cast<Listener*>(each)) guarded(target, [&] { call(*listener); });
        }
        break;
    }
    return heard;
}

}  // namespace talvik
