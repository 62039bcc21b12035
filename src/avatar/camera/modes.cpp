/*
 * Switches the camera between its modes and works out what it looks at, from what height, angle
 * and distance. f_camera_lock picks a handler by mode, and that handler fills in the target
 * values; where the view must cut instead of glide, the current values are set to match them. The
 * mode in camera_lock also decides which later requests count: aiming at a point or keeping behind
 * a runner works only while following. The orbit yaw from before a screen is kept until
 * follow_player gives it back.
 */
#include "avatar/cs_body.h"
#include "avatar/cs_cam_ctrl.h"
#include "avatar/cs_camera.h"
#include "avatar/putting_down.h"
#include "avatar/shortcuts.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "state/cs_main.h"
#include "state/interface.h"

namespace talvik {
namespace {

constexpr float usual_distance = 3.3f;  // m
constexpr float near_distance = 1.5f;   // m
constexpr float waist = 0.8f;           // m
constexpr float screen_pitch = 10;      // degrees

}  // namespace

// Handlers reached by return set camera_lock themselves, since they may refuse the mode or keep
// the old one. Those left by break get it from the last line. An empty target means the player.
void cs_camera::f_camera_lock(camera_mode mode, object target) {
    if (!target) target = cs_main::obj_player;
    const bool in_room = camera_lock == camera_mode::room;
    // These two modes work on whatever is already in view, so the remembered volume in cam3_rem
    // and the height stay as they are.
    const bool keeps_target = is_any(mode, camera_mode::close, camera_mode::details);
    if (in_room && is_any(mode, camera_mode::look_at, camera_mode::close)) return;
    if (!keeps_target) {
        cam3_rem = {};
        f_fix_camheight(camera_target, target);
    }
    const vec3 angles = target.euler();
    switch (mode) {
        case camera_mode::follow: return follow_player();
        case camera_mode::item_screen:
        case camera_mode::stats: return open_screen(mode, target);
        case camera_mode::room:
        case camera_mode::spot: return enter_volume(mode, target);
        case camera_mode::details: return show_details();
        case camera_mode::look_at: look_at_point(target); break;
        case camera_mode::close: view_closely(); break;
        case camera_mode::kiss: begin_kiss(); break;
        case camera_mode::title: show_title(target); break;
        case camera_mode::water_slide: aim_at(target, 0.2f, {angles.x + 25, angles.y, 1.1f}); break;
        case camera_mode::coaster: board_coaster(target); break;
        case camera_mode::ending: aim_at(target, 0.4f, {angles.x + 20, angles.y + 10, 2.2f}); break;
        case camera_mode::talk:
        case camera_mode::unframed: break;
        default: return;
    }
    camera_lock = mode;
}

void cs_camera::follow_player() {
    drop_marker();
    camera_target = cs_main::obj_player;
    f_cam_restore();
    target_height = default_height;
    camera_lock = camera_mode::follow;
    camera_angled = side_offset::none;
    // The exchange empties yaw_before_screen, so the saved yaw is applied once and later calls
    // leave the player's own turning alone.
    if (const auto yaw = std::exchange(yaw_before_screen, {})) camera_x_current = camera_x_target = *yaw;
    // Other modes add to a target's euler angle, which can leave a pitch no orbit should keep: 365
    // is beyond 90 and becomes 10.
    if (std::abs(camera_y_target) > 90) camera_y_target = 10;
}

// The point is shown on the far side of the player from the companion, so that neither of them hides it.
void cs_camera::f_look_toward(vec3 point, float pitch, float aside) {
    if (camera_lock != camera_mode::follow) return;
    const vec3 from = cs_main::obj_player.position();
    const auto bearing = [&](vec3 to) { return degrees(std::atan2(to.x - from.x, to.z - from.z)); };
    const float towards = bearing(point);
    const bool her_on_right =
        cs_main::obj_chara.active() && delta_angle(towards, bearing(cs_main::obj_chara.position())) > 0;
    const float first = her_on_right ? aside : -aside;
    // With towards at 40, aside at 25 and her on the right, yaw 65 is tried first and then 15. If
    // both are blocked, the view stays as it was.
    for (const float side : {first, -first}) {
        const orbit place{pitch, towards + side, camera_dist_target};
        if (obstacle_before(place)) continue;
        camera_y_target = place.pitch;
        camera_x_target = place.yaw;
        return;
    }
}

void cs_camera::f_cam_restore() {
    camera_dist_target = camera_dist_remember;
    if (camera_dist_current >= min_dist) return;
    // The camera moves back by the same length that is added to the distance, so its position and
    // camera_dist_current still agree.
    self().move(-self().forward() * min_dist);
    camera_dist_current += min_dist;
}

// Tries the wanted yaw first and then turns further out to either side, so the nearest clear one
// wins: with best at 180 and both 180 and 210 blocked, 150 is next. player_pos must be set
// beforehand. The result is empty if no turn is clear.
std::optional<float> cs_camera::find_clear_yaw(float best) const {
    constexpr float turns[] = {0, 30, -30, 60, -60, 90, -90, 120, -120, 150, -150, 180};  // degrees
    for (const float turn : turns) {
        const vec3 spot = spot_of({screen_pitch, best + turn, usual_distance});
        const query_filter solid{.triggers = false};
        // A clear line is not enough: the spot itself may lie so near a wall that the lens would
        // reach into it.
        if (!linecast(player_pos, spot, solid) && overlap_sphere(spot, lens_radius, solid).empty()) return best + turn;
    }
    return {};
}

// She is seen from the front if there is room, and afterwards the view turns back, so that "forward" stays the same.
// A target that is neither of the two bodies stands for the pillow in the player's arms.
void cs_camera::open_screen(camera_mode mode, object target) {
    const bool pillow = !is_any(target, cs_main::obj_player, cs_main::obj_chara);
    if (pillow) target = cs_main::obj_player;
    player_pos = target.position() + world_up * waist;
    const auto yaw = find_clear_yaw(target.euler().y + 180);
    // Without a clear yaw no screen opens, and this method leaves camera_lock and the saved yaw
    // untouched.
    if (!yaw) {
        camera_target = cs_main::obj_player;
        return ui().say("poslock");
    }
    // Going from one screen straight to another must not replace the player's yaw with that of the
    // first screen.
    if (!yaw_before_screen) yaw_before_screen = camera_x_target;
    aim_at(target, waist, {screen_pitch, *yaw, mode == camera_mode::stats ? near_distance : usual_distance});
    camera_x_current = *yaw;
    camera_y_current = screen_pitch;
    camera_lock = mode;
    camera_angled = side_offset::beside_items;

    // The pillow also counts as own, because target was replaced by the player above; that is why
    // the stats line asks for the pillow first.
    const bool own = target == cs_main::obj_player;
    if (mode == camera_mode::item_screen) return ui().open(own ? "inv_player" : "inv_chara");
    ui().open(pillow ? "stats_pillow" : own ? "stats_player" : "stats_chara");
    f_default_chara_height();
    if (!pillow) return;
    hold_pillow_for_stats();
    f_player_hide();
    target_height = 0.1f;
}

void cs_camera::look_at_point(object target) {
    const float yaw = target.euler().y;
    camera_angled = side_offset::none;
    if (target == cs_main::obj_player) {
        // An item screen stands the bag and the thing's own panel either side of the picture's middle, where she shows
        // between them; turned aside, she was behind the thing's panel.
        aim_at(target, target_height, {10, camera_x_target, 3});
    } else if (target.name() == "arrest_spot") {
        aim_at(target, 1.25f, {5, yaw + 195, 4});
    } else if (target.name() == "trigger_hair") {
        // From before her, at the side that the chair's view point faces: her face and the style show beside the
        // browser.
        aim_at(target, 0.9f, {15, yaw + 190, 2.7f});
        camera_angled = side_offset::beside_salon;
    } else {
        aim_at(target, 1.5f, {5, yaw, 3});
    }
}

void cs_camera::enter_volume(camera_mode mode, object volume) {
    camera_y_wgun = 0;
    cam3_rem = volume;
    const object stand = volume.child("cam_pos");
    // A volume without a cam_pos is still remembered in cam3_rem, but the view and the mode do not
    // change.
    if (!stand) return;
    camera_target = cs_main::obj_player;
    current_height = target_height = default_height;
    camera_dist_target = usual_distance;
    camera_lock = mode;
    find_view_point();
    self().set_position(stand.position());
    // A spot may say what it looks at; else it looks at her.
    const object sight = volume.child("cam_look");
    self().look_at(sight ? sight.position() : player_pos);
}

void cs_camera::place_in_volume() {
    const auto rails = cam3_rem.get<cs_cam_ctrl>();
    const auto box = cam3_rem.get<box_collider>();
    if (rails && box) {
        const vec3 stand = cam3_rem.child("cam_pos").position();
        const vec3 play = box->size() / 2.0f * vec3{rails->can_move_x, 0, rails->can_move_z};
        // The camera moves against the target, within half the box on each axis that may move.
        // With a box 4 wide and can_move_x at 1, a target 3 to the +x side is clamped to 2, and
        // the camera stands 2 to the -x side. Height stays that of cam_pos.
        self().set_position(stand - glm::clamp(camera_target.position() - stand, -play, play));
    }
    self().look_at(player_pos);
    // Copies the yaw that look_at produced, so the orbit angles match what is on the picture.
    camera_x_current = camera_x_target = self().euler().y;
}

void cs_camera::view_closely() {
    camera_dist_target = near_distance;
    if (cs_body::sit_state == posture::free) target_height = default_height - 0.2f;
    camera_angled = side_offset::beside_book;
}

void cs_camera::show_title(object target) {
    aim_at(target, waist, {9, target.euler().y, 3.8f});
    current_height = target_height;
    camera_dist_current = camera_dist_target;
    camera_y_current = camera_y_target;
    camera_angled = side_offset::beside_title;
    find_view_point();
    place_on_orbit();
}

void cs_camera::show_details() {
    ui().close("gui_toolbar");
    set_blur(true);
    details_x_target = 180;
    details_y_target = 0;
    // A room keeps its own mode while details are shown, so the camera still belongs to its
    // volume.
    if (camera_lock != camera_mode::room) camera_lock = camera_mode::details;
}

// The camera follows its rider without becoming a child, which would take it along when the level is left.
void cs_camera::board_coaster(object rider) {
    constexpr float over_shoulder = 0.25f;  // m
    const orbit behind{rider.euler().x + 10, rider.euler().y, near_distance};
    aim_at(rider, 0.2f, behind);
    // The orbit spot is measured around player_pos, so this has to be set before spot_of is
    // called.
    player_pos = rider.position() + world_up * target_height;
    // Undoing the rider's rotation stores the pose relative to the rider; ride_along applies the
    // present rotation again, so the camera banks and climbs with it.
    const quat to_rider = inverse(rider.rotation());
    on_rider = {to_rider * (spot_of(behind) + rider.right() * over_shoulder - rider.position()),
                to_rider * from_euler(behind.pitch, behind.yaw, 0)};
}

void cs_camera::ride_along() {
    // If the rider is gone, the view falls back to following the player.
    if (!camera_target) return follow_player();
    const quat rider = camera_target.rotation();
    self().set_pose(camera_target.position() + rider * on_rider.position, rider * on_rider.rotation);
}

// Low and close behind her, and beside her head, so that the lane ahead and the finish stay in sight.
void cs_camera::keep_behind() {
    constexpr float over_shoulder = 0.3f;    // m to her right
    constexpr float behind_distance = 3.0f;  // m
    constexpr float behind_pitch = 7;        // degrees down
    if (!runner || camera_lock != camera_mode::follow) return;
    camera_x_target = runner.euler().y;
    camera_y_target = behind_pitch;
    camera_dist_target = behind_distance;
    // This adds to player_pos, which therefore has to be found anew before each call; two calls in
    // a row would shift it by 0.6 m.
    player_pos += runner.right() * over_shoulder;
}

void cs_camera::f_follow_behind(object target) {
    runner = target;
    // keep_behind does nothing in another mode, so following has to begin first.
    if (camera_lock != camera_mode::follow) follow_player();
    find_view_point();
    keep_behind();
    camera_x_current = camera_x_target;
    camera_y_current = camera_y_target;
    camera_dist_current = camera_dist_target;
}

void cs_camera::f_follow_free(float turn) {
    // The turn is relative to the runner, so it is used before runner is cleared: facing 90 with a
    // turn of 180 gives 270. A turn of 0 keeps the present yaw.
    if (runner && turn != 0) camera_x_target = runner.euler().y + turn;
    runner = {};
    camera_dist_target = camera_dist_remember;
}

void cs_camera::f_wgun_lock(bool shoots) {
    camera_y_wgun = 0;
    if (shoots) {
        max_dist = 5;
        max_angle = 30;
        camera_angled = side_offset::aiming;
    }
    // Clamping comes after the limits are narrowed, so a distance of 8 becomes 5 and a pitch of 50
    // becomes 30 when aiming starts.
    camera_dist_target = std::clamp(camera_dist_target, min_dist, max_dist);
    camera_y_target = std::clamp(camera_y_target, min_angle, max_angle);
}

void cs_camera::f_wgun_reset() {
    max_dist = 15;
    max_angle = 85;
    camera_y_wgun = 0;
    // Only the aiming offset is cleared, so one that another view has set since then survives.
    if (camera_angled == side_offset::aiming) camera_angled = side_offset::none;
}

}  // namespace talvik
