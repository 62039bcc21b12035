/*
 * Keeps a rigid body afloat by sharing an upward force among sample points of its collider.
 * Enabling the component picks the points in the object's own space; each physics step takes them
 * to world space and lifts those at or under the surface of water_ref. Nothing is lifted unless
 * water_float and water_ref are both set: the trigger callbacks see to that for loose things,
 * while f_activate leaves water_float to its caller. In a river, a routine chooses the nearest
 * waypoint once a second, and the step pushes along its forward axis.
 */
#include "world/buoyancy.h"

#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/declare.h"
#include "platform/scene/spawn.h"
#include "state/codes.h"

namespace talvik {
namespace {

constexpr float water_density = 1000;  // kg/m³
constexpr float damping = 0.1f;        // 1/s, at each point
constexpr float current_push = 3;      // m/s²

// Inside, the shape is in the way from every side.
bool encloses(const collider& shape, vec3 point) {
    constexpr float far = 1000;  // m
    // Each ray starts 1000 m out and ends at the point, so a hit means that the surface lies
    // between. The point must be in world space.
    return std::ranges::all_of(
        std::array{world_up, -world_up, world_right, -world_right, world_forward, -world_forward},
        [&](vec3 way) { return shape.distance_along({point - way * far, way}, far).has_value(); });
}

// Needs at least two points; the caller welds only above a limit greater than 1. The pair gives
// way to its midpoint, so each call removes one point.
void weld_closest_pair(std::vector<vec3>& points) {
    size_t first = 0, second = 1;
    for (size_t i = 0; i < points.size(); ++i) {
        for (size_t j = i + 1; j < points.size(); ++j) {
            if (distance(points[i], points[j]) < distance(points[first], points[second]))
                std::tie(first, second) = std::pair{i, j};
        }
    }
    points.push_back((points[first] + points[second]) / 2.0f);
    // The later index goes first, as erasing the earlier one would shift it.
    points.erase(points.begin() + static_cast<ptrdiff_t>(second));
    points.erase(points.begin() + static_cast<ptrdiff_t>(first));
}

}  // namespace

TALVIK_COMPONENT(cs_buoyancy) {
    FIELDS(Density, SlicesPerAxis, IsConcave, VoxelsLimit, keel, water_float);
}

bool is_water(object volume) {
    return is_any(volume.name(), "obj_pool", "obj_river");
}

bool cs_buoyancy::is_character() const {
    return is_any(self().name(), "obj_player", "obj_chara");
}

void cs_buoyancy::on_enable() {
    water_ref = {};
    sample_volume();
}

void cs_buoyancy::sample_volume() {
    const auto shape = sibling<collider>();
    if (!shape) return log_warning("[cs_buoyancy] {} has no collider", self().path());
    const bounds box = shape->local_bounds();
    const int slices = std::max(1, SlicesPerAxis);
    const vec3 cell = box.size() / static_cast<float>(slices);
    voxelHalfHeight = std::min({cell.x, cell.y, cell.z}) / 2;
    voxels.clear();
    // Reads i as three digits in base slices: with 2 slices, i = 5 is cell (1, 0, 1), sampled at
    // its centre.
    for (int i = 0; i < slices * slices * slices; ++i) {
        const vec3 point = box.low + (vec3{i / slices / slices, i / slices % slices, i % slices} + 0.5f) * cell;
        if (!IsConcave || encloses(*shape, self().to_world(point))) voxels.push_back(point);
    }
    // on_step divides by the number of points, so one must remain even if the concave test rejects
    // them all.
    if (voxels.empty()) voxels.push_back(box.center());
    while (VoxelsLimit > 1 && std::ssize(voxels) > VoxelsLimit) weld_closest_pair(voxels);
}

void cs_buoyancy::on_step() {
    if (!floating()) return;
    if (!rb_comp) rb_comp = sibling<rigid_body>();
    if (!rb_comp || rb_comp->kinematic()) return;

    const float mass = rb_comp->mass();
    // At density 700 the full lift is 1000/700 of the weight, so level points balance it where
    // sqrt(submerged) is 0.7, about half under.
    const vec3 lift = -gravity * mass * water_density / Density / static_cast<float>(voxels.size());
    for (const vec3 voxel : voxels) {
        const vec3 point = self().to_world(voxel);
        // Runs from 0 at one half height above the surface to 1 at one below. With a half height
        // of 0.25 m, a point 0.1 m under gives 0.1 / 0.5 + 0.5 = 0.7.
        const float submerged = clamp01((water_ref.position().y - point.y) / (2 * voxelHalfHeight) + 0.5f);
        if (submerged > 0)
            rb_comp->add_force_at(lift * std::sqrt(submerged) - rb_comp->velocity_at(point) * damping * mass, point);
    }
    // The cross product fades to zero as the body nears upside down, so from 90 degrees of tilt a
    // full-strength roll about the forward axis replaces it, signed to turn the shorter way.
    const vec3 righting = cross(self().up(), world_up);
    rb_comp->add_torque(
        (self().up().y > 0 ? righting : self().forward() * std::copysign(1.0f, dot(righting, self().forward()))) *
        keel);
    // A waypoint that points straight up marks still water.
    if (wp_current && wp_current.forward().y < 0.999f) rb_comp->add_force(wp_current.forward() * current_push * mass);
}

void cs_buoyancy::on_frame() {
    if (const auto ripples = water_ref ? pf_ripple.get<particle_emitter>() : nullptr) {
        for (particle& ring : ripples->particles()) ring.position.y = water_ref.position().y + 0.003f;
    }
    if (sea_delay <= 0) return;
    if (--sea_delay == 0 && is_character()) water_ref = {};
}

void cs_buoyancy::on_trigger_enter(object other) {
    const bool carried = self().name() == "pf_pillow" && self().parent();
    if (!live() || !is_water(other) || is_character() || carried) return;
    // Set before f_activate, whose splash is skipped unless the body is floating.
    water_float = true;
    f_activate(other);
    if (other.name() == "obj_river") f_river_activate();
}

void cs_buoyancy::on_trigger_exit(object other) {
    if (!is_water(other)) return;
    water_float = false;
    wp_current = {};
}

void cs_buoyancy::f_activate(object water) {
    stay_wet();
    water_ref = water;
    if (!pf_ripple) pf_ripple = spawn("templates/effects/pf_water_ripple", self());
    f_splash();
}

void cs_buoyancy::f_splash() {
    if (!floating()) return;
    pf_ripple.set_position({self().position().x, water_ref.position().y + 0.002f, self().position().z});
    if (const auto ripples = pf_ripple.get<particle_emitter>()) ripples->emit(2);
    if (const auto sound = self().child("sfx_splash").get<audio_source>()) sound->play();
}

void cs_buoyancy::f_splash_delay(float delay) {
    start(f_spl_delay(delay));
}

routine cs_buoyancy::f_spl_delay(float delay) {
    co_await seconds(delay);
    if (const auto body = sibling<rigid_body>()) body->add_impulse(-world_up * 20.0f);
    f_splash();
}

void cs_buoyancy::f_river_activate() {
    // After a quick exit and return the old routine may still be waiting out its second; it then
    // carries on, and no other is started.
    if (!drifting.running()) drifting = start(f_river());
}

routine cs_buoyancy::f_river() {
    for (co_await seconds(1); water_float; co_await seconds(1)) {
        const std::vector<object> waypoints = find_object("wp_river").children();
        const auto nearest = std::ranges::min_element(
            waypoints, {}, [&](object each) { return distance(each.position(), self().position()); });
        wp_current = nearest != waypoints.end() ? *nearest : object{};
    }
}

}  // namespace talvik
