#include "platform/physics/wheel_collider.h"

#include <bit>
#include <cstdint>

#include "platform/physics/detail/world.h"
#include "platform/scene/declare.h"

namespace talvik {
namespace {

constexpr float bite = 0.5f;  // share of a sideways slip that the tyres take out in one step

std::optional<cast_hit> find_ground(const body_state& body, const ray& down, float reach) {
    std::optional<cast_hit> nearest;
    physics().for_each_along(
        down, reach,
        [&](const collider_state& other) {
            if (!other.solid() || other.body == &body) return;
            if (!collide(body.identity, other.body ? other.body->identity : other.identity)) return;
            const auto hit = cast_ray_at(other.placed, down, nearest ? nearest->distance : reach);
            if (hit) nearest = hit;
        },
        collider_kinds::untriggered);
    return nearest;
}

bool same_bits(float first, float second) {
    return std::bit_cast<uint32_t>(first) == std::bit_cast<uint32_t>(second);
}

bool same_bits(vec3 first, vec3 second) {
    return same_bits(first.x, second.x) && same_bits(first.y, second.y) && same_bits(first.z, second.z);
}

}  // namespace

TALVIK_COMPONENT(wheel_collider) {
    FIELDS(radius, travel, spring, damper, grip, rolling_resistance, motor_torque, steer_angle);
}

// What the ray last found, and all that its answer depends on besides the solids round it, which the watch hears of.
struct wheel_collider::felt_ground : change_watch {
    vec3 hub, way;
    float reach = 0;
    const body_state* body = nullptr;
    int layer = 0;
    uint64_t pairs_at = 0, arranged_at = 0;
    std::optional<cast_hit> found;
};

void wheel_collider::on_disable() {
    felt_.reset();
}

// The ground that a wheel of a parked bicycle rests on is the same from step to step while nothing that its ray could
// meet has moved, and the ray walks the tree of every solid of the level.
std::optional<cast_hit> wheel_collider::feel_ground(const body_state& body, const ray& down, float reach) {
    // m round the ray's box: more than what the slabs of the boxes along it may take in by rounding.
    constexpr float room = 0.01f;
    if (!felt_) felt_ = std::make_shared<felt_ground>();
    felt_ground& felt = *felt_;
    if (!felt.changed && same_bits(felt.hub, down.origin) && same_bits(felt.way, down.direction) &&
        same_bits(felt.reach, reach) && felt.body == &body && felt.layer == body.identity.layer &&
        felt.pairs_at == ignored_pair_changes() && felt.arranged_at == arrangement_changes()) {
        return felt.found;
    }
    felt.found = find_ground(body, down, reach);
    felt.hub = down.origin;
    felt.way = down.direction;
    felt.reach = reach;
    felt.body = &body;
    felt.layer = body.identity.layer;
    felt.pairs_at = ignored_pair_changes();
    felt.arranged_at = arrangement_changes();
    const vec3 end = down.at(reach);
    felt.box = to_volume({glm::min(down.origin, end) - room, glm::max(down.origin, end) + room});
    physics().watch_changes(felt_);
    return felt.found;
}

void wheel_collider::prepare_step() {
    const auto body = self().get_in_parents<rigid_body>();
    if (!body || !body->live() || !body->state().simulated()) {
        rpm_ = 0;
        return;
    }
    const vec3 up = self().up(), hub = self().position();
    const auto ground = feel_ground(body->state(), {hub, -up}, radius + travel);
    grounded_ = ground.has_value();
    if (!ground) return;

    const vec3 velocity = body->velocity_at(hub);
    const float load = std::max(0.0f, spring * (radius + travel - ground->distance) - damper * dot(velocity, up));
    const vec3 sideways = normalized(cross(ground->normal, angle_axis(steer_angle, up) * self().forward()));
    const vec3 ahead = cross(sideways, ground->normal);
    const float speed = dot(velocity, ahead);
    rpm_ = speed / (2 * pi * radius) * 60;

    // The force that takes 1 m/s from the share of the vehicle that rests on this wheel.
    const float holding = bite * load / length(gravity) / step_time;
    const float resistance = rolling_resistance * load;
    const float drive = motor_torque / radius - std::clamp(speed * holding, -resistance, resistance);
    const vec3 traction = ahead * drive - sideways * dot(velocity, sideways) * holding;
    body->add_force_at(ground->normal * load + clamp_length(traction, grip * load), hub);
}

}  // namespace talvik
