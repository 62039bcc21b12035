/*
 * Recognises seats by object name, finds one near a body, decides whether it may be taken, and
 * steadies or loads what carries it. The name table is the root: the kind found there selects the
 * ride, the density and whether two may share. Searches measure from knee height above the feet,
 * and the test for a free seat looks the same height above the seat. Rides and floats keep state
 * between uses, so `steady_ride` and `load_float` have counterparts that must follow: the release
 * in `character::leave_seat`, and `unload_float`.
 */
#include "avatar/character/seats.h"

#include "companion/cs_chara.h"
#include "platform/core/text.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"
#include "state/codes.h"
#include "world/buoyancy.h"
#include "world/cs_npc.h"

namespace talvik {
namespace {

struct seat_name {
    std::string_view name;
    seat_kind kind;
    bool for_two = false;
};

// Names must match whole. Sharing belongs to the name, not the kind, so a new name for an existing
// kind needs its own `for_two`.
constexpr seat_name seat_names[] = {
    {"trigger_bench", seat_kind::bench, true},
    {"trigger_chair", seat_kind::chair},
    {"trigger_fw", seat_kind::gondola, true},
    {"trigger_rc", seat_kind::coaster, true},
    {"trigger_train", seat_kind::train},
    {"trigger_table", seat_kind::low_table, true},
    {"trigger_desk", seat_kind::desk_left},
    {"trigger_sdesk", seat_kind::desk_left},
    {"trigger_deskr", seat_kind::desk_right},
    {"trigger_sdeskr", seat_kind::desk_right},
    {"trigger_2desk", seat_kind::table_for_two, true},
    {"trigger_2table", seat_kind::table_for_two, true},
    {"trigger_bed", seat_kind::bed},
    {"trigger_deck", seat_kind::deck_chair},
    {"trigger_swimring", seat_kind::swim_ring},
    {"trigger_swimring2", seat_kind::double_ring, true},
    {"trigger_dolphin", seat_kind::dolphin, true},
    {"trigger_swing", seat_kind::swing},
    {"trigger_saw", seat_kind::seesaw},
    {"trigger_horse", seat_kind::carousel_horse},
    {"trigger_rhorse", seat_kind::rocking_horse},
    {"trigger_bicycle", seat_kind::bicycle, true},
};

constexpr vec3 lap{0, seat_lap, 0};   // from the feet, or from a seat
constexpr float sitter_size = 0.35f;  // m
constexpr float level_within = 0.1f;  // degrees

// An unlisted name gives `unknown` and not for two, so callers need no null test.
seat_name entry_of(object seat) {
    const auto* found = std::ranges::find(seat_names, seat.name(), &seat_name::name);
    return found != std::end(seat_names) ? *found : seat_name{{}, seat_kind::unknown};
}

void set_density(object seat, float of_ring, float of_dolphin) {
    if (const auto buoyancy = seat.parent().get<cs_buoyancy>())
        buoyancy->f_new_density(is_swim_ring(seat) ? of_ring : of_dolphin);
}

}  // namespace

seat_kind kind_of(object seat) {
    return entry_of(seat).kind;
}

// Tables carry the tag of an interaction point instead.
bool is_seat_volume(object candidate) {
    return candidate.tag() == "tag_bench" ||
           is_any(kind_of(candidate), seat_kind::bench, seat_kind::low_table, seat_kind::table_for_two);
}

bool is_desk(object seat) {
    return is_any(kind_of(seat), seat_kind::desk_left, seat_kind::desk_right);
}

bool is_swim_ring(object seat) {
    return is_any(kind_of(seat), seat_kind::swim_ring, seat_kind::double_ring);
}

bool is_float(object seat) {
    return is_swim_ring(seat) || kind_of(seat) == seat_kind::dolphin;
}

object ride_of(object seat) {
    const bool nested = is_any(kind_of(seat), seat_kind::seesaw, seat_kind::bicycle, seat_kind::coaster);
    return nested ? seat.parent().parent() : seat.parent();
}

object seat_in_reach(vec3 feet) {
    object found;
    for (const object candidate : overlap_sphere(feet + lap, seat_reach)) {
        // The last match in the query's order wins; distance is not compared.
        if (is_seat_volume(candidate)) found = candidate;
    }
    return found;
}

object seat_beside(vec3 feet) {
    // m round her knees to its seat: a bench's end at her side, its front a step ahead or its back behind her, where
    // she would sit on the ground beside it and nobody means to
    constexpr float beside = 1.2f;
    object found;
    float nearest = 0;
    for (const object candidate : overlap_sphere(feet + lap, beside)) {
        if (!is_seat_volume(candidate)) continue;
        const float apart = distance(feet, candidate.position());
        // The first candidate is taken whatever its distance, as `nearest` starts at 0. Distance
        // runs to the seat's origin, though the sphere need only touch its volume.
        if (found && apart >= nearest) continue;
        found = candidate;
        nearest = apart;
    }
    return found;
}

bool seat_open_from(vec3 feet, object seat) {
    const query_filter solids{all_layers_but(layer::player, layer::companion, layer::townspeople), false};
    return !linecast(feet + lap, seat.position() + lap, solids);
}

namespace {

// Whether somebody is on a seat or on her way onto one. One who stands or walks reaches the volume over a seat only
// beside it: in the aisle by a desk's chair, a student on her way to class took the chair from the player.
bool sits(object other) {
    if (other.name() == "obj_chara") return cs_chara::sit_state != posture::free;
    const auto townsperson = other.get<cs_npc>();
    // A body without `cs_npc` has no posture to ask for, so it counts as sitting and keeps the
    // seat taken.
    return !townsperson || townsperson->sit_state != posture::free;
}

}  // namespace

// The sitter's own parts never count. On a bench, which is for two, the seated companion does not
// stop the player, but a seated townsperson does. On a chair the companion blocks only while she
// sits or is getting on or off, whereas a pillow blocks by lying there. An empty `seat` gives
// false before its position is read.
bool seat_is_free(object seat, object sitter) {
    const auto takes_it = [&](object other) {
        if (other.is_within(sitter)) return false;
        if (is_any(other.name(), "obj_player", "obj_chara", "pf_pillow"))
            return !entry_of(seat).for_two && (other.name() != "obj_chara" || sits(other));
        return other.layer() == layer::townspeople && sits(other);
    };
    const query_filter people{all_layers_but(layer::scenery, 1, layer::seats)};
    return seat && std::ranges::none_of(overlap_sphere(seat.position() + lap, sitter_size, people), takes_it);
}

void steady_ride(object seat) {
    const seat_kind kind = kind_of(seat);
    const bool rocks = is_any(kind, seat_kind::swing, seat_kind::rocking_horse);
    // Held before it is levelled, so that physics does not swing it out again. `push_swing` and
    // `character::leave_seat` let it go.
    if (const auto body = ride_of(seat).get<rigid_body>(); body && rocks) body->set_kinematic(true);
    if (rocks || is_any(kind, seat_kind::seesaw, seat_kind::bicycle)) set_level(ride_of(seat));
}

void set_level(object ride) {
    ride.set_euler({0, ride.euler().y, 0});
}

// Looks at pitch alone, and across the wrap: 359.95 degrees is 0.05 from level and passes. Roll is
// not tested.
bool is_level(object thing) {
    return std::abs(delta_angle(0, thing.euler().x)) <= level_within;
}

// Call it in every step until it gives true. Each call removes the share `rate * step_time` of the
// remaining pitch: with steps of 0.02 s that is 12 %, so 10 degrees become 8.8. The pitch only
// nears zero, which is why `is_level` allows a margin. The body stays kinematic afterwards.
bool ease_level(object ride) {
    constexpr float rate = 6;  // 1/s
    if (const auto body = ride.get<rigid_body>()) body->set_kinematic(true);
    if (is_level(ride)) return true;
    const vec3 angles = ride.euler();
    ride.set_euler({lerp_angle(angles.x, 0, rate * step_time), angles.y, angles.z});
    return false;
}

bool float_is_ready(object seat) {
    const auto buoyancy = seat.parent().get<cs_buoyancy>();
    const auto body = seat.parent().get<rigid_body>();
    return (buoyancy && buoyancy->water_float) || (body && body->kinematic());
}

// The density is set, not added to, so a second rider getting on changes nothing more.
void load_float(object seat) {
    set_density(seat, 550, 220);
}

void unload_float(object seat) {
    constexpr float ring_drag = 3;  // 1/s; the water slide takes it away
    set_density(seat, 450, 150);
    // Undoes the layer that `approach_seat` gave the float.
    seat.parent().set_layer(layer::scenery);
    if (const auto body = seat.parent().get<rigid_body>(); body && is_swim_ring(seat)) {
        body->drag = body->angular_drag = ring_drag;
    }
}

}  // namespace talvik
