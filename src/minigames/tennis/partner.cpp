/*
 * Looks up the player's current partner, stands it at a spot for a ball game and later sets it
 * free, by separate paths for the companion and the pillow. Nothing is remembered between placing
 * and releasing, so a fresh `find` may do the release, as long as `gfref` still names the same
 * partner. What `place` stops, her agent's turning or the pillow's physics, `release` starts
 * again. `take_stance` stands apart from this and moves the player and the camera.
 */
#include "minigames/tennis/partner.h"

#include "appearance/cs_clothes.h"
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "avatar/putting_down.h"
#include "companion/cs_pillow.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/rigid_body.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr float pillow_lift = 0.4f;    // m over the spot, that it stands clear of the ground
constexpr float following_turn = 150;  // degrees/s, her path agent's, as she walks at the player's side

void place_companion(object chara, vec3 spot, companion_behavior plays, std::string_view held) {
    cs_chara::behavior = plays;
    if (const auto clothes = chara.get<cs_clothes>()) clothes->f_change_hold(item_value{held});
    const auto agent = chara.get<nav_agent>();
    // Her behaviour turns her to face the game; the agent would turn her to where she walks.
    if (agent) agent->angular_speed = 0;
    chara.set_position(spot);
    if (agent) agent->warp(spot);
}

void place_pillow(object pillow, vec3 spot, object game) {
    hand_pillow_to_game(pillow);
    pillow.set_parent({});
    // The half turn is about the game's own up: with the game at a yaw of 30 degrees, the pillow
    // gets 210.
    pillow.set_pose(spot + world_up * pillow_lift, game.rotation() * from_euler(0, 180, 0));
    pillow.child("trigger_pillow").set_active(false);
    if (const auto hug = pillow.get<cs_pillow>()) {
        hug->mode = 1;
        hug->f_reset();
    }
    pillow.set_layer(layer::companion);
    pillow.set_local_scale(vec3{1});
    if (const auto body = pillow.get<rigid_body>()) body->set_kinematic(true);
}

}  // namespace

ball_game_partner ball_game_partner::find() {
    ball_game_partner found;
    // Must come before the lookup, which takes every slot but the pillow's for the companion.
    if (cs_main::player.gfref == girl_slot::none) return found;
    found.pillow = cs_main::player.gfref == girl_slot::pillow;
    found.body = find_object(found.pillow ? "pf_pillow" : "obj_chara");
    return found;
}

void ball_game_partner::place(vec3 spot, object game, companion_behavior plays, std::string_view held) const {
    if (!body) return;
    pillow ? place_pillow(body, spot, game) : place_companion(body, spot, plays, held);
}

void ball_game_partner::release() const {
    if (!body) return;
    if (pillow) {
        if (const auto rigid = body.get<rigid_body>()) rigid->set_kinematic(false);
        return;
    }
    cs_chara::behavior = companion_behavior::follow;
    if (const auto agent = body.get<nav_agent>()) agent->angular_speed = following_turn;
    if (const auto clothes = body.get<cs_clothes>()) clothes->f_restore_hold();
}

void take_stance(vec3 spot, quat facing, std::optional<float> view_pitch, float view_yaw) {
    const object player = cs_main::obj_player;
    if (!player) return;
    if (const auto body = player.get<cs_body>()) body->f_rb_reset();
    player.set_pose(spot, facing);
    const auto rig = cs_main::camera_rig();
    if (!rig) return;
    // Both are set, so that no gap is left between them: a `facing` with a yaw of 90 and a
    // `view_yaw` of 30 give 120.
    rig->camera_x_current = rig->camera_x_target = to_euler(facing).y + view_yaw;
    // Without a pitch, the camera keeps the one it had.
    if (view_pitch) rig->camera_y_current = rig->camera_y_target = *view_pitch;
}

}  // namespace talvik
