// Chooses, in each step, the one interaction point that the use button will act on.
#include <algorithm>

#include "avatar/character/character.h"
#include "avatar/character/seats.h"
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "avatar/shortcuts.h"
#include "companion/cs_chara.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "state/activity.h"
#include "state/cs_main.h"
#include "world/cs_action.h"
#include "world/cs_npc.h"
#include "world/use_front.h"

namespace talvik {
namespace {

// Everything that the use button may stand for, and the camera's room volumes, are triggers: the walls, floors and
// furniture round her, many and some large, need neither searching nor ranking.
std::vector<object> points_within(vec3 centre, float radius) {
    return overlap_sphere(centre, radius, {.solids = false});
}

// The reaches round her knees that a step asks of, in m, each searched for within one sphere.
// Beyond the reach, enough for a head's volume that the bench holds back, at the farthest that a seated woman is
// spoken to.
constexpr float seated_reach = use_reach::radius + (use_reach::seated_talk_faced - use_reach::radius);
// As far past the end of a thing's front as `holds_past_end` holds one.
constexpr float held_past_end_reach = use_reach::radius + (use_reach::body_radius + use_reach::radius);
constexpr float kept_reach = use_reach::radius + use_reach::reach_kept;
constexpr float talk_kept_reach = use_reach::radius + use_reach::talk_kept;
// Standing free she asks of them all, seated or at a ride only what she holds.
constexpr float free_reach =
    std::max({use_reach::radius, seated_reach, held_past_end_reach, kept_reach, talk_kept_reach});
constexpr float held_reach = std::max({use_reach::radius, kept_reach, talk_kept_reach});

// The fronts measured in this scan, by point: most of the rankings below ask for a point's front, and of every other
// point in reach for each, and finding the box that it is measured from reads every component of the point's parent.
// Held only while the scan runs, when nothing moves.
struct measured_fronts {
    std::vector<std::pair<object, std::optional<use_front>>> known;
    bool open = false;
} fronts;

struct fronts_kept {
    fronts_kept() { fronts.open = true; }
    ~fronts_kept() {
        fronts.open = false;
        fronts.known.clear();
    }
    fronts_kept(const fronts_kept&) = delete;
    fronts_kept& operator=(const fronts_kept&) = delete;
};

std::optional<use_front> front_at(object point) {
    if (!fronts.open) return front_of(point);
    for (const auto& [measured, front] : fronts.known)
        if (measured == point) return front;
    return fronts.known.emplace_back(point, front_of(point)).second;
}

// A point gives way only to a stronger claim, or to a better one of as strong a claim.
enum class claim { none, any_direction, close, faced, pick_up };

// Her claim is only as strong as a faced point's: beside a table or a door, the one the player turns to wins.
int strength(claim kind) {
    return static_cast<int>(kind == claim::close ? claim::faced : kind);
}

// Whether what the use button stands for, its marker or the point itself where it has none (her head), lies within
// her sight: before her, and neither high over her head nor down at her feet. Asked of her body rather than of the
// picture, so that the view coming round never changes which point the button takes.
bool marker_ahead(object point, const cs_body& body) {
    constexpr float half_sight = 90;  // degrees either side of the way she faces
    constexpr float sight_up = 60;    // degrees above or below level
    const auto own = point.get<cs_action>();
    if (!own) return false;
    const bool marked = own->obj_ico && own->obj_ico.active();
    const vec3 eye = body.obj_h_dummy.position();
    const vec3 at = marked ? own->obj_ico.position() : point.position();
    const float level = length(flattened(at - eye));
    const float up = degrees(std::atan2(std::abs(at.y - eye.y), level));
    return std::abs(bearing(body.self(), eye, at)) < half_sight && up < sight_up;
}

// Someone who may be spoken to: the companion, or a townsperson's head.
bool is_person(object point, const cs_body& body) {
    return (point.tag() == "tag_action_c" || point.name() == "obj_h_dummy") && point != body.obj_h_dummy;
}

bool is_seat(object point) {
    const auto own = point.get<cs_action>();
    return own && own->action == "sit";
}

// How far out from a thing's front her eyes are, in m: below 0 behind its face or beside it.
float out_from(const use_front& front, const cs_body& body) {
    return dot(body.obj_h_dummy.position() - front.origin, front.out) - front.high.z;
}

// How far past the nearer end of a thing's front her eyes are, in m: 0 or less within its width.
float past_front_end(const use_front& front, const cs_body& body) {
    const float x = dot(body.obj_h_dummy.position() - front.origin, front.along);
    return std::max(front.low.x - x, x - front.high.x);
}

// Half the width of a front, in m, from which a thing is wide, as a shop's display that fills its bay.
constexpr float wide = 1.4f;

// Degrees past a bound of facing that her head's sway may carry her.
constexpr float sway_within = 10;

// Depth of a thing, in m, up to which it stands on its own as a board does on its posts, with an end to stand at.
constexpr float thin = 0.3f;

// Degrees that one pressed against a board's post may be turned from along its face toward its back: a thumb on the
// stick, pushing her along the face into the post, aims no truer than that, where the keys steer in eighths of a turn.
constexpr float aslant_at_post = 15;

// Whether what stands past an end of a thing's front holds one who comes to it there with that end beside her: a pier
// past a wide display, or a board's own post, within a body's width and reach of it.
bool holds_past_end(const use_front& front, float past) {
    constexpr float close_by = use_reach::body_radius + use_reach::radius;  // m past the end
    return past > 0 && (front.half_width >= wide || (front.high.z - front.low.z <= thin && past <= close_by));
}

// How far round, in degrees, she is turned from the nearer end of a thing's front, at its face.
float off_nearer_end(const use_front& front, const cs_body& body) {
    const vec3 eye = body.obj_h_dummy.position();
    const float x = dot(eye - front.origin, front.along);
    const float end = x > (front.low.x + front.high.x) / 2 ? front.high.x : front.low.x;
    return std::abs(bearing(body.self(), eye, front.origin + front.along * end + front.out * front.high.z));
}

// Whether she stands before a thing's front. Held past an end, her feet tell, not her eyes: a display that stands out
// past the pier beside it, or a board, leaves one pressed against the pier or the post, or at its corner, with her
// eyes about level with its face, where her head's sway and her turning carry them back and forth across it. Her feet
// may lie as far behind its face as her eyes lead them, and farther where she still sees what she is at. A wide
// display's end stands out past the pier, and she may stand a body's width behind its face, round the pier's corner,
// with that end before her: come up the pavement by the stick, she stops there. Turned along the shop's flank, she
// has left it. A board is seen from level with it, as from against the wall beside it, only while she is turned
// toward its face, or along it no farther toward its back than a thumb aims: looking past it, she sees its side.
bool before_face(const use_front& front, const cs_body& body) {
    if (out_from(front, body) >= 0) return true;
    if (!holds_past_end(front, past_front_end(front, body))) return false;
    const float feet = dot(body.self().position() - front.origin, front.out) - front.high.z;
    if (feet >= -use_reach::eye_ahead) return true;
    if (front.half_width >= wide)
        return feet >= -use_reach::body_radius && off_nearer_end(front, body) < use_reach::shoulder_within;
    return feet >= front.low.z - front.high.z &&
           dot(normalized(flattened(body.self().forward())), front.out) >= -std::sin(radians(aslant_at_post));
}

// Whether she stands held past an end of a thing's front, and, by a board, turned from facing it squarely toward its
// middle rather than away: looking past the board, she is not at it.
bool held_past_end(const use_front& front, const cs_body& body) {
    if (!holds_past_end(front, past_front_end(front, body))) return false;
    if (front.half_width >= wide) return true;
    const float x = dot(body.obj_h_dummy.position() - front.origin, front.along);
    const vec3 outward = x > front.high.x ? front.along : -front.along;
    return dot(normalized(flattened(body.self().forward())), outward) <= std::sin(radians(sway_within));
}

// How far round, in degrees, she is turned from the nearest part of a thing's front, seen from before it: 0 when the
// way she faces lies between its two ends, or, with an `inset` in m, between two points that far in from them. Nothing
// from behind or beside its face, as `before_face` tells.
std::optional<float> off_front_face(const use_front& front, const cs_body& body, float inset = 0) {
    const vec3 eye = body.obj_h_dummy.position();
    if (!before_face(front, body)) return std::nullopt;
    // Seen from before it, the front spans less than a half turn between its two ends.
    const auto end_at = [&](float x) {
        return bearing(body.self(), eye, front.origin + front.along * x + front.out * front.high.z);
    };
    const float one = end_at(front.low.x + inset), other = end_at(front.high.x - inset);
    if ((one < 0) != (other < 0) && std::abs(one) + std::abs(other) < 180) return 0.0f;
    return std::min(std::abs(one), std::abs(other));
}

// How far round she is turned from facing a thing's front squarely, in degrees.
float off_square(const use_front& front, const cs_body& body) {
    return std::abs(delta_angle(body.self().euler().y, front.facing_yaw()));
}

// Whether she stands close before a counter within its width, turned from along it part of the way toward it and
// looking at its front: come along a cooker, a tap of a key toward it turned her only some 60 degrees round, to look at
// the oven beside her, and nothing was offered; so too a step back from it, where the keys steering by a view from the
// kitchen's corner left her. Walking along it she is turned along it, past this; a door or a board, which she does not
// reach over, is still met only squarely. A step back from it, her facing may pass a little beyond its end: before the
// oven, turned toward the sink beside it, it landed on the sink's front, out of her reach, and nothing was offered.
// Close against it, she looks along it there, as one who walks by it does.
bool turned_part_way(const use_front& front, const cs_body& body, bool offered) {
    constexpr float reached_over = 1.2f;  // m; a counter's top, as `turned_to_end`
    constexpr float part_way = 75;        // degrees from square
    constexpr float past_end = 25;        // degrees beyond its nearer end, from a step back
    constexpr float close_before = use_reach::body_radius + use_reach::radius;  // m out from the front
    const float out = out_from(front, body);
    if (front.top > reached_over || out > close_before) return false;
    if (past_front_end(front, body) > 0) return false;
    const float beyond = out > use_reach::close_against ? past_end + (offered ? use_reach::thing_kept : 0) : 0;
    return off_square(front, body) <= part_way + (offered ? use_reach::thing_kept : 0) &&
           off_front_face(front, body).value_or(INFINITY) <= beyond;
}

// Whether she stands before a thing's front turned to it, not along it, as she is who walks along a wall past a door.
// Seen along a front, its far end lies nearly ahead of her, so how far round she is turned from its nearer parts
// cannot tell. Close by the wall a step or more past its end, she sees it only aslant, and turned so that it lies
// between its two ends before her, she is turned to it: by the plan beside the front door, she turns to the door so.
// Farther out, or nearer its end, she may turn to it squarely, and one who comes at it aslant there is not offered it
// on her way, at the corner of a board.
bool turned_to_front(const use_front& front, const cs_body& body, bool offered) {
    constexpr float close_before = use_reach::body_radius + use_reach::radius;  // m out from the front
    const float out = out_from(front, body);
    if (!before_face(front, body)) return false;
    if (off_square(front, body) <= use_reach::square_within + (offered ? use_reach::thing_kept : 0)) return true;
    if (turned_part_way(front, body, offered)) return true;
    return out <= close_before && past_front_end(front, body) > use_reach::body_radius &&
           off_front_face(front, body) == 0.0f;
}

// Whether she stands at an end of a low thing that stands out from the wall, beside it and no deeper than its back,
// turned to that end: come along the wall to a kitchen's store, she rests against its end and reaches over its top. A
// tall one, as a wardrobe, is used only by its front, and a door in a wall has no such side to stand at.
bool turned_to_end(const use_front& front, const cs_body& body, bool offered) {
    constexpr float reached_over = 1.2f;  // m; a counter's top, not a cupboard's
    if (front.top > reached_over) return false;
    const vec3 from = body.obj_h_dummy.position() - front.origin;
    const float out = dot(from, front.out) - front.high.z;
    if (out >= 0 || out < front.low.z - front.high.z) return false;
    const float x = dot(from, front.along);
    if (x >= front.low.x && x <= front.high.x) return false;
    const vec3 inward = x > front.high.x ? -front.along : front.along;
    const float end_yaw = degrees(std::atan2(inward.x, inward.z));
    return std::abs(delta_angle(body.self().euler().y, end_yaw)) <=
           use_reach::square_within + (offered ? use_reach::thing_kept : 0);
}

// Whether she stands beside a tall thing that is no wider than a body's reach, her shoulder at its front corner, turned
// in toward its face: come aslant into a shop's recess by the keys, she rests against the wall beside a capsule
// machine, a few cm behind its face, with the machine before her shoulder, and reaches round its corner. A low one
// she reaches over from its end, as `turned_to_end` tells, and a wide display or a thin board holds her past its end
// by its own rules in `before_face`. Farther back she stands behind it, and turned along its side, not in toward it,
// she walks past it.
bool at_front_corner(const use_front& front, const cs_body& body, bool offered) {
    constexpr float reached_over = 1.2f;                                            // m, as `turned_to_end`
    constexpr float shoulder_behind = use_reach::body_radius / 2;                   // m behind the face, her eyes
    constexpr float beside = use_reach::body_radius + 2 * use_reach::standing_gap;  // m past the end, her eyes
    if (front.top <= reached_over || front.half_width >= wide || front.high.z - front.low.z <= thin) return false;
    const float out = out_from(front, body);
    if (out >= 0 || out < -shoulder_behind) return false;
    const float past = past_front_end(front, body);
    if (past <= 0 || past > beside) return false;
    const float x = dot(body.obj_h_dummy.position() - front.origin, front.along);
    const vec3 inward = x > front.high.x ? -front.along : front.along;
    const float kept = offered ? use_reach::thing_kept : 0;
    return dot(normalized(flattened(body.self().forward())), inward) >= std::sin(radians(aslant_at_post - kept)) &&
           off_square(front, body) <= use_reach::square_within + kept;
}

// Whether, a step or more back from a thing's front, she is turned to the thing itself, or part way to a counter
// within its width.
bool looks_at_from_back(const use_front& front, const cs_body& body, float off, bool offered) {
    return out_from(front, body) <= use_reach::close_against ||
           off <= use_reach::thing_within + (offered ? use_reach::thing_kept : 0) ||
           turned_part_way(front, body, offered);
}

// Whether the thing whose use a point offers lets the point count as faced: not from behind or beside its face, save at
// its end turned to it, nor turned along it, and a step or more back from it, only while she is turned to the thing
// itself. The way to a point's origin may lie wide of the thing, to leave room for where the keys bring her to rest at
// its front; from farther back, that much room sweeps over what stands beside it, as the house plan beside the front
// door.
bool thing_lets_face(object point, const cs_body& body, bool offered) {
    // A table or a bench is sat at from either side.
    if (kind_of(point) != seat_kind::unknown) return true;
    const std::optional<use_front> front = front_at(point);
    if (!front) return true;
    if (turned_to_end(*front, body, offered) || at_front_corner(*front, body, offered)) return true;
    return turned_to_front(*front, body, offered) &&
           looks_at_from_back(*front, body, off_front_face(*front, body).value_or(INFINITY), offered);
}

// How far round she is turned from the front of the thing whose use the point offers, or infinity for a point of no
// thing and from behind its face.
float turned_from_thing(object point, const cs_body& body) {
    if (point.tag() != "tag_action") return INFINITY;
    const std::optional<use_front> front = front_at(point);
    return front ? off_front_face(*front, body).value_or(INFINITY) : INFINITY;
}

// How much farther round, in degrees, and how far past its ends, in m, the thing offered keeps the button from
// another beside it: where she stands still between two, her head's sway must not pass it back and forth.
constexpr float thing_kept_round = 5;
constexpr float thing_kept_past = 0.05f;

// Where a thing's front lies from the way she faces, for telling which of two she means when she is turned to neither.
struct thing_place {
    int side = 0;         // -1 or 1 for the side of her facing that the front lies on; 0 where she looks at it
    bool before = false;  // her eyes stand before its face, within its width
};

thing_place place_of_thing(object point, const cs_body& body, bool offered) {
    if (point.tag() != "tag_action") return {};
    const std::optional<use_front> front = front_at(point);
    if (!front || !before_face(*front, body)) return {};
    const vec3 eye = body.obj_h_dummy.position();
    const auto end_at = [&](float x) {
        return bearing(body.self(), eye, front->origin + front->along * x + front->out * front->high.z);
    };
    const float one = end_at(front->low.x), other = end_at(front->high.x);
    const float nearer = std::abs(one) < std::abs(other) ? one : other;
    const bool looked_at = (one < 0) != (other < 0) && std::abs(one) + std::abs(other) < 180;
    const float x = dot(eye - front->origin, front->along);
    const float past = offered ? thing_kept_past : 0;
    return {.side = looked_at ? 0 : (nearer < 0 ? -1 : 1),
            .before = out_from(*front, body) >= 0 && x >= front->low.x - past && x <= front->high.x + past};
}

// Of two points with as strong a claim, as a bed and a cupboard whose volumes meet, E takes the one whose thing she
// is turned to more nearly, then the one whose marker is before her, and then the one she faces more squarely; overlap
// order alone would be arbitrary. The thing goes first because an origin may lie deep in its thing: before the edge of
// a door, turned to it, she faces the board beside it more squarely than the door's origin, set back behind its
// middle. Turned between two things, to neither, she means the one that she stands before: by the edge of a door,
// turned toward the gap between it and the shoe cabinet beside it, the cabinet's corner stands nearer her and so
// comes round less far from the way she faces. A person whom she faces goes before the seat beside that person,
// which lies as squarely before one who walks up to her.
struct rank {
    claim kind = claim::none;
    float off_thing = INFINITY;  // degrees
    thing_place place;
    bool seen = false;
    float off_facing = 0;  // degrees
    bool person = false;
    bool seat = false;
    float away = 0;        // m from her eyes, level
    bool offered = false;  // offered now, and holding on to the button

    // Of two things that will not wait, the one before her, and then the nearer: a stray run down in front of a
    // squirrel that sits on a stump behind it is the one she means, though the stump may lie more squarely ahead.
    bool nearer_pick_up(const rank& other) const {
        if (seen != other.seen) return seen;
        return away < other.away;
    }

    bool spoken_to_before(const rank& other) const {
        return person && other.seat && off_facing < use_reach::talk_within;
    }

    bool beats(const rank& other) const {
        if (strength(kind) != strength(other.kind)) return strength(kind) > strength(other.kind);
        if (spoken_to_before(other) || other.spoken_to_before(*this)) return spoken_to_before(other);
        if (kind == claim::pick_up && other.kind == claim::pick_up) return nearer_pick_up(other);
        // A thing looked at goes before any other; of two things not looked at, the one she is turned nearer to.
        const bool either_looked_at = off_thing == 0 || other.off_thing == 0;
        const bool both_things = std::isfinite(off_thing) && std::isfinite(other.off_thing);
        const bool between = both_things && !either_looked_at && place.side != other.place.side;
        if (between && place.before != other.place.before) return place.before;
        if (off_thing != other.off_thing && (either_looked_at || both_things))
            return off_thing - (offered ? thing_kept_round : 0) <
                   other.off_thing - (other.offered ? thing_kept_round : 0);
        if (seen != other.seen) return seen;
        return off_facing < other.off_facing;
    }
};

// Whether a thing to be picked up lies at her feet, within the room that her body takes: walked onto, as a shell on the
// sand is by one who lets go of the keys a moment late, it cannot be turned to, as every push to turn carries her a
// step on, and she looks down at it whichever way she faces.
bool pick_up_at_feet(object point, const cs_body& body) {
    const auto own = point.get<cs_action>();
    if (!own || own->action != "obtain") return false;
    const vec3 from_feet = point.position() - body.self().position();
    return length(flattened(from_feet)) < use_reach::body_radius && std::abs(from_feet.y) < use_reach::height;
}

// A thing to pick up that will not wait, as a stray that bolts again: within reach, it goes before whatever she faces,
// as a thing dropped at her feet does. One that a place hands out for ever waits as a counter does.
bool fleeting_pick_up(object point) {
    const auto own = point.get<cs_action>();
    return own && own->action == "obtain" && !own->obtain_infinite;
}

// A seat that somebody else has is not offered: she could not sit there. A tea room guest's is, at work, to the player
// who brings a dish for her.
bool held_by_another(object point, const cs_body& body) {
    // A seat's use point stands for its seat, which holds one: walked up to a student at her desk, the player was
    // offered her seat in place of her talk, and beside a passenger in the train, her seat, which said there was
    // nowhere to sit.
    const object seat = is_seat(point) && kind_of(point.parent()) != seat_kind::unknown ? point.parent() : point;
    if (kind_of(seat) == seat_kind::unknown || seat_is_free(seat, body.self())) return false;
    return cs_main::vr != event_game::cafe_job || cs_main::held().category() != category::dish;
}

// How far round from the way she faces a point may lie and still be offered to one who stands beside it, turned
// aside by the furniture: not with her back to it.
constexpr float beside_within = 110;  // degrees

// At work with a dish in hand, a guest's seat whose volume she stands in is offered though she is not turned squarely
// to it: walked up by keys, she stops beside the chair turned along the table, and turning on the spot to face the
// chair would carry her a step off. Not with her back to the guest.
bool serving_beside(object point, const cs_body& body, float off_facing) {
    if (cs_main::vr != event_game::cafe_job || cs_main::held().category() != category::dish) return false;
    if (kind_of(point) == seat_kind::unknown || seat_is_free(point, body.self())) return false;
    return off_facing < beside_within;
}

// `held` is whether the point is offered now and holds on to the button, with its margins.
// Where on a point she is turned to when she faces it. A seat's is the nearest part of its place along the seat: come
// at a bench aslant by the stick, she slides along its front and comes to rest turned into it beside her place, whose
// middle is then well round to her side, and was offered nothing though Space would have sat her there.
vec3 faced_part(object point, const cs_body& body) {
    const vec3 origin = point.position();
    const auto place = is_seat(point) ? point.get<box_collider>() : ref<box_collider>{};
    if (!place) return origin;
    const bounds local = place->local_bounds();
    const vec3 along = normalized(flattened(point.right()));
    const float x = dot(body.obj_h_dummy.position() - origin, along);
    return origin + along * std::clamp(x, local.low.x, local.high.x);
}

claim claim_of(object point, const cs_body& body, bool held) {
    const posture pose = cs_body::sit_state;
    const float off_facing = std::abs(bearing(body.self(), body.obj_h_dummy.position(), faced_part(point, body)));
    // A thing already offered stays faced a little farther round, so that her head's sway where she stands at the
    // edge does not take the button away and give it back. A person, who is spoken to only while faced, only by the
    // few degrees that the last of a turn or a step carries one who lets go of the keys as the button shows: walked
    // up to a student at her desk, the player came to rest a degree past facing her, and E spoke to nobody.
    constexpr float person_kept = 5;  // degrees past `facing_within`
    const bool person = point.name() == "obj_h_dummy";
    const bool kept = held && !body.offered_by_front &&
                      off_facing < (person ? use_reach::facing_within + person_kept : use_reach::facing_kept);
    const auto faced = [&] { return off_facing < use_reach::facing_within || kept; };
    if (point.name() == "pf_item_obtain") return pose == posture::free ? claim::pick_up : claim::none;
    // The seat that she sits on leaves E to its menu, where it has one, as a tea room table does.
    if (point == cs_body::bench_spot && pose != posture::free && point.child("trigger_menu")) return claim::none;
    if (pose == posture::seated && point.name() == "trigger_pillow") return claim::faced;
    if (point.tag() == "tag_action") {
        if (cs_main::vr == event_game::cafe_job && cs_main::held() && point.name() == "obj_h_dummy") return claim::none;
        if (held_by_another(point, body)) return claim::none;
        const bool able = is_any(pose, posture::free, posture::at_table, posture::on_floor, posture::swimming);
        if (able && ((faced() && thing_lets_face(point, body, held)) || pick_up_at_feet(point, body)))
            return claim::faced;
        // A point that she faces still goes first.
        return able && serving_beside(point, body, off_facing) ? claim::any_direction : claim::none;
    }
    if (point.tag() == "tag_action_c" && pose != posture::on_swim_ring) {
        const bool side_by_side = pose == posture::seated && cs_chara::sit_state == posture::seated;
        return faced() || (side_by_side && cs_chara::mood == companion_mood::kiss) ? claim::close : claim::none;
    }
    // One that is used from any side is still faced by a player who turns to it, and then holds as well as any other
    // faced point: else the counter beside a drinks machine would take the button from one who faces the machine.
    const bool able = is_any(pose, posture::free, posture::on_floor);
    if (point.tag() != "tag_action360" || !able) return claim::none;
    if (fleeting_pick_up(point)) return claim::pick_up;
    return faced() ? claim::faced : claim::any_direction;
}

// How far round, in degrees, she is turned from the nearest part of the front of the thing whose use a point offers,
// while she stands close before that front: 0 when she looks at some part of it. Nothing when she stands elsewhere.
// The point's origin may lie far to one side of where she stands, or deep in the thing: walked up to by keys, which
// steer in eighths of a turn from the view, she comes to rest against a fridge's end or a board's corner turned
// toward the part before her, not toward the origin. Only a thing's own front counts, and only from just before it: a
// table behind her, or one that she passes at a distance, is not offered so.
std::optional<float> off_front(object point, const cs_body& body) {
    constexpr float close_before = use_reach::body_radius + use_reach::radius;  // m out from the front
    if (point.tag() != "tag_action" || held_by_another(point, body)) return std::nullopt;
    const std::optional<use_front> front = front_at(point);
    if (!front) return std::nullopt;
    const float out = dot(body.obj_h_dummy.position() - front->origin, front->out) - front->high.z;
    if (out > close_before) return std::nullopt;
    return off_front_face(*front, body);
}

// Whether she faces a part of the point's thing squarely enough to be offered it by its front. Held past its end, by
// a post or a pier about level with its face, she may turn farther and still have the end of the display or the board
// beside her. Out on the pavement beside the end of a wide one she must be turned to it, not along it: stopped there
// looking up the street, she had the far end of the grocer's display nearly ahead of her and was offered it, though its
// wares were behind her shoulder, and the view, rightly kept for the keys, never came round to them.
bool faces_part_of_front(object point, const cs_body& body, float off, bool offered) {
    constexpr float level_with = use_reach::body_radius / 2;  // m out from the front
    const std::optional<use_front> front = front_at(point);
    const bool past_end = front && held_past_end(*front, body);
    if (past_end && front->half_width >= wide && out_from(*front, body) >= level_with &&
        off_square(*front, body) > use_reach::square_within + (offered ? use_reach::thing_kept : 0))
        return false;
    if (front && !past_end &&
        !(turned_to_front(*front, body, offered) && looks_at_from_back(*front, body, off, offered)))
        return false;
    const float kept = offered ? use_reach::facing_kept - use_reach::facing_within : 0;
    return off < (past_end ? use_reach::front_within : use_reach::facing_within) + kept;
}

// Whether a thing is offered by its front only as one turned part way to it, from square, whose facing passes beyond
// its end: a glance that a person close beside her outweighs.
bool glanced_past_end(object point, const cs_body& body, float off, bool offered) {
    const std::optional<use_front> front = front_at(point);
    return front && off > 0 && !held_past_end(*front, body) &&
           off_square(*front, body) > use_reach::square_within + (offered ? use_reach::thing_kept : 0);
}

// Her point, where the player stands close beside her without facing her: walked up to where she sits at her desk,
// the chair turns the player aside against the desk's edge, her head at the player's shoulder. Not from behind.
bool beside_her(object point, const cs_body& body) {
    constexpr float close_by = 1.0f;  // m between the two heads, level
    if (point.tag() != "tag_action_c" || point == body.obj_h_dummy) return false;
    const vec3 eye = body.obj_h_dummy.position();
    return length(flattened(point.position() - eye)) < close_by &&
           std::abs(bearing(body.self(), eye, point.position())) < beside_within;
}

// Where she stands by the thing whose use a point offers: close before its front, within its width, or close by at
// its side, past an end of its front and about level with it. Nothing for a point of no thing, for one that she is
// far from, nor for one that she stands before and aside of, as at the next of a row of displays.
enum class stands { away, before, beside };

stands where_by(object point, const cs_body& body) {
    constexpr float close_before = use_reach::body_radius + use_reach::radius;  // m out from the front
    if (point.tag() != "tag_action") return stands::away;
    const std::optional<use_front> front = front_at(point);
    if (!front) return stands::away;
    const vec3 from = body.obj_h_dummy.position() - front->origin;
    const float out = dot(from, front->out) - front->high.z;
    const float x = dot(from, front->along);
    const float past_end = std::max(front->low.x - x, x - front->high.x);
    if (out > close_before || out < front->low.z - front->high.z || past_end > close_before) return stands::away;
    if (past_end > 0) return out < use_reach::body_radius / 2 ? stands::beside : stands::away;
    return out >= 0 ? stands::before : stands::away;
}

// Pressed against the side of a thing, as the keys leave one who slides along a wall into the next piece of
// furniture, she stands before the front of another, such as a door beside a cabinet: that one is meant, if she is
// turned to a part of it. A thing is not used from its side.
object front_beside(object chosen, const std::vector<object>& within, const cs_body& body) {
    if (!chosen || where_by(chosen, body) != stands::beside) return {};
    std::optional<float> squarest;
    object meant;
    for (const object near : within) {
        if (near == chosen || where_by(near, body) != stands::before) continue;
        const std::optional<float> off = off_front(near, body);
        if (!off || *off >= use_reach::facing_within || (squarest && *off >= *squarest)) continue;
        squarest = off;
        meant = near;
    }
    return meant;
}

// A townsperson who sits, whose head is within talking reach of her eyes though her knees keep the player's out of the
// head's volume; farther, while the player walks straight at her, so that the free seat beside her, which comes into
// reach first, does not take the button from the woman she is walking up to.
bool seated_within_talk(object point, const cs_body& body) {
    if (point.name() != "obj_h_dummy" || point.tag() != "tag_action" || point == body.obj_h_dummy) return false;
    const auto own = point.get<cs_action>();
    const auto her = own ? own->parent_obj.get<cs_npc>() : ref<cs_npc>{};
    if (!her || !is_any(her->sit_state, posture::seated, posture::at_table)) return false;
    const vec3 eye = body.obj_h_dummy.position();
    const bool squarely = std::abs(bearing(body.self(), eye, point.position())) < use_reach::talk_within;
    return length(flattened(point.position() - eye)) <=
           (squarely ? use_reach::seated_talk_faced : use_reach::seated_talk);
}

// The townspeople who sit within talking reach, whom the sphere round her knees may not touch.
void add_seated_people(const sphere_search& round_knees, const cs_body& body, std::vector<object>& within) {
    const auto wanted = [&](object near) { return !contains(within, near) && seated_within_talk(near, body); };
    for (const object near : round_knees.within(seated_reach, wanted)) within.push_back(near);
}

// Whether she has stepped clear past the end of a thing's front and stands before another that she may use as she
// stands: walked along a row of counters, that one is meant, and the one behind her is not offered, though its
// margins of reach and facing would keep it so, or she faces its origin more squarely from beside it. Within a hand's
// breadth of the seam she has stepped past neither, and the one she faces more is offered; the one offered there keeps
// its margins, so that her head's sway does not pass the button back and forth. Nor has she stepped past a thing
// that she has turned back to, looking at its front more than a hand's breadth in from its end and not at the other's:
// from before the plan beside the front door, turned to the door.
bool stepped_past(object point, const std::vector<object>& within, const cs_body& body) {
    constexpr float stepped_clear = 0.05f;  // m past the end of its front
    constexpr float hand = 0.1f;            // m
    if (!point || point.tag() != "tag_action") return false;
    const std::optional<use_front> front = front_at(point);
    if (!front || past_front_end(*front, body) <= stepped_clear) return false;
    const bool looked_at = front->half_width > hand && off_front_face(*front, body, hand) == 0.0f;
    const auto usable = [&](object near) {
        if (looked_at && turned_from_thing(near, body) > 0) return false;
        if (claim_of(near, body, false) != claim::none) return true;
        const std::optional<float> off = off_front(near, body);
        return off && faces_part_of_front(near, body, *off, false);
    };
    return std::ranges::any_of(
        within, [&](object near) { return near != point && where_by(near, body) == stands::before && usable(near); });
}

// Whether something solid stands against her, as a pier, a post or a wall does, other than a thing whose front she
// stands before: walked along a row of counters, pressed against the front of one, she has not reached the next. Felt
// for from a little over the floor, which holds up her feet, up to her waist, and square to a thing's front, along
// which piers and walls run: a garden wall's plinth holds the round of her feet short of the wall.
bool pressed_against_solid(const use_front& front, const cs_body& body, const std::vector<object>& within) {
    constexpr float above_floor = 0.07f;  // m
    constexpr float waist = 1.0f;         // m over the floor
    constexpr float reach = use_reach::body_radius + use_reach::standing_gap;
    const vec3 middle = body.self().position() + world_up * ((above_floor + waist) / 2);
    const query_filter solids{.layers = player_mask, .triggers = false, .bodies = false};
    const auto stands_before = [&](object solid) {
        return std::ranges::any_of(within, [&](object near) {
            const std::optional<use_front> other = near.tag() == "tag_action" ? front_at(near) : std::nullopt;
            return other && other->thing == solid && where_by(near, body) == stands::before;
        });
    };
    const std::vector<object> touched =
        overlap_box(middle, {reach, (waist - above_floor) / 2, reach}, from_euler({0, front.facing_yaw(), 0}), solids);
    return !std::ranges::all_of(touched, stands_before);
}

// The points of the things whose fronts she is held past the end of, by a pier beside a wide display, at a board's
// post or against the wall beside it, or against the side of a tall machine at its front corner, though her knees miss
// their volumes: she reaches such a point as one who stands at that end does. A volume covers its thing's front and
// ends a little past it, short of where the pier stops one who comes along the pavement by the stick, or the wall one
// who comes along it to the board.
void add_held_past_ends(vec3 knees, const sphere_search& round_knees, const cs_body& body,
                        std::vector<object>& within) {
    constexpr float close_by = use_reach::body_radius + use_reach::radius;  // m past the end, as `holds_past_end`
    const std::vector<object> reached = within;
    const auto wanted = [&](object near) { return near.tag() == "tag_action" && !contains(within, near); };
    for (const object near : round_knees.within(held_past_end_reach, wanted)) {
        const std::optional<use_front> front = front_at(near);
        if (!front) continue;
        const float past = past_front_end(*front, body);
        if (past > close_by) continue;
        const bool held = holds_past_end(*front, past) && before_face(*front, body);
        if (!held && !at_front_corner(*front, body, false)) continue;
        const float x = dot(knees - front->origin, front->along);
        const vec3 at_end = knees + front->along * (std::clamp(x, front->low.x, front->high.x) - x);
        if (contains(points_within(at_end, use_reach::radius), near) && pressed_against_solid(*front, body, reached))
            within.push_back(near);
    }
}

// The seat's point that she is turned to most squarely is within reach wherever Space finds the seat, which it feels
// for by the seat's whole volume and a little farther out than a point's: come at a bench's front corner by the stick,
// she stopped where Space would sit her, short of the volume of her place's point, and was offered nothing. Before
// one place of a bench she is offered that one, as she was; come at its corner aslant and turned to its middle, the
// place that she looks at, where the nearest place lay 50 degrees round to her side, too far round to be faced.
void add_seat_point(const cs_body& body, vec3 knees, const sphere_search& round_knees, std::vector<object>& within) {
    static_assert(seat_lap == use_reach::height && seat_reach <= free_reach);
    const std::vector<object> seats = round_knees.within(seat_reach, [](object near) { return is_seat_volume(near); });
    if (seats.empty()) return;
    const vec3 eye = body.obj_h_dummy.position();
    const auto off_facing = [&](object point) { return std::abs(bearing(body.self(), eye, faced_part(point, body))); };
    const auto apart = [&](object point) { return length(flattened(point.position() - knees)); };
    object squarest;
    float least = INFINITY;
    for (const object point : seats.back().children_view()) {
        if (!point.active() || !is_seat(point)) continue;
        const float off = off_facing(point);
        if (squarest && (off > least || (off == least && apart(point) >= apart(squarest)))) continue;
        squarest = point;
        least = off;
    }
    if (squarest && !contains(within, squarest)) within.push_back(squarest);
}

void follow_camera_volume(object volume) {
    const auto rig = cs_main::camera_rig();
    if (!rig) return;
    const bool in_room = cs_camera::camera_lock == camera_mode::room;
    if (!volume && in_room) frame_camera(camera_mode::follow);
    if (volume && (in_room ? rig->cam3_rem != volume : cs_camera::camera_lock == camera_mode::follow)) {
        frame_camera(camera_mode::room, volume);
    }
}

}  // namespace

void cs_body::scan_surroundings() {
    std::optional<fronts_kept> measuring{std::in_place};
    object chosen, volume;
    rank best;
    const vec3 knees = self().position() + world_up * use_reach::height;
    const bool free = sit_state == posture::free;
    const sphere_search round_knees(knees,
                                    free             ? free_reach
                                    : action_trigger ? held_reach
                                                     : use_reach::radius,
                                    {.solids = false});
    std::vector<object> within = round_knees.within(use_reach::radius);
    if (free) add_held_past_ends(knees, round_knees, *this, within);
    if (free) add_seat_point(*this, knees, round_knees, within);
    std::vector<object> passed;
    for (const object near : within)
        if (stepped_past(near, within, *this)) passed.push_back(near);
    std::erase_if(within, [&](object near) { return contains(passed, near); });
    const object held = contains(passed, action_trigger) ? object{} : action_trigger;
    // What is offered stays offered a little farther out: a person's point rides on her head, and her idle sway
    // and turns would otherwise take the button from a player who stands still at the edge of reach.
    // Not a place of a seat, though, where she has come to stand before another place of it.
    const auto other_place = [&](object near) {
        return near != held && is_seat(near) && near.parent() == held.parent();
    };
    if (held && !contains(within, held) && round_knees.touches(held, kept_reach) &&
        !(is_seat(held) && std::ranges::any_of(within, other_place)))
        within.push_back(held);
    // In a talk whose screen holds the keys, while she stands still, the one spoken to stays offered farther out
    // again, and before all else: her point's box rides on her head, which turns to the player and bows over a book
    // as she speaks, and at the edge of its reach took the button, and with it the talk's view and her turn to the
    // player, halfway through a line.
    const bool talking = held && in_talk() && !input_is_free(cs_main::gui_state) && !stick_deflected() &&
                         round_knees.touches(held, talk_kept_reach);
    if (free) add_seated_people(round_knees, *this, within);
    for (const object near : within) {
        if (!volume && near.tag() == "tag_camera") volume = near;
        // Most points in reach have no claim, as her own head and a room's volume, and are not ranked.
        const claim kind = claim_of(near, *this, near == held);
        if (kind == claim::none) continue;
        const rank own{kind,
                       turned_from_thing(near, *this),
                       place_of_thing(near, *this, near == held),
                       marker_ahead(near, *this),
                       std::abs(bearing(self(), obj_h_dummy.position(), near.position())),
                       is_person(near, *this),
                       is_seat(near),
                       length(flattened(near.position() - obj_h_dummy.position())),
                       near == held};
        if (chosen && !own.beats(best)) continue;
        best = own;
        chosen = near;
    }
    // Only where nothing else is offered at all may a thing be offered by a part of its front, so that it never takes
    // the button from a point that she faces, a person or a slot beside it; the front that she is turned to most
    // squarely wins. Nor with somebody before her whom she faces more squarely than that front, as she may be turning
    // to them; one who merely stands beside her at a counter does not take the counter away.
    offered_by_front = false;
    if (!chosen && sit_state == posture::free) {
        std::optional<float> squarest;
        object by_front;
        for (const object near : within) {
            const std::optional<float> off = off_front(near, *this);
            if (!off || !faces_part_of_front(near, *this, *off, near == held) || (squarest && *off >= *squarest))
                continue;
            squarest = off;
            by_front = near;
        }
        const auto turned_to_person = [&](object near) {
            return is_person(near, *this) && marker_ahead(near, *this) &&
                   std::abs(bearing(self(), obj_h_dummy.position(), near.position())) < *squarest;
        };
        // Getting up from the bed beside the player, who stands a step back from it turned part way to it, she is
        // the one meant, not the bed, whose end the player's facing passes.
        const auto beside_glance = [&](object near) {
            return beside_her(near, *this) && glanced_past_end(by_front, *this, *squarest, by_front == held);
        };
        if (by_front && std::ranges::none_of(within, turned_to_person) && std::ranges::none_of(within, beside_glance)) {
            chosen = by_front;
            best.kind = claim::faced;
            offered_by_front = true;
        }
    }
    // Nor may a thing that she stands at the side of keep the button from the front before her.
    if (const object meant = best.kind == claim::faced && !offered_by_front && sit_state == posture::free
                                 ? front_beside(chosen, within, *this)
                                 : object{}) {
        chosen = meant;
        offered_by_front = true;
    }
    // Only where nothing else is offered at all, so that a counter or a seat beside her keeps its button.
    if (!chosen && sit_state == posture::free) {
        const auto her = std::ranges::find_if(within, [&](object near) { return beside_her(near, *this); });
        if (her != within.end()) {
            chosen = *her;
            best.kind = claim::any_direction;
        }
    }
    if (talking) {
        chosen = held;
        best.kind = claim::faced;
    }
    const claim strongest = best.kind;
    measuring.reset();  // the view may move now
    follow_camera_volume(volume);
    if (chosen || cs_main::gui_state != "obtain") action_trigger = chosen;

    const bool head_turns = strongest == claim::close ||
                            (strongest == claim::faced && !is_any(sit_state, posture::at_table, posture::on_floor));
    if (head_turns && !is_any(sit_state, posture::asleep, posture::on_deck_chair)) {
        look.obj_look_target = chosen;
    } else {
        look.lose_target();
    }
}

}  // namespace talvik
