// What stands behind an `object`, and the steps of the frame. Only the scene's own sources include this.
#pragma once

#include "platform/scene/component.h"

namespace talvik {

struct scene_node {
    // Brings the world pose up to date.
    void refresh();
    void invalidate();

    vec3 local_position;
    quat local_rotation;
    vec3 local_scale{1};
    bool stale = true;  // if so, all its descendants are too
    bool active_self = true;
    bool active = false;
    bool doomed = false;
    bool kept = false;
    bool always_keeps_local = false;
    int layer = 0;
    scene_node* parent = nullptr;
    std::vector<object> children;
    std::vector<component*> watchers;

    mat4 world;
    quat world_rotation;
    vec3 mirror{1};  // the signs of all the scales from the root down

    detail::slot slot;
    uint64_t serial = 0;
    std::string name;
    std::string tag;
    std::vector<component*> components;  // owned
    std::vector<routine_task*> routines;
};

// Runs the callbacks that mark a component's life.
struct component_life {
    static void attach(object owner, std::unique_ptr<component> added, component_type& type);
    // Runs whichever of on_create, on_enable and on_disable are due.
    static void settle(component& target);
    static void start(component& target);
    static void start_pending();
    static void retire(component& target);
    static void dispose(std::span<component* const> retired);
    static void dispose_removed();

    static void run_frame_callbacks();
    static void run_step_callbacks();
    static void run_after_animation_callbacks();

private:
    static void run_callbacks(bool component_type::callbacks::* has, void (component::*callback)());
};

namespace detail {

// Time in units that divide both a frame and a step.
using ticks = int64_t;
inline constexpr ticks ticks_per_second = 3'000'000;
inline constexpr ticks ticks_per_frame = ticks_per_second / 60;
inline constexpr ticks ticks_per_step = ticks_per_second / 50;
ticks now();
ticks to_ticks(float duration);

// `set_active` in two halves: the flags, then the callbacks.
void activate_silently(object target, bool active, std::vector<ref<component>>& affected);
void settle_all(std::span<const ref<component>> affected);

void resume_routines(routine_wait::until event);
void discard_ended_routines();
void destroy_doomed();
void destroy_everything();
void swap_level_if_pending();
void forget_level();
void announce_level_unloaded();

}  // namespace detail
}  // namespace talvik
