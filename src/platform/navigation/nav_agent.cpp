#include "platform/navigation/nav_agent.h"

#include "platform/navigation/detail/path_corridor.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/collider.h"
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
constexpr float near_body = 0.05f;      // m from a firm body's, within which its body holds this one there
constexpr float clear_of = 0.3f;        // m from a firm body's, beyond which it has come away from it
constexpr float round_apart = 0.05f;    // m kept off a firm body's while it steps round her
constexpr float round_feeler = 0.1f;    // m ahead on a way round a firm body, which must be free of walls in each frame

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

// Everybody that agents mind, read once in a frame by the first agent that asks. Never empty once read, as that agent
// is among them.
void gather(std::vector<nav_neighbour>& others) {
    if (!others.empty()) return;
    for_each_live<nav_agent>(
        [&](const nav_agent& other) { others.push_back({other.self(), other.self().position(), other.radius}); });
    for_each_live<nav_obstacle>(
        [&](const nav_obstacle& other) { others.push_back({other.self(), other.self().position(), other.radius}); });
}

}  // namespace

float body_reach(object self, float otherwise) {
    const auto solid = self.get<collider>();
    if (!solid || !solid->enabled || solid->is_trigger()) return otherwise;
    const bounds box = solid->local_bounds();
    const vec3 scale = glm::abs(self.world_scale());
    return std::max({-box.low.x, box.high.x, -box.low.z, box.high.z}) * std::max(scale.x, scale.z);
}

TALVIK_COMPONENT(nav_agent) {
    FIELDS(speed, acceleration, angular_speed, stopping_distance, base_offset, radius);
}

nav_agent::nav_agent() = default;

nav_agent::~nav_agent() = default;

void nav_agent::set_destination(vec3 point) {
    if (!is_finite(point)) return log_warning("{}: refused a destination that is not finite", self().path());
    if (!live()) return;
    if (!destination_) remaining_ = distance(point, self().position());
    if (destination_ != point) held_at_end_ = false;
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
    rounding_ = {};
    taken_side_ = 0;
    held_at_end_ = false;
    held_frames_ = 0;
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
    gather(others);
    for (const nav_neighbour& other : others) {
        const vec3 offset = other.position - placed_;
        const float clearance = radius + other.radius;
        if (length(offset) > speed * look_time + clearance + storey || other.self.is_within(self())) continue;
        if (other.self == rounding_) continue;  // she steps round that one by her own rule
        if (length(flattened(other.position - *destination_)) < clearance) continue;
        heading = heading_past(heading, offset, clearance, std::min(speed * look_time, remaining_ - clearance));
    }

    // In a doorway there may be no room to pass. Brushing by is better than standing there for ever.
    constexpr float feeler = 0.3f;  // m
    const bool room = heading == normalized(wanted) || corridor_->has_room(heading * feeler);
    return room ? heading * length(wanted) : wanted;
}

void nav_agent::advance(std::span<const nav_neighbour> firm, std::vector<nav_neighbour>& others) {
    if (!corridor_) return;
    // Going round somebody turns it off its own way, and that turn must not cost it speed.
    const float pace = std::min(length(desired_velocity_), length(velocity_) + acceleration * frame_time);
    velocity_ = move_towards(velocity_, desired_velocity_, acceleration * frame_time);
    if (destination_ && remaining_ <= arrived) velocity_ = {};
    object holder;
    const vec3 wanted = velocity_;
    velocity_ = held_off(wanted, firm, holder);
    if (!held_at_end_) velocity_ = going_round(pace, velocity_, holder, firm, others);
    if (velocity_ != vec3{}) step_clear_of(firm);
    place_object();
}

// The edge of the walkable ground turns a step along itself, which may then take it into a firm body, as between her
// and a wall: that step is taken back.
void nav_agent::step_clear_of(std::span<const nav_neighbour> firm) {
    if (firm.empty()) return corridor_->move_by(velocity_ * frame_time);
    const vec3 from = corridor_->position();
    corridor_->move_by(velocity_ * frame_time);
    const vec3 to = corridor_->position();
    const float own = body_reach(self(), radius);
    const auto walked_into = [&](const nav_neighbour& other) {
        if (std::abs(other.position.y - placed_.y) > storey || other.self.is_within(self())) return false;
        const float gap = length(flattened(other.position - to));
        return gap < own + other.radius && gap < length(flattened(other.position - from));
    };
    if (std::ranges::none_of(firm, walked_into)) return;
    corridor_->move_by(from - to);
    velocity_ = {};
}

// The part of a step that would take its body into a firm one's is left out: it slides along that body where the way
// passes it aslant, and stops against it where the way runs into it. Stepping away is always free, as one who was
// walked into must be able to step aside. One who finds it on the spot that she is going to has come as near as she
// can. `holder` is the body that held it off, if any did.
vec3 nav_agent::held_off(vec3 velocity, std::span<const nav_neighbour> firm, object& holder) {
    held_at_end_ = false;
    if (firm.empty()) return velocity;
    const float own = body_reach(self(), radius);
    for (const nav_neighbour& other : firm) {
        const vec3 offset = other.position - placed_;
        if (std::abs(offset.y) > storey || other.self.is_within(self())) continue;
        const vec3 apart = flattened(offset);
        const float gap = length(apart);
        const float touching = own + other.radius;
        if (destination_ && length(flattened(other.position - *destination_)) < touching && gap < touching + near_body)
            held_at_end_ = true;
        if (velocity == vec3{} || gap < 1e-4f || length(apart - velocity * frame_time) >= touching) continue;
        const vec3 toward = apart / gap;
        const float closing = dot(velocity, toward) * frame_time;
        const float room = std::max(0.0f, gap - touching);
        if (closing <= room) continue;
        velocity -= toward * (closing - room) / frame_time;
        holder = other.self;
    }
    return velocity;
}

// Held up on its way by a firm body, whose owner may stand there for as long as she likes, it steps round her, on the
// side toward where its own way goes on past her, where the ground round her is free of walls, furniture and people
// until that way clears her, keeping a hand's breadth off her until its way leads away from her. Once it has taken a
// side it keeps to it, as one who turned back to try the other would swing to and fro between two dead ends. With no
// room it waits against her, looking again now and then, as others move; `held_up_for` tells its owner how long, so
// that a route that she blocks, in a doorway or an aisle, does not stall for ever.
vec3 nav_agent::going_round(float pace, vec3 held, object holder, std::span<const nav_neighbour> firm,
                            std::vector<nav_neighbour>& others) {
    constexpr int look_again = 20;  // frames between two looks for room while it waits
    if (taken_side_ != 0 && !rounding_) {
        // The side taken holds until it has come round her or away from her, or another holds it up.
        const auto taken = std::ranges::find(firm, taken_from_, &nav_neighbour::self);
        const float touching = taken == firm.end() ? 0 : body_reach(self(), radius) + taken->radius;
        if ((holder && holder != taken_from_) || taken == firm.end() ||
            length(flattened(taken->position - placed_)) > touching + clear_of)
            taken_side_ = 0;
    }
    if (!rounding_ && holder && held_frames_ % look_again == 0) {
        const auto found = std::ranges::find(firm, holder, &nav_neighbour::self);
        rounding_side_ = side_with_room(*found, others, taken_side_);
        if (rounding_side_ != 0) {
            rounding_ = taken_from_ = holder;
            taken_side_ = rounding_side_;
        }
    }
    const auto round = rounding_ ? std::ranges::find(firm, rounding_, &nav_neighbour::self) : firm.end();
    if (round == firm.end()) {
        rounding_ = {};
        held_frames_ = holder ? held_frames_ + 1 : 0;
        return held;
    }
    ++held_frames_;  // a way round that stalls is waiting all the same
    const vec3 offset = flattened(round->position - placed_);
    const float gap = length(offset);
    const float touching = body_reach(self(), radius) + round->radius;
    // Come round so far that its own way no longer runs into her, or sent elsewhere, it goes that way again.
    const vec3 own_way = flattened(desired_velocity_);
    const float misses_by = degrees(std::asin(clamp01(touching / std::max(gap, 1e-4f))));
    if (gap < 1e-4f || gap > touching + clear_of || own_way == vec3{} ||
        angle_between(normalized(own_way), offset / gap) >= misses_by) {
        rounding_ = {};
        held_frames_ = 0;
        taken_side_ = 0;
        return held;
    }
    const vec3 toward = offset / gap;
    const vec3 along = angle_axis(90 * rounding_side_, world_up) * toward;
    const float off_by = std::clamp((touching + round_apart - gap) / frame_time, 0.0f, pace / 2);
    vec3 step = along * pace - toward * off_by;
    // Against a wall at its back it keeps on round her all the same, as near her as it has come.
    if (!corridor_->has_room(normalized(step) * round_feeler)) step = along * pace;
    if (!corridor_->has_room(normalized(step) * round_feeler)) {
        rounding_ = {};  // a wall or a rail closes in: it waits, and looks again
        return held;
    }
    object ignored;
    return held_off(step, firm, ignored);
}

// Which way round the firm body it may step, `only` that one if it is not 0: first the side toward where its way goes
// on past her, then the other; 0 for neither. Its way round her, from where it stands until the way on clears her, and
// a step on from there, must lie on the walkable ground, which keeps an agent's reach off walls and furniture, with
// nobody else standing there.
float nav_agent::side_with_room(const nav_neighbour& holder, std::vector<nav_neighbour>& others, float only) {
    constexpr float keep_right = 3;  // degrees, as when two meet head on
    constexpr float arc_step = 15;   // degrees round her between two points of the way round
    constexpr int longest_arc = 12;  // steps of it: half way round her
    constexpr float scrape = 0.01f;  // m by which the way on may seem to touch her
    const vec3 offset = flattened(holder.position - placed_);
    if (length(offset) < 1e-4f) return 0;
    const vec3 toward = normalized(offset);
    const float touching = body_reach(self(), radius) + holder.radius;
    const float reach = touching + round_apart;
    const vec3 centre = placed_ + offset;
    const vec3 corner = corridor_->corner_past(holder.position, reach);
    const vec3 goal{corner.x, placed_.y, corner.z};
    // Where the way on from `from` toward the goal comes nearest her.
    const auto nearest_on = [&](vec3 from) {
        const vec3 leg = goal - from;
        return from + leg * std::clamp(dot(centre - from, leg) / std::max(dot(leg, leg), 1e-8f), 0.0f, 1.0f);
    };
    const auto clears_her = [&](vec3 from) { return length(centre - nearest_on(from)) >= touching - scrape; };
    const vec3 onward = goal - placed_;
    const float toward_way = onward == vec3{} ? 0 : signed_angle(toward, normalized(onward), world_up);
    const float first = only != 0 ? only : toward_way > -keep_right ? 1.0f : -1.0f;
    gather(others);
    for (const float side : {first, -first}) {
        if (only != 0 && side != only) break;
        if (!corridor_->has_room(angle_axis(90 * side, world_up) * toward * round_feeler)) continue;
        // Round her, until the way on clears her; then along it past her, and a step on.
        std::array<vec3, longest_arc + 2> way;
        std::size_t points = 0;
        for (bool cleared = false; !cleared && points < longest_arc; ++points) {
            const float turned = -side * arc_step * static_cast<float>(points + 1);
            way[points] = centre - angle_axis(turned, world_up) * toward * reach;
            cleared = clears_her(way[points]);
        }
        const vec3 off = way[points - 1];
        if (!clears_her(off)) continue;
        const vec3 by_her = nearest_on(off);
        if (length(by_her - off) > 1e-3f) way[points++] = by_her;
        if (const vec3 on = goal - by_her; length(on) > round_feeler)
            way[points++] = by_her + normalized(on) * round_feeler;
        const std::span<vec3> route = std::span{way}.first(points);
        const auto stands_there = [&](const nav_neighbour& other) {
            if (other.self == holder.self || other.self.is_within(self())) return false;
            const float room = radius + other.radius;
            return std::ranges::any_of(route,
                                       [&](vec3 point) { return length(flattened(other.position - point)) < room; });
        };
        if (std::ranges::any_of(others, stands_there)) continue;
        for (vec3& point : route) point -= placed_;
        if (corridor_->has_room_along(route)) return side;
    }
    return 0;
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
