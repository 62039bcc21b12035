/*
 * Keeps one agent's chain of mesh polygons in Detour's corridor and turns it into answers for
 * steering. A destination enters through `aim_at`, which shifts the far end or searches anew;
 * `look_ahead` and `corner_past` read corners off the chain, and `move_by` shifts the near end.
 * They share `polygons_`, whose references belong to one version of the mesh, so `keep_valid` must
 * have returned true before the others are used in a frame.
 */
#include "platform/navigation/detail/path_corridor.h"

#include "platform/physics/queries.h"

namespace talvik {
namespace {

// More than the 512 polygons that `find_way` returns at most, so a whole way fits with a few to
// spare.
constexpr int capacity = 520;  // polygons
constexpr int corners_ahead = 24;
constexpr float search_again = 1;     // m that the destination may wander before the way to it is searched anew
constexpr float shortcut_reach = 12;  // m
constexpr vec3 rescue_reach{1.5f};    // m, when the mesh has changed under an agent

}  // namespace

path_corridor::path_corridor(nav_surface& surface, const mesh_point& start)
    : surface_(&surface), mesh_version_(surface.mesh().version()) {
    polygons_.init(capacity);
    polygons_.reset(start.polygon, &start.position.x);
}

bool path_corridor::keep_valid() {
    if (!surface_) return false;
    // The exchange stores the new version while the old one is compared, so a rebake is dealt with
    // once. After a false return the corridor must be dropped, as a second call would find the
    // versions equal.
    if (std::exchange(mesh_version_, mesh().version()) == mesh().version()) return true;
    const auto start = mesh().nearest(position(), rescue_reach);
    if (start) polygons_.reset(start->polygon, &start->position.x);
    // The corridor now holds a single polygon, so even an unchanged destination must be searched
    // for again.
    aimed_at_.reset();
    return start.has_value();
}

void path_corridor::aim_at(vec3 destination) {
    if (aimed_at_ == destination) return;
    // Measured from the last searched point, not the last aim, so small moves add up: a
    // destination that drifts 0.3 m a call is adjusted at 0.3, 0.6 and 0.9 m and searched for at
    // 1.2 m.
    if (aimed_at_ && distance(destination, searched_for_) < search_again) {
        polygons_.moveTargetPosition(&destination.x, &mesh().query(), &mesh().filter());
    } else {
        search(destination);
    }
    aimed_at_ = destination;
}

void path_corridor::search(vec3 destination) {
    searched_for_ = destination;
    const mesh_point start{polygons_.getFirstPoly(), position()};
    mesh_point goal = mesh().goal_near(destination).value_or(start);
    // `find_way` rewrites `goal` when the way stops short, so the polygon asked for is kept to
    // tell a full way from a partial one.
    const dtPolyRef wanted = goal.polygon;
    const std::vector<dtPolyRef> way = mesh().find_way(start, goal);
    reaches_end_ = !way.empty() && goal.polygon == wanted;
    if (!way.empty()) polygons_.setCorridor(&goal.position.x, way.data(), static_cast<int>(way.size()));
}

path_corridor::outlook path_corridor::look_ahead() {
    std::array<vec3, corners_ahead> corners;
    std::array<unsigned char, corners_ahead> flags;
    std::array<dtPolyRef, corners_ahead> polygons;
    const int count = polygons_.findCorners(&corners[0].x, flags.data(), polygons.data(), corners_ahead,
                                            &mesh().query(), &mesh().filter());
    // The search goes from edge to edge of the polygons, which leaves needless bends at the corners of tiles.
    if (count > 1) polygons_.optimizePathVisibility(&corners[1].x, shortcut_reach, &mesh().query(), &mesh().filter());

    // These corners were read before the shortcut above, which shows only from the next call on.
    outlook ahead{count > 0 ? corners[0] : end()};
    vec3 from = position();
    for (const vec3 corner : std::span{corners}.first(count)) {
        ahead.remaining += length(flattened(corner - std::exchange(from, corner)));
    }
    // Zero when the last corner is the end. If the way has more corners than fit, the rest counts
    // as one straight line, so `remaining` is then a lower bound.
    ahead.remaining += length(flattened(end() - from));
    return ahead;
}

vec3 path_corridor::corner_past(vec3 centre, float reach) {
    std::array<vec3, corners_ahead> corners;
    std::array<unsigned char, corners_ahead> flags;
    std::array<dtPolyRef, corners_ahead> polygons;
    const int count = polygons_.findCorners(&corners[0].x, flags.data(), polygons.data(), corners_ahead,
                                            &mesh().query(), &mesh().filter());
    for (const vec3 corner : std::span{corners}.first(std::max(count, 0))) {
        if (length(flattened(corner - centre)) > reach) return corner;
    }
    return end();
}

bool path_corridor::has_room(vec3 offset) const {
    const vec3 wanted = position() + offset;
    dtRaycastHit wall{};
    mesh().query().raycast(polygons_.getFirstPoly(), polygons_.getPos(), &wanted.x, &mesh().filter(), 0, &wall);
    // `t` is the share of the offset walked before a wall: 0.5 for a wall at 0.15 m of 0.3 m.
    // Detour sets it to a huge value when nothing is hit.
    return wall.t >= 1;
}

bool path_corridor::has_room_along(std::span<const vec3> offsets) const {
    constexpr int most_polygons = 16;  // crossed in one leg; a detour beside somebody crosses a few
    std::array<dtPolyRef, most_polygons> crossed{};
    dtPolyRef from_polygon = polygons_.getFirstPoly();
    vec3 from = position();
    for (const vec3 offset : offsets) {
        const vec3 wanted = position() + offset;
        dtRaycastHit wall{};
        wall.path = crossed.data();
        wall.maxPath = most_polygons;
        const dtStatus status = mesh().query().raycast(from_polygon, &from.x, &wanted.x, &mesh().filter(), 0, &wall);
        // The next leg starts in the last polygon recorded, so a list cut off at 16 must fail: its
        // last entry would not be where this leg ended.
        if (dtStatusFailed(status) || dtStatusDetail(status, DT_BUFFER_TOO_SMALL) || wall.t < 1 || wall.pathCount < 1)
            return false;
        from_polygon = crossed[static_cast<size_t>(wall.pathCount - 1)];
        from = wanted;
    }
    return true;
}

vec3 path_corridor::ground() {
    const vec3 from = position();
    const uint64_t colliders = static_colliders_version();
    const float step = surface_->step_height;
    // The mesh's version is not compared, because the answer comes from the colliders and not from
    // the polygons.
    if (ground_ && ground_->from == from && ground_->mesh == &mesh() && ground_->step_height == step &&
        ground_->colliders == colliders)
        return ground_->ground;
    ground_ = {from, mesh().on_ground(from, under_), &mesh(), step, colliders};
    return ground_->ground;
}

void path_corridor::move_by(vec3 offset) {
    // Detour turns a move into the mesh's edge along that edge, so `position()` may afterwards
    // differ from `wanted`.
    const vec3 wanted = position() + offset;
    polygons_.movePosition(&wanted.x, &mesh().query(), &mesh().filter());
}

}  // namespace talvik
