#include "platform/navigation/nav_agent.h"

#include "platform/navigation/detail/path_corridor.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/declare.h"

namespace talvik {
namespace {

constexpr vec3 snap_reach{1, 1.5f, 1};  // m within which it finds the mesh
constexpr float longest_nudge = 0.5f;   // m; when game code moves it farther, it looks for the mesh anew
constexpr float arrived = 0.005f;       // m
constexpr float braking_share = 0.8f;   // of the acceleration that an arrival is planned with
constexpr float look_time = 0.8f;       // s of its own way in which it minds others
constexpr float storey = 1.5f;          // m of height beyond which others are on another floor

// The way to go, in place of `heading`, so as to pass something of that clearance at `offset`.
vec3 heading_past(vec3 heading, vec3 offset, float clearance, float range) {
    if (std::abs(offset.y) > storey) return heading;
    const float gap = length(flattened(offset));
    const vec3 toward = normalized(flattened(offset));
    if (gap > range + clearance || dot(heading, toward) <= 0) return heading;
    const float needed = degrees(std::asin(clamp01(clearance / gap)));
    const float present = signed_angle(toward, heading, world_up);
    if (std::abs(present) >= needed) return heading;
    constexpr float keep_right = 3;  // degrees; two who meet head on must choose the same side
    return angle_axis(present > -keep_right ? needed : -needed, world_up) * toward;
}

}  // namespace

TALVIK_COMPONENT(nav_agent) {
    FIELDS(speed, acceleration, angular_speed, stopping_distance, base_offset, radius);
}

nav_agent::nav_agent() = default;

nav_agent::~nav_agent() = default;

void nav_agent::set_destination(vec3 point) {
    if (!is_finite(point)) return log_warning("{}: refused a destination that is not finite", self().path());
    if (!live()) return;
    if (!destination_) remaining_ = distance(point, self().position());
    destination_ = point;
}

bool nav_agent::warp(vec3 point) {
    const walkable_mesh* mesh = walkable_mesh::current();
    const auto found = mesh ? mesh->nearest(point, snap_reach) : std::nullopt;
    if (!found) return false;
    leave_mesh();
    destination_.reset();
    self().set_position(mesh->on_ground(found->position) + world_up * base_offset);
    return true;
}

bool nav_agent::on_mesh() {
    return live() && settle();
}

void nav_agent::on_disable() {
    leave_mesh();
    destination_.reset();
}

bool nav_agent::settle() {
    if (corridor_ && (!corridor_->keep_valid() || distance(self().position(), placed_) > longest_nudge)) leave_mesh();
    if (corridor_) return true;

    const auto surface = find_component<nav_surface>();
    const auto start = surface ? surface->mesh().nearest(self().position(), snap_reach) : std::nullopt;
    if (!start) return false;
    corridor_ = std::make_unique<path_corridor>(*surface, *start);
    placed_ = self().position();
    if (const auto body = sibling<rigid_body>()) body->set_guided(true);
    return true;
}

void nav_agent::leave_mesh() {
    corridor_.reset();
    velocity_ = desired_velocity_ = {};
    remaining_ = 0;
    if (const auto body = sibling<rigid_body>()) body->set_guided(false);
}

void nav_agent::steer(std::vector<nav_neighbour>& others) {
    if (!settle()) return;
    if (const vec3 nudge = flattened(self().position() - placed_); nudge != vec3{}) {
        corridor_->move_by(nudge);
        placed_ += nudge;
    }
    desired_velocity_ = avoiding_others(velocity_along_path(), others);
}

vec3 nav_agent::velocity_along_path() {
    remaining_ = 0;
    if (!destination_) return {};
    corridor_->aim_at(*destination_);
    const auto [corner, remaining] = corridor_->look_ahead();
    remaining_ = remaining;
    if (remaining <= std::max(stopping_distance, arrived)) return {};
    const float pace =
        std::min({speed, std::sqrt(2 * braking_share * acceleration * remaining), remaining / frame_time});
    return normalized(flattened(corner - corridor_->position())) * pace;
}

// Whoever stands at the destination is not in the way, or two could never meet.
vec3 nav_agent::avoiding_others(vec3 wanted, std::vector<nav_neighbour>& others) const {
    if (wanted == vec3{}) return wanted;
    vec3 heading = normalized(wanted);
    // Never empty once read, as this agent is among them.
    if (others.empty()) {
        for_each_live<nav_agent>(
            [&](const nav_agent& other) { others.push_back({other.self(), other.self().position(), other.radius}); });
        for_each_live<nav_obstacle>([&](const nav_obstacle& other) {
            others.push_back({other.self(), other.self().position(), other.radius});
        });
    }
    for (const nav_neighbour& other : others) {
        const vec3 offset = other.position - placed_;
        const float clearance = radius + other.radius;
        if (length(offset) > speed * look_time + clearance + storey || other.self.is_within(self())) continue;
        if (length(flattened(other.position - *destination_)) < clearance) continue;
        heading = heading_past(heading, offset, clearance, std::min(speed * look_time, remaining_ - clearance));
    }

    // In a doorway there may be no room to pass. Brushing by is better than standing there for ever.
    constexpr float feeler = 0.3f;  // m
    const bool room = heading == normalized(wanted) || corridor_->has_room(heading * feeler);
    return room ? heading * length(wanted) : wanted;
}

void nav_agent::advance() {
    if (!corridor_) return;
    velocity_ = move_towards(velocity_, desired_velocity_, acceleration * frame_time);
    if (destination_ && remaining_ <= arrived) velocity_ = {};
    if (velocity_ != vec3{}) corridor_->move_by(velocity_ * frame_time);
    place_object();
}

void nav_agent::place_object() {
    constexpr float slowest_heading = 0.2f;  // m/s; the last millimetres may point anywhere
    constexpr float climb_speed = 3;         // m/s up or down a kerb
    vec3 wanted = corridor_->ground() + world_up * base_offset;
    if (velocity_ != vec3{}) wanted.y = move_towards(placed_.y, wanted.y, (climb_speed + speed) * frame_time);
    if (wanted != self().position()) self().set_position(wanted);
    placed_ = self().position();
    if (length(velocity_) < slowest_heading) return;
    self().set_rotation(rotate_towards(self().rotation(), look_rotation(velocity_), angular_speed * frame_time));
}

}  // namespace talvik
