#include "appearance/cs_customize.h"
#include "avatar/cs_body.h"
#include "avatar/cs_cam_ctrl.h"
#include "avatar/cs_camera.h"
#include "companion/cs_chara.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/declare.h"
#include "platform/ui/rect.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr float wide_screen = 16.0f / 9;
constexpr float eye_level = 1.5f;  // m, at full height
// m, at full height: the lens behind one on her feet looks at her waist, not her eyes, and so shows her from head to
// feet and the floor round them.
constexpr float waist_level = 0.9f;
constexpr float chest_level = 1.25f;  // m
constexpr float personal_space = 3;   // m
constexpr float over_the_back = 26;   // degrees; somebody who lies flat is seen from above, not along her legs

float screen_aspect() {
    return static_cast<float>(input::screen_size().x) / static_cast<float>(input::screen_size().y);
}

float wanted_aspect() {
    return cs_main::sett.aratio == 1 ? wide_screen : cs_main::sett.aratio == 2 ? 2 : screen_aspect();
}

// Degrees. A wider picture has its panel farther out.
float yaw_of(cs_camera::side_offset offset) {
    const float narrower = wide_screen - wanted_aspect();
    const float shift = narrower * (narrower < 0 ? 14 : 7);
    switch (offset) {
        case cs_camera::side_offset::beside_book: return -11;
        case cs_camera::side_offset::beside_items: return shift - 13;
        case cs_camera::side_offset::beside_salon: return shift - 20;
        case cs_camera::side_offset::selfie: return std::max(shift, 0.0f) - 9;
        case cs_camera::side_offset::aiming: return shift / 2 - 12;
        case cs_camera::side_offset::beside_title: return -8;
        case cs_camera::side_offset::between_two: return 9;
        default: return 0;
    }
}

// The panels change sides in a language read from the right, and the view makes room on the other one. A selfie,
// aiming and two face to face frame the bodies themselves, the same in any language.
float side_yaw(cs_camera::side_offset offset) {
    using enum cs_camera::side_offset;
    const bool mirrored = current_ui_direction() == ui_direction::right_to_left;
    return mirrored && !is_any(offset, selfie, aiming, between_two) ? -yaw_of(offset) : yaw_of(offset);
}

float view_height(const cs_body& body) {
    const float head = body.head_bone.position().y - body.self().position().y;
    const posture pose = cs_body::sit_state;
    if (cs_main::gui_state == "stats_player") return pose == posture::free ? chest_level - body.bscale : head;
    if (cs_main::gui_state == "phone_selfie") return head + 0.05f;
    if (pose == posture::free) return eye_level - body.bscale;
    if (pose == posture::swimming) return eye_level - body.bscale + 0.05f;
    return pose == posture::asleep ? head + 0.2f : head;
}

// How far down the orbit goes: to the waist of somebody on her feet, never below the face of somebody who sits or
// lies, and never under water.
float lowest_lens(const cs_body& body) {
    constexpr float clearance = 0.15f;  // m
    if (!is_any(cs_body::sit_state, posture::free, posture::swimming)) return INFINITY;
    return std::max(body.hips().y, body.self().position().y + body.sea_level) + clearance;
}

}  // namespace

TALVIK_COMPONENT(cs_cam_ctrl) {
    FIELDS(can_move_x, can_move_z);
}

TALVIK_COMPONENT(cs_camera) {
    FIELDS(camera_phone, camera_x_current, camera_x_target, camera_y_current, camera_y_target, camera_dist_current,
           camera_dist_target, camera_dist_remember, target_height);
    SHARED(camera_lock, action_details);
    type.order(100);  // when everybody has moved and been posed
}

bool cs_camera::using_phone() {
    return is_any(cs_main::gui_state, "phone_zoom", "phone_selfie");
}

void cs_camera::on_start() {
    set_field_of_view(usual_field_of_view);
}

void cs_camera::on_after_animation() {
    if (fitted_screen != input::screen_size()) f_set_ratio();
    read_presses();
    if (!cs_main::obj_player) return;
    if (const auto body = cs_main::body(); body && body->stick_deflected()) dragged_away = false;

    find_view_point();
    const bool obstructed = steer();
    if (camera_lock == camera_mode::follow && !obstructed) extend_again();
    keep_behind();
    // Any other mode frames the two its own way, and leaves no shift behind for when it ends.
    camera_lock == camera_mode::follow ? centre_on_talk() : void(talk_centre = vec3{0});
    if (camera_lock == camera_mode::follow && !mouse_rb_active) {
        look_past_player();
        look_down_at_seated();
    }
    // A mouse that turns the view without a button held turns it all the time, and would carry any pitch indoors.
    const bool looks_about = !cs_main::mobile && cs_main::sett.mouse == 1;
    if (camera_lock == camera_mode::follow && (!mouse_rb_active || looks_about)) keep_pitch_under_ceiling();
    rise_over_wall();
    keep_off_stalls();
    show_seat_come_to();
    lean_off_walls();
    frame_seated();
    ease_from_crowding();
    ease();
    if (is_any(camera_lock, camera_mode::follow, camera_mode::look_at, camera_mode::close) && !using_phone()) {
        avoid_obstacles();
        turn_from_crowding();
    } else {
        pressed_in = false;
    }
    if (cs_main::gui_state == "date") point_at_date();

    sibling<camera>()->subject_distance = 0;  // but on the orbit, where the lens looks at its target
    sibling<camera>()->subject_bearing = 0;
    sibling<camera>()->subject = camera_target;
    sibling<camera>()->subject_uses = thing_used();
    if (using_phone() || !is_any(camera_lock, camera_mode::room, camera_mode::spot, camera_mode::coaster)) {
        follow_selfie();
        ease_side_offset();
        place_on_orbit();
    } else if (camera_lock == camera_mode::room) {
        place_in_volume();
    } else if (camera_lock == camera_mode::coaster) {
        ride_along();
    }
    widen_when_cramped();
    keep_decent();
    see_past_obstacles();
    if (camera_lock == camera_mode::kiss) frame_kiss();
}

// Only the usual view behind her as she walks or stands, out of an event game, which frames its own course from her
// eyes (lowered, the race's finish rose up the picture under its clock), and not once a drag has turned it, where its
// middle is what the user looks at, until she walks on: sitting, lying, talks, screens, a raised gun, the phone and a
// race keep their own aim, at the view point.
// Nor while she stands at a thing that she uses, a counter, a cooker, a board or a wardrobe: its bubble floats over it
// before her, and lowered to her waist the picture raised her head up to it, where the bubble read as pinned to her
// and was drawn faint.
bool cs_camera::lowers_aim() const {
    return camera_lock == camera_mode::follow && camera_target && camera_target == cs_main::obj_player &&
           cs_body::sit_state == posture::free && !using_phone() && camera_angled == side_offset::none && !runner &&
           cs_main::vr == event_game::none && !talk_in_view() && !dragged_away && !thing_used();
}

// A lens that a wall holds near, or that the user brought in, looks down little more than it would at her eyes, not
// onto the floor past her: the aim drops less, and much less as she is near, where the zoom shows her head and
// shoulders. Lowered by a drag to look along the ground or up past her, it drops none, as she looks up at the sky.
float cs_camera::aim_tilt(const orbit& place) const {
    if (aim_lowered <= 0) return 0;
    const float pitch = radians(place.pitch);
    const float looking_up = std::clamp(place.pitch / first_view_pitch, 0.0f, 1.0f);
    const float near = std::min(place.distance / roomy_distance, 1.0f);
    const float drop = aim_lowered * near * near * looking_up;
    const float down = place.distance * std::sin(pitch) + drop, along = place.distance * std::cos(pitch);
    return degrees(std::atan2(down, along)) - place.pitch;
}

quat cs_camera::looking_from(const orbit& place) const {
    return from_euler(place.pitch + aim_tilt(place), place.yaw, 0);
}

vec3 cs_camera::spot_of(const orbit& place) const {
    return player_pos + from_euler(place.pitch, place.yaw + place.lean, 0) * vec3{0, 0, -place.distance};
}

void cs_camera::aim_at(object target, float height, const orbit& place) {
    camera_target = target;
    target_height = height;
    camera_y_target = place.pitch;
    camera_x_target = place.yaw;
    camera_dist_target = place.distance;
}

// In a wheel's cabin the view centres between the two places of its bench, so that both riders are in it.
void cs_camera::find_view_point() {
    if (!camera_target) return;
    player_pos = camera_target.position() + world_up * current_height;
    const object seat = cs_main::obj_player.parent().child("trigger_fw");
    const object beside = seat.child("trigger_cspot");
    if (camera_target != cs_main::obj_player || !beside) return;
    const vec3 half_way = (beside.position() - seat.position()) / 2.0f;
    player_pos += vec3{half_way.x, 0, half_way.z};
}

void cs_camera::ease() {
    if (std::abs(current_height - target_height) >= 0.01f)
        current_height = lerp(current_height, target_height, 5 * frame_time);
    const float lowered = lowers_aim() ? eye_level - waist_level : 0;
    aim_lowered = std::abs(aim_lowered - lowered) < 0.005f ? lowered : lerp(aim_lowered, lowered, 5 * frame_time);
    camera_x_target = std::fmod(camera_x_target, 360.0f);
    // Let go by a thick wall, the lens eases back out to its nearest, though a wall nearer her than that, which it
    // looks through, holds the way in: turned round from her shoulder to her face, it stayed a hand before her face.
    const float distance = pressed_in ? std::max(camera_dist_target, min_dist) : camera_dist_target;
    camera_dist_current = lerp(camera_dist_current, distance, 10 * frame_time);
    camera_x_current = lerp_angle(camera_x_current, camera_x_target, 7 * frame_time);
    const bool prone = is_any(cs_body::sit_state, posture::swimming, posture::crawling) && !using_phone();
    const float pitch = prone ? std::max(camera_y_target, over_the_back) : camera_y_target;
    camera_y_current = lerp_angle(camera_y_current, pitch + risen, 5 * frame_time);
}

void cs_camera::ease_side_offset() {
    const float wanted = side_yaw(camera_angled);
    const bool there = std::abs(wanted - inv_offset) <= 0.01f;
    lerp_time = there ? 0 : lerp_time + frame_time;
    inv_offset = there ? wanted : lerp(inv_offset, wanted, lerp_time);
}

void cs_camera::place_on_orbit() {
    camera_dist_current = std::clamp(camera_dist_current, pressed_in ? closest : min_dist, max_dist);
    camera_y_current = std::clamp(camera_y_current, min_angle, max_angle);
    orbit place = current_orbit();
    if (const auto body = cs_main::body(); body && camera_target == body->self()) {
        const float drop = player_pos.y - lowest_lens(*body);
        place.pitch = std::max(place.pitch, -degrees(std::asin(clamp01(drop / place.distance))));
    }
    if (const auto room = room_in_cabin(place)) place.distance = std::min(place.distance, *room);
    if (const auto room = room_at_crane(place)) place.distance = std::min(place.distance, *room);
    // The lean only moves the lens where it has room; where the way there closes, it goes at once, rather than turning
    // or pulling in the view, which the keys and the rest of the rig go by.
    if (lean != 0) {
        const orbit leaning{place.pitch, place.yaw, place.distance, lean};
        if (obstacle_before(leaning).value_or(place.distance) < place.distance - 0.01f) {
            lean = lean_wanted = 0;
            walled_judged.reset();
        }
        place.lean = lean;
    }
    place.lean += over_shoulder(place);
    const float tilt = aim_tilt(place);
    self().set_pose(spot_of(place), from_euler(place.pitch + tilt, place.yaw + inv_offset, 0));
    // What the line of sight keeps clear is the way to where the lens looks, her waist or the view point.
    const float to_aim = place.distance * std::cos(radians(place.pitch)) / std::cos(radians(place.pitch + tilt));
    // At the crane it looks in through the glass at the claw, which crosses the line of sight and must never be faded
    // as a thing in the way, nor the case with it.
    sibling<camera>()->subject_distance = cs_main::gui_state == "ufo" ? 0 : to_aim;
    sibling<camera>()->subject_bearing = place.lean - inv_offset;
}

// A wall that pushes the camera in would fill the picture with her head, so the lens widens to make up for it.
void cs_camera::widen_when_cramped() {
    constexpr float roomy = roomy_distance, widest = widest_field;
    if (using_phone()) {  // which has its own zoom
        extra_view = 0;
        return;
    }
    constexpr float cabin_view = 58;  // degrees; both riders and the windows beside them, from within a wheel's cabin
    const bool free_view = is_any(camera_lock, camera_mode::follow, camera_mode::look_at, camera_mode::close);
    const float squeeze = std::min(camera_dist_remember, roomy) / camera_dist_current;
    const bool cramped = free_view && squeeze > 1 && obstacle_before({camera_y_current, camera_x_current, roomy});
    const bool in_cabin = free_view && room_in_cabin(current_orbit());
    // Held in by a wall beside a crane, the lens widens to show the case as it would from its usual distance.
    const auto crane_room = room_at_crane(current_orbit());
    const float crane_squeeze = crane_room ? camera_dist_current / std::max(*crane_room, min_dist) : 1;
    const float wanted = in_cabin  ? cabin_view - usual_field_of_view
                         : cramped ? std::min(usual_field_of_view * squeeze, widest) - usual_field_of_view
                         : crane_squeeze > 1
                             ? std::min(usual_field_of_view * crane_squeeze, widest) - usual_field_of_view
                             : 0;
    if (wanted == extra_view) return;
    const bool there = !free_view || std::abs(wanted - extra_view) < 0.01f;
    extra_view = there ? wanted : lerp(extra_view, wanted, 6 * frame_time);
    set_field_of_view(usual_field_of_view + extra_view);
}

void cs_camera::keep_decent() {
    if (self().forward().y <= 0) return;
    const vec3 lens = self().position();
    const auto looms = [&](const ref<character>& person) {
        const vec3 nearest = glm::clamp(lens, glm::min(person->self().position(), person->hips()),
                                        glm::max(person->self().position(), person->hips()));
        return lens.y < person->hips().y && distance(lens, nearest) < personal_space;
    };
    if (std::ranges::any_of(character::present(), looms)) self().set_euler({0, self().euler().y, 0});
}

void cs_camera::f_cam_start() {
    cs_main::obj_player = find_object("obj_player");
    if (!cs_main::obj_player) return;
    if (is_any(camera_lock, camera_mode::coaster, camera_mode::water_slide)) follow_player();
    f_wgun_reset();
    yaw_before_screen.reset();
    runner = {};
    camera_target = cs_main::obj_player;
    // One asleep is seen from over the bed's end, which from lower down fills the foot of the picture.
    const bool asleep = cs_body::sit_state == posture::asleep;
    raised_over_bed = asleep ? over_bed : 0;
    camera_y_current = camera_y_target = first_view_pitch + raised_over_bed;
    // A level opens at the distance the player chose, not at whatever the screen before it framed.
    camera_dist_current = camera_dist_target = camera_dist_remember;
    lean = lean_wanted = 0;
    current_height = target_height = default_height;
    aim_lowered = lowers_aim() ? eye_level - waist_level : 0;
    find_view_point();
    // One who sits on a sofa or a bench is seen from before it: behind it, its back would fill the foot of the picture.
    const bool on_a_seat = camera_target == cs_main::obj_player && cs_body::sit_state == posture::seated;
    camera_x_current = camera_x_target =
        first_view_yaw(camera_target.euler().y + (on_a_seat ? 180.0f : 0.0f), first_view_pitch);
    place_on_orbit();
    f_default_height();
}

void cs_camera::f_default_height() {
    start(f_def_height());
}

routine cs_camera::f_def_height() {
    co_await next_step();
    const auto body = cs_main::body();
    if (!body || !body->live() || is_any(cs_main::gui_state, "hair_player", "exit")) co_return;
    // A view locked on another, as the fine's on the guard, keeps its own height; the player's is taken up on return.
    default_height = view_height(*body);
    if (camera_target == body->self()) target_height = default_height;
}

void cs_camera::f_default_chara_height() {
    const auto companion = cs_main::companion();
    if (!companion || camera_target != companion->self()) return;
    target_height = cs_chara::sit_state == posture::free
                        ? chest_level - companion->sibling<cs_customize>()->bscale
                        : distance(companion->self().position(), companion->head_bone.position());
}

void cs_camera::f_fix_camheight(object old_target, object new_target) {
    if (old_target && new_target) current_height += old_target.position().y - new_target.position().y;
}

// A minimised window keeps the bars that it had.
void cs_camera::f_set_ratio() {
    fitted_screen = input::screen_size();
    if (fitted_screen.x <= 1 || fitted_screen.y <= 1) return;
    const float excess = screen_aspect() / wanted_aspect();
    const vec2 size = excess > 1 ? vec2{1 / excess, 1} : vec2{1, excess};
    for (const auto& view : self().get_all_in_children<camera>()) {
        if (view->on_screen) view->viewport = {(1.0f - size) / 2.0f, size};
    }
}

void cs_camera::set_field_of_view(float degrees) {
    sibling<camera>()->field_of_view = degrees;
}

}  // namespace talvik
