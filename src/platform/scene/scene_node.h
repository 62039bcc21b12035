// What stands behind an `object`, and the steps of the frame. Only the scene's own sources include this.
#pragma once

#include "platform/scene/component.h"

namespace talvik {

struct scene_node;

// Nodes in order, the first in place: nearly every node that a move is told through has one such child, which a list of
// its own on the heap would put in a cold line of its own.
class node_list {
public:
    node_list() = default;
    node_list(const node_list&) = delete;
    node_list& operator=(const node_list&) = delete;
    ~node_list() { delete rest_; }

    template <class Call>
    void for_each(Call&& call) const {
        if (!first_) return;
        call(first_);
        if (rest_) {
            for (scene_node* each : *rest_) call(each);
        }
    }
    void push_back(scene_node* added) {
        if (!first_) {
            first_ = added;
            return;
        }
        if (!rest_) rest_ = new std::vector<scene_node*>;
        rest_->push_back(added);
    }
    void erase(scene_node* gone) {
        if (rest_) std::erase(*rest_, gone);
        if (first_ != gone) return;
        first_ = nullptr;
        if (!rest_ || rest_->empty()) return;
        first_ = rest_->front();
        rest_->erase(rest_->begin());
    }
    void clear() {
        first_ = nullptr;
        if (rest_) rest_->clear();
    }

private:
    scene_node* first_ = nullptr;
    std::vector<scene_node*>* rest_ = nullptr;  // owned: those after the first, for the few nodes that have more
};

// A node's world pose is out of date when it, or one of its ancestors, changed after the pose was worked out. The
// changes are counted on one clock, so a move does not have to visit every descendant to say so: only those that
// have watchers below them are told.
struct alignas(64) scene_node {
    // Brings the world pose up to date.
    void refresh();
    // Brings the world rotation and the mirror up to date, and not the matrix: a turn that is asked of a bone deep in a
    // body would otherwise work out the matrices all the way up, which only the picture needs.
    void refresh_rotation();
    void invalidate();
    // Whether the world pose is out of date; if so, all its descendants' are too.
    bool stale() { return changed_at > valid_at || latest_change() > valid_at; }
    // The last change on the way from the root down to here.
    uint64_t latest_change();
    // Out of date from now on, whatever it was. The watchers are told as `invalidate` would tell them, judged by
    // `above`, the last change on the way down to the parent, which `set_parent` takes before the move.
    void invalidate_from(uint64_t above, bool was_stale);
    void note_watched();
    // After `children` changed for a child with `watched_below`.
    void list_watched_children();

    // The first cache line: all that posing a bone that does not scale reads and writes, which in a crowd is most of
    // what the frame's animation costs, as the picture has pushed every bone out of the caches since the last frame.
    uint64_t changed_at = 1;  // on the clock, when its own local pose last changed
    uint64_t valid_at = 0;    // when its world pose was last worked out
    scene_node* parent = nullptr;
    vec3 local_position;
    quat local_rotation;
    bool watched_below = false;  // it, or a descendant, has had a watcher; never cleared
    bool active_self = true;
    bool active = false;
    bool doomed = false;
    bool kept = false;
    bool always_keeps_local = false;
    bool has_watchers = false;  // `watchers` is not empty: a move down a body's bones reads no further for the rest
    bool enlarged = false;  // a part of `local_scale` is larger than 1 either way: a bound of a pose reads it only then
    int layer = 0;
    // The second: what asking whether a pose that did not change itself is out of date reads, and all but the matrix
    // of what working the world pose out reads and writes, so that it writes three lines, not four.
    uint64_t seen_at = 0;  // when `latest_change` was last asked, which holds until the clock moves
    uint64_t seen_change = 0;
    vec3 local_scale{1};
    vec3 mirror{1};  // the signs of all the scales from the root down
    quat world_rotation;
    uint64_t turned_at = 0;  // when `world_rotation` and `mirror` were last worked out, as `refresh` does too

    alignas(64) mat4 world;  // the third line
    // The fourth: what a move walks down and tells. Of `children`, in their order, those with `watched_below`: a move
    // is told down these alone, rather than reading every child, each in a line of its own that a picture has pushed
    // out since the last frame.
    node_list watched_children;
    std::vector<component*> watchers;
    std::vector<object> children;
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
    static void run_callbacks(size_t callback, void (component::*method)());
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

// Counted by `arrangement_changes`.
inline uint64_t arrangements = 0;

void resume_routines(routine_wait::until event);
void discard_ended_routines();
void destroy_doomed();
void destroy_everything();
void swap_level_if_pending();
void forget_level();
void announce_level_unloaded();

}  // namespace detail
}  // namespace talvik
