// Asking what is where. Queries see every change made so far, also within a frame, and answer with the collider's own
// object. Casts give the nearest first, overlaps the oldest first.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/physics/layers.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace talvik {

struct query_filter {
    layer_mask layers = all_layers;  // left like this, casts pass over `layer_ignored_by_casts`
    bool triggers = true;
    bool bodies = true;  // false: static colliders only
    bool solids = true;  // false: triggers only, from a tree a fraction of the size of the whole
};

struct cast_hit {
    object target;
    vec3 point;
    vec3 normal;
    float distance = 0;
};

// A ray ignores the collider that it starts in.
std::optional<cast_hit> raycast(vec3 origin, vec3 direction, float reach, query_filter filter = {});
std::vector<cast_hit> raycast_all(vec3 origin, vec3 direction, float reach, query_filter filter = {});
std::optional<cast_hit> linecast(vec3 from, vec3 to, query_filter filter = {});
// Whether a ray meets anything, as `raycast(...).has_value()`, but with no test after the first hit: a wall check
// asked of every marker in every frame would otherwise read every collider along the way.
bool ray_hits(vec3 origin, vec3 direction, float reach, query_filter filter = {});
// The same, but a collider that the ray meets counts only where `counts(const collider&, float distance)` holds of it,
// asked of those that the filter passes in no order: what hides a thing from view need not be all that stops a body.
template <class Counts>
bool ray_hits(vec3 origin, vec3 direction, float reach, query_filter filter, const Counts& counts);

// A sweep meets a collider that it starts in at distance 0.
std::optional<cast_hit> sweep_sphere(vec3 origin, float radius, vec3 direction, float reach, query_filter filter = {});
std::vector<cast_hit> sweep_sphere_all(vec3 origin, float radius, vec3 direction, float reach,
                                       query_filter filter = {});

// Rises whenever a collider that is neither a trigger nor a body's comes, goes or is moved, as queries see them: while
// it stands, a cast that meets only those, with `bodies` and `triggers` false, gives the same answer again.
uint64_t static_colliders_version();
// How many colliders have changed since a search last took them in: such as the markers on far heads, which wait for a
// search that could meet them.
size_t colliders_waiting();

class collider;

// What a ray among the static colliders found, kept for asking again from nearly the same place: as a marker's wall
// check is asked in every frame while she and the lens walk on a few cm at a time.
struct kept_ray {
    uint64_t version = 0;  // of the static colliders, as `static_colliders_version` gives it
    layer_mask layers{};   // of the filter that it was asked with
    // The ends of a ray that met nothing, if it was the last asked, and the colliders that the filter passes whose
    // boxes came within `room` of it: all that a ray with its ends within half the room of those could meet. Mostly
    // the counter under a bubble, or the wall beside it, which a ray that only passes near them was searched for
    // afresh in every frame.
    std::optional<std::pair<vec3, vec3>> missed;
    std::array<ref<collider>, 4> near;
    uint8_t near_count = 0;
    ref<collider> met;  // what it last hit, which is tried first
};
// As `ray_hits` with `triggers` and `bodies` false, which it must be given. A ray whose ends are both within half the
// room of those of a missed one kept is tried against its near colliders alone, as nothing else can lie on it; one that
// meets the collider last hit, as the search would have met it, has hit something. Either way, there is no search.
bool ray_hits(vec3 origin, vec3 direction, float reach, query_filter filter, kept_ray& kept);

// The colliders round a ray among the static colliders, kept for casting it again from nearly the same place: as the
// ray under each walker's feet is cast in every frame while she walks on a few cm at a time, and a search of the tree
// for each read a good part of it.
struct kept_cast {
    uint64_t version = 0;  // of the static colliders, as `static_colliders_version` gives it
    layer_mask layers{};   // of the filter that it was asked with
    // The ends of the ray last searched for, and every collider that the filter passes whose box came within the room
    // of it: all that a ray with its ends within half the room of those could meet.
    std::optional<std::pair<vec3, vec3>> searched;
    std::array<ref<collider>, 8> near;
    // Their boxes as the tree holds them, which stand while the version does: the ray is tried against these, and
    // only a collider whose box it meets is read, as the floor under her is, rather than all that lie round her.
    std::array<bounds, 8> boxes;
    uint8_t near_count = 0;
};
// As `raycast` with `triggers` and `bodies` false, which it must be given. A ray whose ends are both within half the
// room of those of the one kept is cast at its near colliders alone, as nothing else can lie on it; the nearest hit,
// and of two as near the oldest collider, is the same as a search would give.
std::optional<cast_hit> raycast(vec3 origin, vec3 direction, float reach, query_filter filter, kept_cast& kept);

using hit_counts = bool (*)(const void* context, const collider& met, float distance);
bool ray_hits_counted(vec3 origin, vec3 direction, float reach, query_filter filter, hit_counts counts,
                      const void* context);
bool ray_hits_counted(vec3 origin, vec3 direction, float reach, query_filter filter, hit_counts counts,
                      const void* context, kept_ray& kept);

// A counted ray kept as above: `counts` must say the same of a collider at the same distance each time it is asked.
template <class Counts>
bool ray_hits(vec3 origin, vec3 direction, float reach, query_filter filter, const Counts& counts, kept_ray& kept) {
    const hit_counts ask = [](const void* context, const collider& met, float distance) {
        return (*static_cast<const Counts*>(context))(met, distance);
    };
    return ray_hits_counted(origin, direction, reach, filter, ask, &counts, kept);
}

template <class Counts>
bool ray_hits(vec3 origin, vec3 direction, float reach, query_filter filter, const Counts& counts) {
    const hit_counts ask = [](const void* context, const collider& met, float distance) {
        return (*static_cast<const Counts*>(context))(met, distance);
    };
    return ray_hits_counted(origin, direction, reach, filter, ask, &counts);
}

std::vector<object> overlap_sphere(vec3 center, float radius, query_filter filter = {});

struct collider_state;

// One search round a point that answers, for any sphere about it no larger than the one searched, what
// `overlap_sphere` would: a body that asks of several reaches in turn walks the tree once. It holds while nothing
// moves, comes or goes, as within one callback that only asks. Not for static colliders alone (`triggers` and
// `bodies` false), which are searched in a packed copy of their own.
class sphere_search {
public:
    sphere_search(vec3 center, float radius, query_filter filter = {});
    // As `overlap_sphere(center, radius, filter)`, of those that `wanted(object)` holds of, which is asked first: a
    // test of a name spares the test of a shape.
    template <class Wanted>
    std::vector<object> within(float radius, const Wanted& wanted) const;
    std::vector<object> within(float radius) const {
        return within(radius, [](object) { return true; });
    }
    // Whether `overlap_sphere(center, radius, filter)` holds it.
    bool touches(object target, float radius) const {
        return !within(radius, [&](object near) { return near == target; }).empty();
    }

private:
    using wanted_test = bool (*)(const void* context, object near);
    std::vector<object> within_wanted(float radius, wanted_test wanted, const void* context) const;

    vec3 center_;
    float radius_;
    std::vector<const collider_state*> near_;  // by serial, as overlaps give them
};

template <class Wanted>
std::vector<object> sphere_search::within(float radius, const Wanted& wanted) const {
    const wanted_test ask = [](const void* context, object near) {
        return (*static_cast<const Wanted*>(context))(near);
    };
    return within_wanted(radius, ask, &wanted);
}
std::vector<object> overlap_box(vec3 center, vec3 half_size, quat rotation = {}, query_filter filter = {});

}  // namespace talvik
