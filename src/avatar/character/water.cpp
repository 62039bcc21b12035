#include "avatar/character/character.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/physics/rigid_body.h"
#include "world/buoyancy.h"

namespace talvik {
namespace {

constexpr float swimming_depth = 1.2f;  // m, at full height
constexpr float wave = 0.1f;            // m of leeway, so that bobbing does not end a swim
constexpr float ladder_rise = 1.5f;     // m

bool sits_on_land(posture pose) {
    return pose > posture::free && pose < posture::swimming && pose != posture::catching;
}

}  // namespace

character::depth character::feel_water(object water) {
    sea_level = water.position().y - self().position().y;
    if (sea_level > 0) buoyancy->stay_wet();
    if (!buoyancy->water_ref) buoyancy->f_activate(water);

    const float deep = swimming_depth - bscale;
    if (sea_level > deep) {
        buoyancy->water_float = true;
        return depth::deep;
    }
    if (pose() == posture::swimming ? sea_level >= deep - wave : !sits_on_land(pose())) return depth::bearable;
    buoyancy->water_float = false;
    return depth::shallow;
}

void character::sound_splash() {
    if (!sfx_cooldown.running()) audio_src->play_one_shot("sfx/sfx_splash");
    sfx_cooldown.start(0.3f);
}

void character::plunge() {
    constexpr float impulse = 150;  // N s
    sound_splash();
    ps_cooldown.start(0.2f);
    animator_comp->play("metarig|SwimIdle");
    rb_comp->add_impulse(-world_up * impulse);
}

void character::swim_to_ladder() {
    const object foot = target_bench.child("trigger_spot");
    if (pose() != posture::swimming || !foot) return;
    f_enable_kinematic();
    f_capsule_reset();
    begin_walk(foot.position() + foot.up() * bscale * ladder_rise, foot.rotation(), 50);
    pose() = posture::swimming_to_ladder;
}

// The clip does the climbing; the body follows when it is over, or should have been.
routine character::climb_ladder() {
    constexpr float beat = 0.1f, longest = 5;  // s
    const vec3 top = target_bench.position();
    buoyancy->f_splash_delay(0.5f);
    audio_src->play_one_shot("sfx/sfx_splash");
    animator_comp->play("metarig|SwimUp");
    pose() = posture::climbing_out;
    for (float time = 0; time < longest && animator_comp->normalized_time() <= 0.99f; time += beat) {
        co_await seconds(beat);
        if (pose() != posture::climbing_out) co_return;
    }
    buoyancy->water_float = false;
    sea_level = 0;
    pose() = posture::free;
    self().set_position(top);
    animator_comp->play("metarig|AAAIdle");
    f_disable_kinematic();
}

}  // namespace talvik
