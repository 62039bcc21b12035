#include "appearance/cs_clothes.h"
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/physics/rigid_body.h"
#include "state/cs_main.h"
#include "state/shortcuts.h"
#include "world/buoyancy.h"

namespace talvik {
namespace {

constexpr float swimming_depth = 1.2f;  // m, at full height
constexpr float wave = 0.1f;            // m of leeway, so that bobbing does not end a swim
constexpr float ladder_rise = 1.5f;     // m

// Swimming, or on the way into or out of the water or a ring: the water leaves these alone.
bool at_home_in_water(posture pose) {
    return pose >= posture::swimming && pose <= posture::leaving_water_seat;
}

bool sits_on_land(posture pose) {
    return pose > posture::free && pose < posture::swimming && pose != posture::catching;
}

void be_hit_by(object fireball) {
    const object explosion = fireball.child("ps_expl");
    explosion.set_parent({});
    explosion.set_active(true);
    fireball.destroy();
    cs_main::f_hp_update(-1);
}

// The view stays at its height, and eases from there.
void hand_camera_to(object target) {
    const auto rig = cs_main::camera_rig();
    if (!rig) return;
    rig->f_fix_camheight(rig->camera_target, target);
    rig->camera_target = target;
}

}  // namespace

void cs_body::on_trigger_enter(object other) {
    if (is_water(other) && !at_home_in_water(sit_state)) buoyancy->f_activate(other);
    if (is_any(other.name(), "pf_fireball", "pf_fireball1", "pf_fireball2") && cs_main::player.hp >= 1)
        be_hit_by(other);
}

void cs_body::on_trigger_stay(object other) {
    if (!is_water(other) || cs_main::gui_state == "kiss") return;
    sea_level = other.position().y - self().position().y;
    if (sea_level > 0) buoyancy->stay_wet();
    if (!buoyancy->water_ref) buoyancy->f_activate(other);

    const float deep = swimming_depth - bscale;
    if (sea_level > deep) {
        if (!at_home_in_water(sit_state)) f_swim_down();
        buoyancy->water_float = true;
    } else if (sit_state == posture::swimming ? sea_level < deep - wave : sits_on_land(sit_state)) {
        buoyancy->water_float = false;
        start(f_swim_cancel());
    }
}

void cs_body::end_swim_out_of_water() {
    if (sit_state != posture::swimming || buoyancy->water_float) return;
    sea_level = 0;
    start(f_swim_cancel());
}

void cs_body::sound_splash() {
    if (!sfx_cooldown.running()) audio_src->play_one_shot("sfx/sfx_splash");
    sfx_cooldown.start(0.3f);
}

// The water takes the body off any seat, and out of any walk to one.
void cs_body::let_go(posture next) {
    vacate(cs_main::bench_spot);
    clothes->f_restore_tail();
    begin_walk({}, 0);
    sit_state = next;
    f_rb_reset();
}

void cs_body::f_swim_down() {
    constexpr float plunge = 150;  // N s
    if (tool_raised()) f_wgun_reset();
    if (is_any(cs_main::held().category(), category::pillow, category::swim_float)) {
        cs_main::f_item_drop_pre(true);
    } else if (clothes->obj_hold) {
        clothes->f_change_hold({});
    }
    sound_splash();
    ps_cooldown.start(0.2f);
    let_go(posture::swimming);
    animator_comp->play("metarig|SwimIdle");
    set_capsule(0.55f);
    rb_comp->add_impulse(-world_up * plunge);
    reset_camera_height();
}

routine cs_body::f_swim_cancel() {
    let_go(posture::free);
    sound_splash();
    animator_comp->cross_fade_seconds("metarig|AAAIdle", 0.2f);
    co_await seconds(0.5f);
    if (!at_home_in_water(sit_state)) clothes->f_restore_hold();
    reset_camera_height();
}

void cs_body::f_swim_up_pre() {
    const object spot = target_bench.child("trigger_spot");
    if (sit_state != posture::swimming || !spot || !is_any(animator_comp->state_tag(), "swim_idle", "swim_run")) return;
    sit_state = posture::swimming_to_ladder;
    f_enable_kinematic();
    f_capsule_reset();
    begin_walk(spot.position() + spot.up() * bscale * ladder_rise, spot.rotation(), 50);
}

void cs_body::f_swim_up() {
    hand_camera_to(target_bench.child("trigger_spot"));
    buoyancy->f_splash_delay(0.5f);
    audio_src->play_one_shot("sfx/sfx_splash");
    animator_comp->play("metarig|SwimUp");
    sit_state = posture::climbing_out;
    start(f_swim_up_after(target_bench.position()));
}

// The clip does the climbing; the body follows when it is over.
routine cs_body::f_swim_up_after(vec3 position) {
    constexpr float beat = 0.1f;  // s
    do {
        co_await seconds(beat);
        if (sit_state != posture::climbing_out) co_return;
    } while (animator_comp->normalized_time() <= 0.99f);

    buoyancy->water_float = false;
    sea_level = 0;
    sit_state = posture::free;
    self().set_position(position);
    animator_comp->play("metarig|AAAIdle");
    f_disable_kinematic();
    hand_camera_to(self());
    reset_camera_height();
    co_await seconds(beat);
    if (!at_home_in_water(sit_state)) clothes->f_restore_hold();
}

}  // namespace talvik
