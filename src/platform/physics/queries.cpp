/*
 * Answers casts and overlaps from the physics world's collider trees. A search first takes in the
 * waiting changes that it could meet, then walks the smallest set of trees that holds what the
 * filter wants. The trees offer candidates by their boxes, so the filter and a test of the shape
 * itself still decide on each. Results are ordered by distance or by serial, so they do not hang
 * on the order of the walk. The kept forms remember the colliders round the last ray searched for,
 * and search again once the ray strays too far or the version of the static colliders changes.
 */
#include "platform/physics/queries.h"

#include <stdexcept>

#include "platform/physics/detail/world.h"

namespace talvik {
namespace {

constexpr float farthest = 10000;  // m; an endless reach would leave nothing of a float's precision

// The serial settles ties: of two colliders hit at 2 m with serials 5 and 9, the one with 5 comes
// first. It also keeps both in the set of sweep_sphere_all, which would drop one of them if
// distance alone were compared.
struct ranked_hit {
    cast_hit hit;
    uint64_t serial;

    bool operator<(const ranked_hit& other) const {
        return std::tie(hit.distance, serial) < std::tie(other.hit.distance, other.serial);
    }
};

// The fewest colliders that hold all that the filter lets through.
collider_kinds kinds_for(const query_filter& filter) {
    // The answer may hold more than the filter wants, so each candidate must still go through
    // `passes`. Triggers and solids without bodies, for one, gives `all`, and the colliders of
    // bodies are then dropped one by one.
    if (filter.triggers) return filter.solids ? collider_kinds::all : collider_kinds::triggers;
    return filter.bodies ? collider_kinds::untriggered : collider_kinds::fixed;
}

collider_need need_of(const query_filter& filter) {
    return {.layers = filter.layers, .triggers = filter.triggers, .bodies = filter.bodies, .solids = filter.solids};
}

// Takes in what a search of `region` could meet. A millimetre round it holds what a ray's slab test lets through by
// its rounding.
void take_in_near(const query_filter& filter, const bounds& region) {
    constexpr float rounding = 1e-3f;
    physics().take_in_changes_near(need_of(filter), {region.low - rounding, region.high + rounding});
}

bool passes(const collider_state& candidate, const query_filter& filter) {
    // A filter with both `triggers` and `solids` false lets nothing through, as a candidate is
    // either one or the other.
    return (filter.layers & only_layers(candidate.layer)) && (filter.bodies || !candidate.body) &&
           (filter.triggers || !candidate.trigger) && (filter.solids || candidate.trigger);
}

// Calls `take(ranked_hit)` for everything in the way of a ball, or of a ray if the radius is 0.
void cast(vec3 origin, float radius, vec3 direction, float reach, query_filter filter, auto take) {
    const ray path{origin, normalized(direction)};
    // A direction of no length has nowhere to go and counts as a miss. Written as !(reach > 0),
    // the test also turns away a NaN reach, while an infinite one passes and is cut to `farthest`
    // below.
    if (!is_finite(origin) || !is_finite(direction) || path.direction == vec3{} || !(reach > 0)) return;
    // Only the untouched default mask loses this layer. A caller that names its layers, as with
    // only_layers(layer_ignored_by_casts), gets just what it asked for.
    if (filter.layers == all_layers) filter.layers = all_layers_but(layer_ignored_by_casts);
    reach = std::min(reach, farthest);

    const auto test = [&](const collider_state& candidate) {
        if (!passes(candidate, filter)) return;
        auto hit = radius > 0 ? sweep_sphere_at(candidate.placed, path, radius, reach)
                              : cast_ray_at(candidate.placed, path, reach);
        if (!hit) return;
        hit->target = candidate.owner.self();
        take(ranked_hit{*hit, candidate.serial});
    };
    const collider_kinds kinds = kinds_for(filter);
    const vec3 end = path.at(reach);
    // The box round the whole path of the ball: from the origin along x with reach 5 and radius
    // 0.5, it runs from -0.5 to 5.5 in x and from -0.5 to 0.5 in y and z.
    const bounds swept{glm::min(origin, end) - radius, glm::max(origin, end) + radius};
    take_in_near(filter, swept);
    // A ray walks the tree along its line. A ball asks for everything near the box of its path,
    // which for a slanting sweep offers many candidates far from the path, and leaves it to
    // sweep_sphere_at to refuse them.
    if (radius <= 0) return physics().for_each_along(path, reach, test, kinds);
    physics().for_each_near(swept, test, kinds);
}

// Whether a ray meets anything that the filter passes and `counts(collider_state, distance)` holds of, stopping at
// the first.
bool any_ray_hit(vec3 origin, vec3 direction, float reach, query_filter filter, auto counts) {
    const ray path{origin, normalized(direction)};
    if (!is_finite(origin) || !is_finite(direction) || path.direction == vec3{} || !(reach > 0)) return false;
    if (filter.layers == all_layers) filter.layers = all_layers_but(layer_ignored_by_casts);
    reach = std::min(reach, farthest);
    const collider_kinds kinds = kinds_for(filter);
    const vec3 end = path.at(reach);
    take_in_near(filter, {glm::min(origin, end), glm::max(origin, end)});
    return physics().any_along(
        path, reach,
        [&](const collider_state& candidate) {
            if (!passes(candidate, filter)) return false;
            const std::optional<cast_hit> hit = cast_ray_at(candidate.placed, path, reach);
            // A hit that `counts` refuses gives false, so the walk goes on to what else lies along
            // the ray.
            return hit && counts(candidate, hit->distance);
        },
        kinds);
}

std::vector<object> overlap(const btConvexShape& shape, vec3 center, quat rotation, const query_filter& filter) {
    if (!is_finite(center) || !is_finite(rotation)) return {};
    const btTransform pose = to_bullet(center, rotation);
    // Pointers are gathered first because the tree gives its candidates in no useful order;
    // sorting by serial then puts the oldest first. They are not kept beyond this call.
    std::vector<const collider_state*> found;
    const collider_kinds kinds = kinds_for(filter);
    const bounds region = bounds_of(shape, pose);
    take_in_near(filter, region);
    physics().for_each_near(
        region,
        [&](const collider_state& candidate) {
            if (passes(candidate, filter) && overlaps(candidate.placed, shape, pose)) found.push_back(&candidate);
        },
        kinds);
    std::ranges::sort(found, {}, &collider_state::serial);
    std::vector<object> objects;
    for (const collider_state* each : found) objects.push_back(each->owner.self());
    return objects;
}

}  // namespace

std::optional<cast_hit> sweep_sphere(vec3 origin, float radius, vec3 direction, float reach, query_filter filter) {
    std::optional<ranked_hit> nearest;
    cast(origin, radius, direction, reach, filter, [&](const ranked_hit& found) {
        if (!nearest || found < *nearest) nearest = found;
    });
    return nearest ? std::optional{nearest->hit} : std::nullopt;
}

std::vector<cast_hit> sweep_sphere_all(vec3 origin, float radius, vec3 direction, float reach, query_filter filter) {
    std::set<ranked_hit> ranked;
    // The set sorts as it fills, so the hits come out nearest first without a sort of their own.
    cast(origin, radius, direction, reach, filter, [&](const ranked_hit& found) { ranked.insert(found); });
    std::vector<cast_hit> hits;
    for (const ranked_hit& each : ranked) hits.push_back(each.hit);
    return hits;
}

std::optional<cast_hit> raycast(vec3 origin, vec3 direction, float reach, query_filter filter) {
    // A radius of 0 makes `cast` test with a ray instead of a ball, so both kinds share one path
    // and one ranking.
    return sweep_sphere(origin, 0, direction, reach, filter);
}

std::vector<cast_hit> raycast_all(vec3 origin, vec3 direction, float reach, query_filter filter) {
    return sweep_sphere_all(origin, 0, direction, reach, filter);
}

bool ray_hits(vec3 origin, vec3 direction, float reach, query_filter filter) {
    return any_ray_hit(origin, direction, reach, filter, [](const collider_state&, float) { return true; });
}

bool ray_hits_counted(vec3 origin, vec3 direction, float reach, query_filter filter, hit_counts counts,
                      const void* context) {
    return any_ray_hit(origin, direction, reach, filter,
                       [&](const collider_state& met, float distance) { return counts(context, met.owner, distance); });
}

namespace {

// The kept ray of `ray_hits` and `ray_hits_counted`: whatever `counts(collider_state, distance)` holds of a collider
// that the ray hits.
bool kept_ray_hits(vec3 origin, vec3 direction, float reach, query_filter filter, kept_ray& kept, auto counts) {
    // m round the ray in which the boxes are kept as near; half as far, a slab test's rounding is far below what it
    // could miss.
    constexpr float room = 0.25f;
    const ray path{origin, normalized(direction)};
    if (!is_finite(origin) || !is_finite(direction) || path.direction == vec3{} || !(reach > 0)) return false;
    // What is kept stands only as long as the version of the static colliders does, and that does
    // not rise when a trigger or a body moves.
    if (filter.triggers || filter.bodies) throw std::logic_error("a kept ray meets only static colliders");
    if (filter.layers == all_layers) filter.layers = all_layers_but(layer_ignored_by_casts);
    reach = std::min(reach, farthest);
    const uint64_t version = static_colliders_version();
    const vec3 end = path.at(reach);
    if (std::exchange(kept.version, version) != version || std::exchange(kept.layers, filter.layers) != filter.layers) {
        kept.missed.reset();
        kept.near_count = 0;
        kept.met = {};
    }
    const auto hits = [&](const collider_state& candidate) {
        if (!passes(candidate, filter)) return false;
        const std::optional<cast_hit> hit = cast_ray_at(candidate.placed, path, reach);
        return hit && counts(candidate, hit->distance);
    };
    // As the search would judge it, had it come to its box.
    const auto met_as_searched = [&](const collider& met) {
        // A collider without a fixed leaf is not among the static ones now. The box is tested as
        // well as the shape, because a search would not have offered a collider whose box the ray
        // misses, and both ways must give the same answer.
        const collider_state& state = met.state();
        return state.fixed_leaf && physics_world::meets_fixed_box(path, reach, state) && hits(state);
    };
    // If both ends lie within 0.125 m of the old ones, so does every point between them. A box
    // that the new ray meets therefore came within 0.125 m of the old ray, well inside the 0.25 m
    // that was searched, and its collider is among those kept.
    if (kept.missed && distance(kept.missed->first, origin) <= room / 2 &&
        distance(kept.missed->second, end) <= room / 2) {
        for (uint8_t at = 0; at < kept.near_count; ++at) {
            // A kept reference gives null once its collider is gone, which then simply cannot be
            // hit.
            if (const collider* near = kept.near[at].get(); near && met_as_searched(*near)) {
                kept.met = kept.near[at];
                return true;
            }
        }
        return false;
    }
    // Must come before the search, which writes over the near colliders that these ends vouch for.
    // If the search ends in a hit, the list is only partly filled and must not be used.
    kept.missed.reset();
    // The ray has strayed from the missed one, but what stopped it last time often stops it again,
    // and any one hit is answer enough.
    if (kept.met && met_as_searched(*kept.met)) return true;
    size_t near = 0;
    // The callback is offered everything within `room` of the ray, and `met` tells whether the ray
    // itself meets the box. Those merely near are noted for later asks; only those met are tested
    // by shape.
    const bool hit = physics().any_fixed_along_with_room(path, reach, room, [&](collider_state& candidate, bool met) {
        if (!passes(candidate, filter)) return false;
        if (near < kept.near.size()) kept.near[near] = &candidate.owner;
        // Counts on past the end of the array, so that too many can be told from just enough: with
        // five near and places for four, `near` ends at 5 and nothing is kept.
        ++near;
        if (!met || !hits(candidate)) return false;
        kept.met = &candidate.owner;
        return true;
    });
    // One that passes by more than the few it can keep is searched again.
    if (!hit && near <= kept.near.size()) {
        kept.missed = {origin, end};
        kept.near_count = static_cast<uint8_t>(near);
    }
    return hit;
}

}  // namespace

std::optional<cast_hit> raycast(vec3 origin, vec3 direction, float reach, query_filter filter, kept_cast& kept) {
    // m round the ray in which the boxes are kept as near: a walker's steps search again some ten frames apart.
    constexpr float room = 0.5f;
    const ray path{origin, normalized(direction)};
    if (!is_finite(origin) || !is_finite(direction) || path.direction == vec3{} || !(reach > 0)) return {};
    if (filter.triggers || filter.bodies) throw std::logic_error("a kept cast meets only static colliders");
    if (filter.layers == all_layers) filter.layers = all_layers_but(layer_ignored_by_casts);
    reach = std::min(reach, farthest);
    const uint64_t version = static_colliders_version();
    const vec3 end = path.at(reach);
    if (std::exchange(kept.version, version) != version || std::exchange(kept.layers, filter.layers) != filter.layers)
        kept.searched.reset();
    std::optional<ranked_hit> nearest;
    // Does not ask `passes` itself; both places that call it have done so.
    const auto test = [&](const collider_state& candidate) {
        std::optional<cast_hit> hit = cast_ray_at(candidate.placed, path, reach);
        if (!hit) return;
        hit->target = candidate.owner.self();
        if (const ranked_hit found{*hit, candidate.serial}; !nearest || found < *nearest) nearest = found;
    };
    // The ends are compared with those of the ray last searched for, not the last one asked, so
    // small steps add up: at 0.02 m a frame, twelve frames reach 0.24 m and are answered from what
    // is kept, and the thirteenth, at 0.26 m, searches again.
    if (kept.searched && distance(kept.searched->first, origin) <= room / 2 &&
        distance(kept.searched->second, end) <= room / 2) {
        const slab_ray slabs{path, reach};
        for (size_t at = 0; at < kept.near_count; ++at) {
            // As the search would judge it, had it come to its box.
            const btVector3 box[2] = {to_bullet(kept.boxes[at].low), to_bullet(kept.boxes[at].high)};
            btScalar enter = 1;
            // The same slab test on the same box as in the tree, over the stretch from 0 to the
            // ray's length. It comes before the reference is followed, so a collider off to the
            // side costs no read of its state.
            if (!btRayAabb2(slabs.from, slabs.inverse, slabs.signs, box, enter, 0, slabs.length)) continue;
            const collider* met = kept.near[at].get();
            if (!met) continue;
            const collider_state& state = met->state();
            if (passes(state, filter) && state.fixed_leaf) test(state);
        }
        return nearest ? std::optional{nearest->hit} : std::nullopt;
    }
    kept.searched.reset();
    size_t near = 0;
    // Returns false throughout, so the walk does not stop at a hit: the nearest may come last, and
    // the list must be whole to be kept. Hence, unlike a kept ray, a cast that hits something can
    // be kept too.
    physics().any_fixed_along_with_room(path, reach, room, [&](collider_state& candidate, bool met) {
        if (!passes(candidate, filter)) return false;
        if (near < kept.near.size()) {
            kept.near[near] = &candidate.owner;
            kept.boxes[near] = {from_bullet(candidate.fixed_leaf->volume.Mins()),
                                from_bullet(candidate.fixed_leaf->volume.Maxs())};
        }
        ++near;
        if (met) test(candidate);
        return false;
    });
    // One that passes by more than the few it can keep is searched again.
    if (near <= kept.near.size()) {
        kept.searched = {origin, end};
        kept.near_count = static_cast<uint8_t>(near);
    }
    return nearest ? std::optional{nearest->hit} : std::nullopt;
}

bool ray_hits(vec3 origin, vec3 direction, float reach, query_filter filter, kept_ray& kept) {
    return kept_ray_hits(origin, direction, reach, filter, kept, [](const collider_state&, float) { return true; });
}

bool ray_hits_counted(vec3 origin, vec3 direction, float reach, query_filter filter, hit_counts counts,
                      const void* context, kept_ray& kept) {
    return kept_ray_hits(origin, direction, reach, filter, kept, [&](const collider_state& met, float distance) {
        return counts(context, met.owner, distance);
    });
}

uint64_t static_colliders_version() {
    physics_world& world = physics();
    // Noted first: a change that the taking in notes must be taken in by the next ask.
    if (std::exchange(world.statics_taken_at, world.notes) != world.notes)
        world.take_in_changes({.triggers = false, .bodies = false});
    // Read last, so that it covers the changes just taken in.
    return physics_world::fixed_changes;
}

size_t colliders_waiting() {
    return physics().changed.size();
}

std::optional<cast_hit> linecast(vec3 from, vec3 to, query_filter filter) {
    // The direction need not have length 1, as the cast normalizes it. Two equal points give a
    // reach of 0 and so no hit.
    return raycast(from, to - from, distance(from, to), filter);
}

std::vector<object> overlap_sphere(vec3 center, float radius, query_filter filter) {
    return overlap(btSphereShape{radius}, center, {}, filter);
}

sphere_search::sphere_search(vec3 center, float radius, query_filter filter) : center_(center), radius_(radius) {
    const collider_kinds kinds = kinds_for(filter);
    if (kinds == collider_kinds::fixed) throw std::invalid_argument("a sphere search among static colliders alone");
    // Leaves the list empty, so every later question is answered with nothing.
    if (!is_finite(center)) return;
    const btSphereShape shape{radius};
    const bounds region = bounds_of(shape, to_bullet(center, quat{}));
    take_in_near(filter, region);
    physics().for_each_near(
        region,
        [&](const collider_state& candidate) {
            // Only filter and box are judged here. The shape waits for within_wanted, where the
            // radius asked for is known.
            if (passes(candidate, filter)) near_.push_back(&candidate);
        },
        kinds);
    std::ranges::sort(near_, {}, &collider_state::serial);
}

// Each tree that the search walked let a leaf through by its box, as it would have for the smaller sphere too, which
// the shapes' test then decides.
std::vector<object> sphere_search::within_wanted(float radius, wanted_test wanted, const void* context) const {
    // The list holds only what came near the searched sphere: a search of 3 m can answer for 2 m,
    // but for 3.5 m it could lack colliders.
    if (radius > radius_) throw std::invalid_argument("a sphere wider than the one searched");
    const btSphereShape shape{radius};
    const btTransform pose = to_bullet(center_, quat{});
    const btDbvtVolume box = to_volume(bounds_of(shape, pose));
    std::vector<object> objects;
    for (const collider_state* each : near_) {
        const object near = each->owner.self();
        // Cheapest first: the box of the smaller sphere, then the caller's own test, and the shape
        // only for what is left.
        if (Intersect(each->leaf->volume, box) && wanted(context, near) && overlaps(each->placed, shape, pose))
            objects.push_back(near);
    }
    return objects;
}

std::vector<object> overlap_box(vec3 center, vec3 half_size, quat rotation, query_filter filter) {
    btBoxShape box{to_bullet(half_size)};
    // Bullet's margin is a rounded skin about a convex shape; at 0 the box keeps sharp corners at
    // exactly these half sizes.
    box.setMargin(0);
    return overlap(box, center, rotation, filter);
}

}  // namespace talvik
