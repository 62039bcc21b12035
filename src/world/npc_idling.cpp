// What keeps somebody alive who stays in one place: idle looks, a snack, a nap, and an eye on the player.
#include "appearance/cs_customize.h"
#include "avatar/character/meals.h"
#include "avatar/cs_body.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/rigid_body.h"
#include "state/cs_main.h"
#include "world/cs_action.h"
#include "world/cs_npc.h"

namespace talvik {
namespace {

constexpr float bowed = 15;                           // degrees of head pitch, asleep or over a book
constexpr int steps_asleep = 700, steps_awake = 350;  // of a sleeper

}  // namespace

void cs_npc::on_step() {
    constexpr float least_push = 0.3f;  // m
    constexpr float moving_drag = 5;    // 1/s
    if (drowsy()) f_ico_spawn("zzz");
    const bool moving = (navmesh_comp && navmesh_comp->enabled) || target_pos_counter > 0;
    if (moving) {
        keep_moving(moving_drag);
    } else if (sit_state == posture::free) {
        turn_to_player();
    }
    if (advance_walk(least_push)) arrive();
    // Spoken to, she looks at the player and not about her: a glance held her face a good way round from the
    // talk's view for as long as the talk lasted.
    if (in_talk() && look.idle_state == head_pose::glance && !drowsy()) f_idle_stop();
    if (idle_tick_due()) snack();
    if (idle_counter > 0 || eat_at_table()) return;
    if (sub_behavior == npc_sub_behavior::sleep) return wake_up();
    if (sub_behavior == npc_sub_behavior::sleepy) return doze_off();

    if (next_idle_period()) f_idle_begin(drowsy() ? "sleep" : "free");
}

// Not while she talks with the player, as a cup at her lips would hide her face for a line.
void cs_npc::snack() {
    constexpr float pose_time = 2;  // s
    item_value& held = clothes_array[outfit::held];
    if (held_name() == "none" || !eaten_from_hand(held) || in_talk()) return;
    if (const auto bitten = bite_held_food(held, pose_time)) start(f_food_sfx(*bitten));
}

void cs_npc::wake_up() {
    sub_behavior = npc_sub_behavior::sleepy;
    rest_face("std");
    look.relax();
    idle_counter = steps_awake;
}

void cs_npc::doze_off() {
    sub_behavior = npc_sub_behavior::sleep;
    rest_face("sleep");
    look.doze(bowed);
    idle_counter = steps_asleep;
}

void cs_npc::f_idle_begin(std::string_view dir) {
    if (dir == "sleep") return look.doze(sub_behavior == npc_sub_behavior::sleep ? bowed : 0);
    if (!in_talk()) glance_about(true);
}

void cs_npc::f_idle_stop() {
    sub_behavior == npc_sub_behavior::sleep ? look.doze(bowed) : look.relax();
}

routine cs_npc::f_check_player() {
    for (;;) {
        co_await seconds(1);
        const object face = cs_main::body() ? cs_main::body()->obj_h_dummy : object{};
        if (face && !drowsy() && distance(self().position(), face.position()) < sight_dist) {
            look.obj_look_target = face;
        } else if (look.obj_look_target) {
            look.lose_target();
            f_idle_stop();
        }
        if (behavior == npc_behavior::patrol) f_check_chase();
        keep_hours();
    }
}

// Her head does the rest, once her feet have brought the player into view. Spoken to, she turns square to the
// player: left half turned, her head made up the rest, and the talk's view, which sees her past the player's
// shoulder, found her face in profile on the side that she stayed turned to.
void cs_npc::turn_to_player() {
    constexpr float in_view = 50;  // degrees
    constexpr float facing = 8;    // degrees, spoken to
    constexpr float torque = 45;   // N m
    if (!rb_comp->kinematic()) stand_firm(rb_comp->drag);
    const bool asked = cs_main::gui_state == "npcgirl" && cs_action::interact_spot == obj_h_dummy;
    if (!asked && !in_talk()) return;
    const float aside = bearing(self(), self().position(), cs_main::obj_player.position());
    const float enough = in_talk() ? facing : in_view;
    if (std::abs(aside) >= enough) rb_comp->add_torque(world_up * std::copysign(torque, aside) / (2 * bscale + 1));
}

void cs_npc::on_after_animation() {
    look.aim();
    const bool watching = look.idle_state == head_pose::none && look.look_target_lock;
    const bool reading = !watching && is_read_in_hand(held_name());
    if (reading) look.head_rot_target = {bowed, 0, 0};
    if (reading || sit_state != posture::free) look.chest_rot_target = {};
    if (!look_of_body_) look_of_body_ = sibling<cs_customize>();
    const auto& body = look_of_body_;
    look.apply(!body || !body->rig().motion || body->rig().motion->posed());
}

}  // namespace talvik
