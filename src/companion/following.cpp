// Keeping the player company: going after her, sitting when she sits, and sharing her seat.
#include <fmt/format.h>

#include <cstdlib>

#include "avatar/character/room.h"
#include "avatar/cs_body.h"
#include "companion/cs_behavior.h"
#include "companion/cs_chara.h"
#include "companion/seat_plans.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/rigid_body.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

// Distances from the player, m.
constexpr float stops_within = 3, keeps_apart = 2, runs_beyond = 8, joins_within = 15, left_behind = 20;

constexpr float waking_from = 8.05f, waking_until = 15;  // hours

bool is_shared(object seat) {
    return contains(cs_chara::sit_array, seat.name()) || seat.child("trigger_cspot");
}

bool is_boarded_from_beside(object seat) {
    return is_any(seat.name(), "trigger_swimring2", "trigger_dolphin", "trigger_bicycle");
}

// Swings and seesaws come as a pair of anchors, each with a seat at the same path below it.
object other_of_pair(object anchor, std::string_view path) {
    if (!is_any(anchor.name(), "anchor", "anchor1")) return {};
    return anchor.parent().child(anchor.name() == "anchor" ? "anchor1" : "anchor").child(path);
}

// On a merry-go-round she takes the horse ahead of the player's: "obj_horse" and a number, in a ring.
object horse_ahead(object seat) {
    constexpr std::string_view prefix = "obj_horse";
    const object horse = seat.parent();
    if (!horse.name().starts_with(prefix)) return {};
    const int number = std::atoi(horse.name().c_str() + prefix.size());
    const object ahead = horse.parent().child(fmt::format("{}{}/trigger_horse", prefix, number + 1));
    return ahead ? ahead : horse.parent().child(fmt::format("{}0/trigger_horse", prefix));
}

// Where she stands to take her place at the player's seat.
std::optional<vec3> place_beside(object seat) {
    const auto from = [](object place, float right, float ahead) -> std::optional<vec3> {
        if (!place) return {};
        return place.position() + place.right() * right + place.forward() * ahead;
    };
    const std::string& name = seat.name();
    if (is_boarded_from_beside(seat)) return seat.position();
    if (is_any(name, "trigger_2desk", "trigger_2table")) return from(seat, -0.9f, 1.25f);
    if (name == "trigger_swing") {
        return from(other_of_pair(seat.parent().parent(), "obj_buranko1/trigger_swing"), 0, 0.55f);
    }
    if (name == "trigger_saw") return from(other_of_pair(seat.parent(), "trigger_saw"), 0, -0.55f);
    if (name == "trigger_rc") return from(seat, 0.7f, 0.6f);
    if (name == "trigger_horse") return from(horse_ahead(seat), -0.7f, 0);
    if (const object spot = seat.child("trigger_cspot")) return spot.position();
    return from(seat, -0.9f, 0.7f);
}

}  // namespace

void cs_behavior::follow() {
    leave_empty_cabin();
    if (cs_chara::sit_state == posture::free && !give_way()) keep_up();
    mirror_player_posture();
    if (cs_chara::sit_state == posture::free && cs_main::gui_state == "phone_selfie") pose_for_selfie();
}

// A player who walks into her, as she stands before the seat or the counter that the player makes for, or in a gap
// between the furniture, finds her stepping out of the way: to the side of the player's heading that she already
// stands on, or else to the other; farther off where the furniture leaves no room a step aside, or on past the gap.
bool cs_behavior::give_way() {
    constexpr float touching = 1;    // m between their middles: she is solid a little beyond her shoulders
    constexpr float ahead = 0.6f;    // the least cosine between the player's heading and her bearing
    constexpr float held_up = 0.8f;  // m/s: a player who walks past her, or round her, goes faster
    constexpr float step = 0.9f;     // m aside
    constexpr float footing = 0.3f;  // m from that place, at most, where she finds floor
    const auto player = cs_main::body();
    if (!player || !player->stick_deflected() || cs_body::sit_state != posture::free) return false;
    const auto pushed = cs_main::obj_player.get<rigid_body>();
    if (!pushed || length(flattened(pushed->velocity())) > held_up) return false;
    const vec3 heading = normalized(flattened(cs_main::obj_player.forward()));
    const vec3 to_her = flattened(self().position() - cs_main::obj_player.position());
    if (length(to_her) > touching || dot(heading, normalized(to_her)) < ahead) return false;
    const vec3 right = normalized(cross(world_up, heading));
    const float side = dot(to_her, right) >= 0 ? 1.0f : -1.0f;
    constexpr float wider_step = 1.4f;   // m aside, past the end of a sofa or a table
    constexpr float past = 0.8f;         // m on along the player's way, out at the gap's far side
    constexpr float off_her_way = 0.6f;  // m from the line that the player walks, where she no longer stands in it
    const vec3 own = self().position();
    const vec3 player_at = cs_main::obj_player.position();
    const auto clear_of_path = [&](vec3 spot) {
        const vec3 from_player = flattened(spot - player_at);
        return std::abs(dot(from_player, right)) >= off_her_way || dot(from_player, heading) < 0;
    };
    const std::array<vec3, 8> tries{own + right * side * step,
                                    own - right * side * step,
                                    own + right * side * wider_step,
                                    own - right * side * wider_step,
                                    own + (right * side + heading) * past,
                                    own + (heading - right * side) * past,
                                    own + (right * side - heading) * past,
                                    own - (right * side + heading) * past};
    for (size_t each = 0; each < tries.size(); ++each) {
        const std::optional<vec3> spot = nearest_walkable(tries[each], footing);
        // The first two, as before, wherever the floor under them lies; the rest only where she is out of the way.
        if (!spot || (each >= 2 && !clear_of_path(*spot))) continue;
        agent()->speed = walking_speed;
        walk_to(*spot, 0);
        stepping_aside = true;
        return true;
    }
    return false;
}

void cs_behavior::keep_up() {
    constexpr float stepped_aside = 0.1f;  // m short of the place
    if (stepping_aside && agent()->enabled && agent()->remaining_distance() > stepped_aside) return;
    stepping_aside = false;
    const float away = player_distance();
    if (away > follow_dist) {
        f_navmesh_enable();
        if (const auto near_player = nearest_walkable(cs_main::obj_player.position(), 1)) {
            walk_to(*near_player, keeps_apart);
        }
    }
    if (away < stops_within) agent()->enabled = false;
    agent()->speed = away > left_behind ? sprinting_speed : away > runs_beyond ? running_speed : walking_speed;
}

bool cs_behavior::wants_to_get_up() const {
    using enum posture;
    const posture own = cs_chara::sit_state;
    const bool meal = cs_main::gui_state == "eat";
    const float hour = cs_main::player.timecount;
    if (own == asleep) return meal || (hour > waking_from && hour < waking_until);
    if (!rests_on_seat(own) && own != on_floor) return false;
    if (cs_body::sit_state == free || player_distance() > left_behind) return true;
    return meal && is_any(own, seated, at_table, on_floor) && body()->f_check_bench(false) != cs_body::bench_spot;
}

void cs_behavior::mirror_player_posture() {
    if (wants_to_get_up()) return body()->f_sit();
    if (cs_chara::sit_state != posture::free) return;

    const object seat = cs_body::bench_spot;
    const bool player_on_floor = cs_body::sit_state == posture::on_floor;
    if (const object spot = seat.child("trigger_cspot"); spot && player_on_floor) {
        if (distance(self().position(), spot.position()) <= 0.1f) return body()->f_sit();
        cs_chara::behavior = companion_behavior::walktobench;
        return;
    }
    if (player_distance() >= joins_within || !(seat ? rests_on_seat(cs_body::sit_state) : player_on_floor)) return;
    if (!is_shared(seat)) return body()->f_sit();
    cs_chara::behavior = companion_behavior::walktobench;
}

void cs_behavior::pose_for_selfie() {
    if (no_room_for_selfie()) return;
    const object player = cs_main::obj_player;
    const vec3 beside = player.position() + player.right() * 0.6f;
    if (distance(self().position(), beside) > 0.4f) {
        agent()->speed = walking_speed;
        return walk_to(beside, 0);
    }
    body()->f_walkto_spot(player.position() + player.right() * 0.4f, player.rotation());
    cs_chara::behavior = companion_behavior::ufo;
}

void cs_behavior::walk_to_bench() {
    constexpr float arrived = 0.2f, boarding_reach = 1.3f;  // m
    const object seat = cs_body::bench_spot;
    if (!seat || cs_chara::sit_state != posture::free) {
        cs_chara::behavior = companion_behavior::follow;
        return;
    }
    if (held_too_long()) return;
    if (is_shared(seat)) {
        const std::optional<vec3> place = place_beside(seat);
        if (!place) return;
        const vec3 target = nearest_walkable(*place, 1).value_or(*place);
        const float left = distance(self().position(), target);
        const bool boards =
            left < boarding_reach && is_boarded_from_beside(seat) && body()->f_check_bench(false) == seat;
        if (left >= arrived && !boards && approach(target)) return;
    }
    body()->f_sit();
    cs_chara::behavior = companion_behavior::follow;
}

void cs_behavior::keep_swinging() {
    constexpr float at_rest = 0.25f;  // m/s
    if (cs_chara::sit_state == posture::riding && self().parent()) {
        agent()->enabled = false;
        const auto swing = self().parent().parent().get<rigid_body>();
        if (swing && delta_angle(self().euler().x, 0) < 1 && length(swing->velocity()) < at_rest) body()->f_swing();
    }
    if (cs_body::sit_state != posture::riding) cs_chara::behavior = companion_behavior::follow;
}

// Whether she was seated there or walked in after the player, a cabin that the player has left would carry her away.
void cs_behavior::leave_empty_cabin() {
    const object cabin = self().parent();
    const bool settled = is_any(cs_chara::sit_state, posture::seated, posture::free);
    if (cabin.child("trigger_fw") && !cabin.child("obj_player") && settled) body()->f_fw_end();
}

}  // namespace talvik
