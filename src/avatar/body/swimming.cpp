/*
 * Answers the body's trigger contacts, with water and with fireballs, and takes her into and out
 * of swimming. f_swim_down frees the hand and the seat before plunging; she leaves by wading out
 * in f_swim_cancel or by the ladder in f_swim_up.
 */
#include "appearance/cs_clothes.h"
#include "avatar/character/measures.h"
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "avatar/putting_down.h"
#include "avatar/shortcuts.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "state/cs_main.h"
#include "state/interface.h"

namespace talvik {
namespace {

void be_hit_by(object fireball) {
    const object explosion = fireball.child("ps_expl");
    // Taken out of the fireball first, so that it outlives it.
    explosion.set_parent({});
    explosion.set_active(true);
    fireball.destroy();
    ui().count("hp", -1);
}

// The view stays at its height, and eases from there.
void hand_camera_to(object target) {
    const auto rig = cs_main::camera_rig();
    if (!rig) return;
    // Needs the old target as well as the new, so it comes before camera_target is overwritten.
    rig->f_fix_camheight(rig->camera_target, target);
    rig->camera_target = target;
}

}  // namespace

void cs_body::on_trigger_enter(object other) {
    touch_water(other);
    if (is_any(other.name(), "pf_fireball", "pf_fireball1", "pf_fireball2") && cs_main::player.hp >= 1)
        be_hit_by(other);
}

void cs_body::on_trigger_stay(object other) {
    heed_water(other);
}

// The water takes the body off any seat.
void cs_body::let_go() {
    vacate(cs_body::bench_spot);
    clothes->f_restore_tail();
}

void cs_body::f_swim_down() {
    // Lowering may put the prop back in the hand and resets the capsule, so it has to precede both
    // the emptying of the hand and set_capsule below.
    if (tool_raised()) f_wgun_reset();
    if (is_any(cs_main::held().category(), category::pillow, category::swim_float)) {
        let_go_of_held();
    } else if (clothes->obj_hold) {
        clothes->f_change_hold({});
    }
    let_go();
    plunge();
    set_capsule(spread_radius);
    reset_camera_height();
}

routine cs_body::f_swim_cancel() {
    constexpr float standing_fade = 0.2f;  // s
    let_go();
    co_await wade_out(standing_fade);
    // Asked after the wait, since she may be swimming again by then; the hand then stays empty.
    if (!at_home_in_water(sit_state)) clothes->f_restore_hold();
    reset_camera_height();
}

void cs_body::f_swim_up_pre() {
    if (is_any(animator_comp->state_tag(), "swim_idle", "swim_run")) swim_to_ladder();
}

routine cs_body::f_swim_up() {
    constexpr float beat = 0.1f;  // s
    hand_camera_to(target_bench.child("trigger_spot"));
    co_await climb_ladder();
    hand_camera_to(self());
    reset_camera_height();
    co_await seconds(beat);
    if (!at_home_in_water(sit_state)) clothes->f_restore_hold();
}

}  // namespace talvik
