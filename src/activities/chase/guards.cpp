// Guards: a circuit of waypoints with pauses, an eye on a kiss in public, the chase, the arrest and the fine. Only one
// guard chases at a time: `cs_main::chase_agent` names her until the fine is taken.
#include "appearance/cs_customize.h"
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "companion/cs_chara.h"
#include "hud/cs_alerter.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "hud/cs_sfx.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"
#include "state/activity.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "state/kissing.h"
#include "world/cs_action.h"
#include "world/cs_npc.h"
#include "world/waypoints.h"

namespace talvik {
namespace {

constexpr float at_waypoint = 1;                        // m
constexpr float patrol_speed = 1.5f;                    // m/s
constexpr float chase_speed = 8;                        // m/s
constexpr float stopping = 0.5f;                        // m
constexpr float replan_beyond = 0.3f;                   // m that the player moves before the guard's way is made again
constexpr float arrest_within = 2;                      // m
constexpr float caught_at_once = 3;                     // m: seen this near, she needs no run
constexpr int shortest_pause = 15, longest_pause = 59;  // s
constexpr float arrest_scene = 3, before_fine = 1.5f;   // s
constexpr float longest_chase = 30;                     // s
constexpr float lost_beyond = 12;                       // m: a player this far ahead is out of her sight
constexpr float lost_for = 3;                           // s out of her sight, and she gives up
constexpr float look_again = 0.25f;                     // s between her looks for the runaway
constexpr int held_still = 180;                         // physics steps of the player's arrest
constexpr float spot_reach = 5;                         // m round the arrest spot, where the guard finds her footing
constexpr float player_before_spot = 1.5f;              // m ahead of the spot
constexpr float companion_aside = 0.9f;                 // m to the spot's right
constexpr float companion_turn = 100;                   // degrees from the spot's heading
constexpr float call_shown = 2;                         // s that her call stays up before the runaway needs the view
constexpr float call_view_height = 0.5f;                // m above her feet: both stand above the call's box
constexpr float call_view_distance = 6;                 // m, at the least, so that all of her fits above it
constexpr float arrest_view_turn = -135;                // degrees from the spot's heading
constexpr float arrest_view_pitch = 15;                 // degrees
constexpr float arrest_view_height = 0.9f;              // m above the spot: both above the message box
constexpr float arrest_view_distance = 4;               // m from the spot
constexpr int fine = 1000;
const item_value fine_notice{"90101"};

// Bodies, the camera's blockers and the interaction points do not hide the player from a guard.
constexpr layer_mask sight_blockers = all_layers_but(8, 11, 12, 13, 14, 15);

// The runaway is still in sight while nothing stands between their heads and she is not far ahead; close by, as
// below a ledge, the guard knows where she is even unseen.
bool sees_runaway(object guard_head, float close_by) {
    const auto body = cs_main::body();
    if (!body || !body->obj_h_dummy || !guard_head) return false;
    const vec3 from = body->obj_h_dummy.position(), to = guard_head.position();
    const float apart = distance(from, to);
    if (apart <= close_by) return true;
    return apart <= lost_beyond && !linecast(from, to, {.layers = sight_blockers, .triggers = false});
}

// A guard does not go into the water after her: a swimmer is out of reach, and the guard waits where she went in.
bool afloat() {
    return is_any(cs_body::sit_state, posture::swimming, posture::swimming_to_ladder, posture::on_swim_ring,
                  posture::on_dolphin);
}

// The call is read at a glance; left up, its box would hide the way out from a player on the run.
// The player's own distance, from before the call drew the view back; none while the view is her own.
std::optional<float> distance_before_call;

// Her call's box holds the foot of the picture: while it stands, the view draws back and down so that the runaway
// and the guard coming both stand above it.
void frame_call(cs_camera& rig) {
    if (rig.camera_lock != camera_mode::follow) return;
    if (!distance_before_call) distance_before_call = rig.camera_dist_remember;
    rig.target_height = call_view_height;
    rig.camera_dist_remember = rig.camera_dist_target = std::max(*distance_before_call, call_view_distance);
}

void end_call_view() {
    const auto before = std::exchange(distance_before_call, std::nullopt);
    const auto rig = cs_main::camera_rig();
    if (!before || !rig) return;
    rig->camera_dist_remember = *before;
    if (rig->camera_lock != camera_mode::follow) return;
    rig->target_height = rig->default_height;
    rig->camera_dist_target = *before;
}

routine put_call_away() {
    co_await seconds(call_shown);
    // The kiss's notice has been read by now; on the run it would only stand over the way.
    cs_alerter::f_end_notice();
    end_call_view();
    if (cs_main::gui_state != "nogui" || cs_message::message != "npcstop") co_return;
    if (const auto box = cs_message::box()) box->f_mess_hide();
}

// The fine is read with the guard and the runaway face to face, seen as a talk is: over the runaway's shoulder, a few
// metres off, with the guard's face towards the lens. Straight behind the runaway she stood so near the lens that she
// faded out before the guard; from the guard's side the guard spoke with her back to the player. The lens turns off
// the guard, so that the notice shown in the screen's middle falls between the two rather than on her.
void frame_arrest(cs_camera& rig, object spot) {
    rig.f_camera_lock(camera_mode::look_at, spot);
    rig.camera_x_target = rig.camera_x_current = std::fmod(spot.euler().y + arrest_view_turn, 360.0f);
    rig.camera_y_target = rig.camera_y_current = arrest_view_pitch;
    rig.camera_dist_target = rig.camera_dist_current = arrest_view_distance;
    rig.target_height = rig.current_height = arrest_view_height;
    rig.camera_angled = cs_camera::side_offset::between_two;
}

void stop_agent(nav_agent& agent, vec3 at) {
    agent.enabled = true;
    agent.set_destination(at);
    agent.warp(at);
    agent.enabled = false;
}

}  // namespace

void cs_npc::start_guard() {
    wp_array = waypoints_of(obj_wp);
    start(f_open_door());
    sub_behavior = npc_sub_behavior::patrol;
    rest_face("crossarms");
    next_wp = 1;
    f_patrol_stopwp();
}

// A lecturer after her last class walks the campus as a guard for the rest of her stay.
void cs_npc::become_guard() {
    behavior = npc_behavior::patrol;
    if (const auto point = obj_h_dummy.get<cs_action>()) point->message = "npcteacherpatrol";
    start_guard();
}

object cs_npc::arrest_spot() const {
    return obj_wp ? obj_wp.child("arrest_spot") : object{};
}

void cs_npc::f_patrol_stopwp() {
    if (sub_behavior != npc_sub_behavior::patrol) return;
    drop_plan();
    if (const auto obstacle = sibling<nav_obstacle>()) obstacle->enabled = true;
    rest_face("crossarms");
    f_enable_kinematic();
    sub_behavior = npc_sub_behavior::wait;
    start(f_patrol_start(static_cast<float>(random_int(shortest_pause, longest_pause + 1))));
}

routine cs_npc::f_patrol_start(float delay) {
    co_await seconds(delay);
    if (sub_behavior != npc_sub_behavior::wait) co_return;
    if (const auto obstacle = sibling<nav_obstacle>()) obstacle->enabled = false;
    sub_behavior = npc_sub_behavior::patrol;
}

// The way is made again only when its end moves, or the agent would start over from a standstill every frame.
void cs_npc::walk_towards(vec3 point, float speed) {
    const walk_step* step = plan.current();
    const bool same_way = step && step->what == walk_step::kind::go && step->speed == speed &&
                          distance(step->point, point) < replan_beyond;
    if (!same_way) follow_plan({walk_step::go(point, speed, stopping)});
    if (stroll() != walk_news::none) drop_plan();  // there, or lost: the next frame plans anew
}

void cs_npc::f_patrol_nextwp() {
    if (wp_array.empty()) return;
    // She stands over her fine while it is read, rather than walking off from her own words.
    if (sub_behavior == npc_sub_behavior::cooldown && cs_main::gui_state == "arrest") return;
    next_wp = next_wp < static_cast<int>(wp_array.size()) ? std::max(next_wp, 0) : 0;
    const object target = wp_array[static_cast<std::size_t>(next_wp)];
    if (distance(self().position(), target.position()) > at_waypoint) {
        if (sub_behavior != npc_sub_behavior::patrol) {
            sub_behavior = npc_sub_behavior::patrol;
            appearance->emotion_default = "std";
            appearance->f_emotion("neutral");
        }
        navmesh_dest = target.position();
        return walk_towards(navmesh_dest, patrol_speed);
    }
    sub_behavior = npc_sub_behavior::patrol;
    if (next_wp == 0 || random_int(0, 2) == 0) f_patrol_stopwp();
    next_wp = next_wp + 1 < static_cast<int>(wp_array.size()) ? next_wp + 1 : 0;
}

void cs_npc::f_check_chase() {
    const auto body = cs_main::body();
    if (!body || !body->obj_h_dummy || look.obj_look_target != body->obj_h_dummy || !look.look_target_lock) return;
    if (!is_any(sub_behavior, npc_sub_behavior::patrol, npc_sub_behavior::wait)) return;
    // The arrest on screen is no new offence.
    if (cs_main::gui_state == "arrest") return;
    if (kissing::f_check_conduct() <= 0) return;
    const query_filter filter{.layers = sight_blockers, .triggers = false};
    if (linecast(body->obj_h_dummy.position(), obj_h_dummy.position(), filter)) return;
    f_chase_begin();
}

void cs_npc::f_chase_begin() {
    // Another guard has the player already.
    if (cs_main::chase_agent) return;
    const object player = cs_main::obj_player;
    const bool near = player && !afloat() && distance(self().position(), player.position()) < caught_at_once;
    if (!near) {
        if (const auto obstacle = sibling<nav_obstacle>()) obstacle->enabled = false;
    }
    appearance->f_emotion("neutral");
    sub_behavior = npc_sub_behavior::chase;
    cs_main::chase_agent = self();
    runaway_ashore = afloat() || !player ? self().position() : player.position();
    cs_hud::f_close_all();
    cs_hud::f_gui_simple();
    cs_main::gui_state = "nogui";
    if (near) {
        start(f_arrest());
        return;
    }
    // The kiss's step back would hold her still while the guard comes running: her own feet take over at the call.
    if (const auto body = cs_main::body(); body && body->target_pos != vec3{} && cs_body::sit_state == posture::free) {
        body->target_pos = {};
        body->target_pos_counter = 0;
    }
    // The player should see who is coming, rather than the two of them where the kiss left the view.
    if (const auto rig = cs_main::camera_rig()) {
        rig->f_look_toward(self().position());
        frame_call(*rig);
    }
    npc_spot = obj_h_dummy;
    ui().say("npcstop");
    npc_spot = {};
    start(put_call_away());
    cs_sfx::f_gui_bgm("bgm_chase");
    give_up.stop();
    give_up = start(f_chase_give_up());
}

// She gives up on a player who has got clear away, out of her sight or in the water for a while, and in any case
// after a long chase.
routine cs_npc::f_chase_give_up() {
    float chased = 0, unseen = 0;
    while (chased < longest_chase && unseen < lost_for) {
        co_await seconds(look_again);
        chased += look_again;
        // Swimming off, she is as good as gone: the guard stays ashore.
        unseen = sees_runaway(obj_h_dummy, sight_dist) && !afloat() ? 0 : unseen + look_again;
    }
    f_chase_cancel();
}

void cs_npc::chase_step() {
    if (!cs_main::obj_player) cs_main::obj_player = find_object("obj_player");
    const object player = cs_main::obj_player;
    if (!player) return;
    if (afloat()) {
        navmesh_dest = runaway_ashore;
        return walk_towards(navmesh_dest, chase_speed);
    }
    runaway_ashore = player.position();
    if (distance(self().position(), player.position()) < arrest_within) {
        drop_plan();
        start(f_arrest());
        return;
    }
    navmesh_dest = player.position();
    walk_towards(navmesh_dest, chase_speed);
}

routine cs_npc::f_arrest() {
    give_up.stop();
    if (const auto obstacle = sibling<nav_obstacle>()) obstacle->enabled = false;
    sub_behavior = npc_sub_behavior::disable;
    drop_plan();
    if (navmesh_comp) stop_agent(*navmesh_comp, self().position());
    f_enable_kinematic();
    f_hand();
    if (const auto body = cs_main::body()) {
        body->target_pos = {};
        body->target_pos_counter = held_still;
    }
    cs_main::gui_state = "arrest";
    cs_alerter::f_end_notice();
    end_call_view();
    // She caught up from behind, or came face to face: the view turns so that she stands beside the runaway.
    if (const auto rig = cs_main::camera_rig()) rig->f_look_toward(self().position());
    cs_message::f_gui_announce("arrested", cs_message::banner::standing);
    cs_sfx::f_bgm_stop();
    cs_sfx::f_gui_sfx("sfx_bgmend");
    co_await seconds(arrest_scene);
    start(f_penalty());
}

routine cs_npc::f_penalty() {
    // The arrest and the close-all may both start it: the fine is taken once.
    if (!cs_main::chase_agent) co_return;
    sub_behavior = npc_sub_behavior::disable;
    cs_main::chase_agent = {};

    const object spot = arrest_spot();
    const vec3 at = spot ? spot.position() : self().position();
    const quat heading = spot ? spot.rotation() : self().rotation();
    const vec3 ahead = heading * world_forward, right = heading * world_right;
    f_disable_kinematic();
    if (navmesh_comp) {
        const vec3 footing = nearest_walkable(at, spot_reach).value_or(at);
        navmesh_comp->enabled = true;
        navmesh_comp->warp(footing);
        self().set_position(footing);
        stop_agent(*navmesh_comp, footing);
    }
    self().set_rotation(heading);
    next_wp = 0;
    rest_face("crossarms");
    f_enable_kinematic();
    f_fix_height();

    if (const auto body = cs_main::body()) {
        cs_body::sit_state = posture::free;
        body->f_rb_reset();
        if (const auto rig = cs_main::camera_rig()) rig->f_default_height();
        if (body->rb_comp) body->rb_comp->set_velocity({0, body->rb_comp->velocity().y, 0});
        body->self().set_pose(at + ahead * player_before_spot, from_euler(0, to_euler(heading).y + 180, 0));
        if (body->animator_comp) body->animator_comp->play("metarig|AAAIdle", 0);
    }
    if (const auto companion = cs_main::companion(); companion && cs_main::obj_chara.active()) {
        cs_chara::behavior = companion_behavior::follow;
        cs_chara::sit_state = posture::free;
        companion->f_rb_reset();
        if (companion->animator_comp) companion->animator_comp->play("metarig|AAAIdle", 0);
        const vec3 place = at + ahead * player_before_spot - right * companion_aside;
        cs_main::obj_chara.set_pose(place, from_euler(0, to_euler(heading).y + companion_turn, 0));
        if (const auto agent = cs_main::obj_chara.get<nav_agent>()) stop_agent(*agent, place);
    }
    co_await end_of_frame();

    cs_hud::f_triggers_reset();
    cs_hud::f_close_all();
    cs_hud::f_gui_simple();
    cs_main::gui_state = "arrest";
    if (const auto rig = cs_main::camera_rig(); rig && spot) frame_arrest(*rig, spot);
    npc_spot = obj_h_dummy;
    ui().say("npcarrest");
    npc_spot = {};
    co_await seconds(before_fine);

    // The fine may take the player below nothing.
    cs_main::f_money_update(-fine);
    cs_main::f_item_obtain(fine_notice);
    ui().refresh();
    sub_behavior = npc_sub_behavior::cooldown;
}

void cs_npc::f_chase_cancel() {
    if (sub_behavior != npc_sub_behavior::chase) return;
    next_wp = 0;
    sub_behavior = npc_sub_behavior::cooldown;
    cs_main::chase_agent = {};
    cs_main::gui_state = "none";
    cs_hud::f_close_all();
    cs_sfx::f_bgm_stop();
    cs_sfx::f_gui_sfx("sfx_bgmend");
}

namespace {

// Closing the screens does not escape a chase: it is fined at once.
void fine_at_once() {
    const auto guard = cs_main::chase_agent.get<cs_npc>();
    if (guard) guard->start(guard->f_penalty());
}

}  // namespace

TALVIK_ACTIVITY(chase) {
    activity.screens = {"arrest"};
    activity.close = fine_at_once;
}

}  // namespace talvik
