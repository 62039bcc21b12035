#include "appearance/cs_clothes.h"
#include "avatar/cs_body.h"
#include "companion/cs_behavior.h"
#include "companion/cs_chara.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/rigid_body.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr float stepping_drag = 4;  // 1/s, which lets a body pushed off the ladder's top glide a little

void clear_ladder_top(object ladder, vec3 away) {
    constexpr float in_the_way = 0.5f;  // m
    constexpr float shove = 200;        // N s
    constexpr int shoved_steps = 30;    // that the player glides, out of the stick's hold
    const auto player = cs_main::body();
    if (!player || distance(player->self().position(), ladder.position()) >= in_the_way) return;
    player->rb_comp->drag = stepping_drag;
    player->target_pos_counter = shoved_steps;
    player->rb_comp->add_impulse(away * shove);
}

}  // namespace

void cs_chara::on_trigger_enter(object other) {
    touch_water(other);
}

void cs_chara::on_trigger_stay(object other) {
    // Whatever put her back to following, she cannot walk here.
    const bool swims = heed_water(other) == depth::deep && sit_state == posture::swimming;
    if (swims && !is_any(behavior, companion_behavior::swim, companion_behavior::swimup))
        behavior = companion_behavior::swim;
}

void cs_chara::f_swim_down() {
    clothes->f_change_hold({});
    navmesh_comp->enabled = false;
    plunge();
    behavior = companion_behavior::swim;
    sibling<cs_behavior>()->f_swim_rand();
}

routine cs_chara::f_swim_cancel() {
    constexpr float standing_fade = 0.3f;  // s
    constexpr float wading_time = 3;       // s that she may take to reach the shore
    co_await wade_out(standing_fade);
    if (sit_state != posture::free) co_return;

    clothes->f_restore_tail();
    clothes->f_restore_hold();
    if (behavior == companion_behavior::swim) behavior = companion_behavior::follow;
    if (behavior != companion_behavior::swimup) co_return;
    behavior = companion_behavior::beachup;
    walk_spot = target_bench;
    sibling<cs_behavior>()->wade_on(0);
    co_await seconds(wading_time);
    if (behavior == companion_behavior::beachup) behavior = companion_behavior::follow;
}

void cs_chara::f_swim_up_pre() {
    swim_to_ladder();
}

routine cs_chara::f_swim_up() {
    constexpr float beat = 0.1f;       // s
    constexpr float step_off = 100;    // N s
    constexpr int gliding_steps = 20;  // so that she does not brake at once
    clear_ladder_top(target_bench, self().forward());
    co_await climb_ladder();
    co_await seconds(beat);
    if (sit_state != posture::free) co_return;
    clothes->f_restore_hold();
    if (target_pos_counter == 0) begin_walk({}, gliding_steps);
    rb_comp->drag = stepping_drag;
    rb_comp->add_impulse(self().forward() * step_off);
    co_await seconds(beat);
    if (is_any(behavior, companion_behavior::swim, companion_behavior::swimup) && sit_state == posture::free)
        behavior = companion_behavior::follow;
}

}  // namespace talvik
