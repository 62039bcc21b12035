#include <cmath>
#include <vector>

#include "avatar/character/seats.h"
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "platform/input/input.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/ui/pointer.h"
#include "state/cs_main.h"
#include "world/cs_action.h"

namespace talvik {
namespace {

constexpr float tap_time = 0.2f;    // s
constexpr float finger_scale = 20;  // pixels for one unit of turn
constexpr float stick_side = 0.4f;  // of the screen's width, where a thumb steers the player
constexpr float pinch_notch = 60;   // pixels that the fingers spread for one notch of the wheel
constexpr float axis_per_notch = 0.1f;

// Fingers down on the world rather than on a control, oldest first.
std::vector<const input::pointer*> fingers_on_world() {
    std::vector<const input::pointer*> fingers;
    for (const input::pointer& finger : input::touches()) {
        if (finger.held && !finger.on_interface) fingers.push_back(&finger);
    }
    return fingers;
}

// Two fingers that spread apart bring the view closer, as the wheel turned away does; pinched together, farther.
float pinch_input() {
    const auto fingers = fingers_on_world();
    if (fingers.size() != 2) return 0;
    const input::pointer& one = *fingers[0];
    const input::pointer& other = *fingers[1];
    const float gap = distance(one.position, other.position);
    const float gap_before = distance(one.position - one.delta, other.position - other.delta);
    return (gap - gap_before) / pinch_notch * axis_per_notch;
}

vec2 turn_input() {
    if (input::touches().empty())
        return vec2{input::axis("Mouse X"), input::axis("Mouse Y")} * cs_main::sett.sensitivity;
    if (fingers_on_world().size() >= 2) return {};  // a pinch zooms and does not turn
    const bool walking = is_any(cs_main::gui_state, "none", "nogui", "message");
    vec2 turn;
    for (const input::pointer& finger : input::touches()) {
        const bool steers = walking && finger.position.x <= stick_side * static_cast<float>(input::screen_size().x);
        if (!steers && !finger.on_interface) turn = finger.delta / finger_scale * cs_main::sett.sensitivity;
    }
    return turn;
}

float zoom_input() {
    if (const float pinch = pinch_input(); pinch != 0) return pinch * cs_camera::zoom_speed(cs_main::sett.scroll);
    if (pointer_over_interface() && !is_any(cs_main::gui_state, "phone_zoom", "phone_selfie")) return 0;
    const float sideways = input::axis("Mouse ScrollH");
    const float amount = sideways != 0 ? sideways : input::axis("Mouse ScrollWheel");
    return amount * cs_camera::zoom_speed(cs_main::sett.scroll) / (input::touches().empty() ? 1 : finger_scale);
}

}  // namespace

void cs_camera::read_presses() {
    const bool held = input::button_held(0) || input::button_held(1);
    // The movement that came in the same frame as the release is part of the drag: a loaded machine, which runs several
    // frames for a picture and takes all that came meanwhile in the first, would otherwise turn a drag's last stretch
    // by nothing, and a quick one not at all.
    const bool let_go = input::button_released(0) || input::button_released(1);
    if (!held && !let_go) mouse_rb_active = false;
    for (const input::pointer& each : input::pointers()) {
        if (each.on_interface) continue;
        if (each.pressed) f_mouse_rb();
        if (each.released && !each.cancelled) f_mouse_up();
    }
    if (input::button_pressed(1) && !pointer_over_interface()) mouse_rb_active = true;
    if (!cs_main::mobile && cs_main::sett.mouse == 1) mouse_rb_active = !held;
}

void cs_camera::f_mouse_rb() {
    mouse_rb_active = true;
    if (!mouse_click.running()) mouse_click.start(tap_time);
}

void cs_camera::f_mouse_up() {
    if (const auto body = cs_main::body(); body && mouse_click.running()) body->use_tool();
}

bool cs_camera::steer() {
    const float amount = zoom_input();
    const bool zoom_blocked = camera_lock == camera_mode::follow && amount != 0 && zoom(amount);
    if (is_any(camera_lock, camera_mode::item_screen, camera_mode::title) && camera_dist_target < 1.5f) {
        target_height = std::clamp(target_height + amount / 2, 0.8f, 1.5f);
    }
    return use_turn(mouse_rb_active ? turn_input() : vec2{}, amount) || zoom_blocked;
}

// A step from the distance the player chose, not from where a wall holds the lens: a notch out by a wall would else
// forget the choice, and the lens would come back from the wall no farther than the nearest it may be chosen.
bool cs_camera::zoom(float amount) {
    const float wanted = std::clamp(camera_dist_remember - 5 * amount, nearest_chosen, max_dist);
    const auto blocked_at = f_check_obstacles({camera_y_current, camera_x_current, wanted}, camera_dist_target);
    if (!blocked_at || wanted < *blocked_at) camera_dist_target = wanted;
    camera_dist_remember = wanted;
    return blocked_at.has_value();
}

void cs_camera::f_zoom_to(float distance) {
    camera_dist_remember = camera_dist_target = std::clamp(distance, min_dist, max_dist);
}

bool cs_camera::use_turn(vec2 turn, float zoom_amount) {
    if (action_details) {
        turn_details(turn);
    } else if (using_phone()) {
        turn_phone(turn, zoom_amount);
    } else if (camera_lock == camera_mode::follow && turn != vec2{}) {
        return drag_orbit(turn);
    } else if (camera_lock == camera_mode::water_slide) {
        camera_x_target = camera_target.euler().y;
        camera_y_target = camera_target.euler().x + 10;
    } else if (camera_lock == camera_mode::room) {
        camera_y_wgun = std::clamp(camera_y_wgun - 3 * turn.y, min_angle, max_angle);
    }
    return false;
}

// Degrees. Under a ceiling a lens lower than her eyes looks up into it, and one higher than the ceiling looks down
// through it onto the top of her head: a drag keeps it between, where the room shows. In the open it may go anywhere
// from under her eyes, looking up at the sky, to over her head.
cs_camera::pitch_range cs_camera::drag_pitch_range(float distance) const {
    constexpr float under_a_ceiling = 5;    // degrees, as a level's first view
    constexpr float ceiling_within = 3;     // m above the view point
    constexpr float below_ceiling = 0.35f;  // m kept between the lens and the ceiling
    const query_filter ceilings{only_layers(layer::scenery), false};
    const auto ceiling = raycast(player_pos, world_up, ceiling_within, ceilings);
    if (!ceiling) return {min_angle, max_angle};
    const float rise = std::max(ceiling->distance - below_ceiling, 0.0f) / std::max(distance, min_dist);
    return {under_a_ceiling, std::clamp(degrees(std::asin(std::min(rise, 1.0f))), under_a_ceiling, max_angle)};
}

// It eases up from there as from a drag, to the lowest pitch at which the room shows. A lens raised high in the open
// would look down past her onto the floor: coming in, it eases down to the room's own pitch, judged at the distance
// that it will stand back to, as a door frame may hold it near just then. Raised in the room while a wall held it near,
// it comes down only as far as the room lets it stand back.
void cs_camera::keep_pitch_under_ceiling() {
    const pitch_range range = drag_pitch_range(camera_dist_target);
    const bool came_in = range.lowest > min_angle && !under_ceiling;
    under_ceiling = range.lowest > min_angle;
    if (!under_ceiling) return;
    if (came_in && camera_y_target > drag_pitch_range(camera_dist_remember).highest) camera_y_target = range.lowest;
    camera_y_target = std::clamp(camera_y_target, range.lowest, range.highest);
}

bool cs_camera::drag_orbit(vec2 turn) {
    // Where the lens already stands outside that range, a drag does not jerk it in, but turns it no farther out.
    const pitch_range range = drag_pitch_range(camera_dist_target);
    const float lowest = std::min(range.lowest, camera_y_target), highest = std::max(range.highest, camera_y_target);
    const orbit wanted{std::clamp(camera_y_target - 5 * turn.y, lowest, highest), camera_x_target + 5 * turn.x,
                       camera_dist_target};
    const auto blocked_at = obstacle_before(wanted);
    dragged_away = true;
    camera_x_target = wanted.yaw;
    camera_y_wgun = camera_y_target = wanted.pitch;
    if (!blocked_at) return false;
    // A wall close behind her does not stop the turn: the camera comes as near as it may, and looks through the wall.
    turned_into_wall = *blocked_at <= min_dist;
    camera_dist_remember = std::max(camera_dist_remember, camera_dist_target);
    camera_dist_target = std::max(*blocked_at, min_dist);
    return true;
}

void cs_camera::turn_details(vec2 turn) {
    constexpr float display_spin = 0.5f;  // degrees in a frame
    details_y_target -= 6 * turn.y;
    details_x_target -= 8 * turn.x;
    if (!mouse_rb_active && cs_main::gui_state == "obtain") details_x_target += display_spin;
    action_details.set_euler({details_y_target, details_x_target, 0});
}

void cs_camera::turn_phone(vec2 turn, float zoom_amount) {
    set_field_of_view(
        std::clamp(sibling<camera>()->field_of_view - 5 * zoom_amount, phone_narrowest, phone_field_of_view));
    if (turn == vec2{}) return;
    camera_x_target += 5 * turn.x;
    camera_y_target = std::clamp(camera_y_target - 3 * turn.y, -35.0f, 65.0f);
    if (cs_main::gui_state != "phone_selfie") return;
    const float facing_her = cs_main::obj_player.euler().y - 180;
    camera_x_target = facing_her + std::clamp(delta_angle(facing_her, camera_x_target), -20.0f, 10.0f);
    camera_y_target = std::clamp(camera_y_target, -15.0f, 20.0f);
}

// By touch, a seat is taken by tapping its hand, and the player looks for the seat in the picture: come up to a bench
// by the stick along the path, the view behind her still looked up the path, and showed the bench as a sliver at the
// picture's foot, or not at all. As she stops there, offered it, the view comes round, once for each seat, to show it
// beyond her and aside of her body, as it shows a stray at her feet, and looks down to it. It comes round to the side
// that sees the seat's front, where she will sit, and to the other where a wall stands behind her there. Only for one
// that she walked up to: got up from a seat, still offered it, she is seen with the room, not turned back to it.
void cs_camera::show_seat_come_to() {
    const auto body = cs_main::body();
    if (!body || cs_body::sit_state != posture::free) came_walking = false;
    if (body && body->stick_deflected()) came_walking = true;
    // Walking on, she is seen again from the height that she walked by, unless something else has set it since.
    if (pitch_before_seat && came_walking) {
        if (camera_y_target == seat_pitch_set) camera_y_target = *pitch_before_seat;
        pitch_before_seat.reset();
    }
    const object point = cs_body::action_trigger;
    const auto use = point ? point.get<cs_action>() : nullptr;
    if (!use || use->action != "sit" || !is_seat_volume(point.parent())) {
        seat_shown = {};
        return;
    }
    if (!cs_main::mobile || point == seat_shown || !came_walking || camera_target != body->self() ||
        camera_lock != camera_mode::follow || runner || mouse_rb_active || body->stick_deflected() ||
        cs_main::gui_state != "none" || talk_in_view())
        return;
    seat_shown = point;
    came_walking = false;
    constexpr float seat_pitch = 12;      // degrees: with the lens lowered to her waist, down to a seat a step off
    constexpr float her_breadth = 0.55f;  // m each side of her middle that her body hides from the lens
    constexpr float margin = 1.4f;        // of her breadth
    const vec3 her = cs_main::obj_player.position(), seat = point.position();
    const vec3 toward = flattened(seat - her);
    const float apart = length(toward);
    if (apart < 1e-3f) return;
    const float bearing = degrees(std::atan2(toward.x, toward.z));
    const float aside =
        std::clamp(degrees(std::asin(std::min(1.0f, margin * her_breadth / apart))), look_toward_aside, 50.0f);
    // The seat's front faces its +Z: the lens sees it from the side whose way of looking runs most against that.
    const vec3 front = flattened(point.parent().forward());
    const auto against_front = [&](float yaw) { return -dot(from_euler(0, yaw, 0) * world_forward, front); };
    float first = bearing + aside, second = bearing - aside;
    if (against_front(second) > against_front(first)) std::swap(first, second);
    for (const float yaw : {first, second}) {
        const orbit place{std::max(camera_y_target, seat_pitch), yaw, camera_dist_target};
        if (obstacle_before(place)) continue;
        if (place.pitch != camera_y_target) pitch_before_seat = camera_y_target;
        camera_y_target = seat_pitch_set = place.pitch;
        camera_x_target = place.yaw;
        return;
    }
}

}  // namespace talvik
