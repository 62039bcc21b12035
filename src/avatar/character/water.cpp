/*
 * Tells from the water's height over the body whether a character must swim, and carries out the
 * ways in and out. `heed_water` measures through `feel_water`, then starts the swim or its end.
 * The ladder takes two stages: a scripted walk to its foot, then a routine that waits for the
 * climbing clip.
 */
#include "avatar/character/swimmer.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/physics/rigid_body.h"
#include "state/cs_main.h"
#include "world/buoyancy.h"

namespace talvik {
namespace {

constexpr float swimming_depth = 1.2f;  // m, at full height
constexpr float wave = 0.1f;            // m of leeway, so that bobbing does not end a swim
constexpr float ladder_rise = 1.5f;     // m

// Rests on the order of the `posture` values: one added between `free` and `swimming` counts as
// sitting on land.
bool sits_on_land(posture pose) {
    return pose > posture::free && pose < posture::swimming && pose != posture::catching;
}

}  // namespace

void swimmer::touch_water(object water) {
    if (is_water(water) && !at_home_in_water(pose())) buoyancy->f_activate(water);
}

std::optional<swimmer::depth> swimmer::heed_water(object water) {
    if (!is_water(water) || cs_main::gui_state == "kiss") return {};
    const depth felt = feel_water(water);
    if (felt == depth::deep && !at_home_in_water(pose())) f_swim_down();
    if (felt == depth::shallow) start(f_swim_cancel());
    return felt;
}

void swimmer::end_swim_out_of_water() {
    if (pose() != posture::swimming || buoyancy->water_float) return;
    sea_level = 0;
    start(f_swim_cancel());
}

swimmer::depth swimmer::feel_water(object water) {
    sea_level = water.position().y - self().position().y;
    if (sea_level > 0) buoyancy->stay_wet();
    if (!buoyancy->water_ref) buoyancy->f_activate(water);

    const float deep = swimming_depth - bscale;
    if (sea_level > deep) {
        buoyancy->water_float = true;
        return depth::deep;
    }
    // The limit for going on is lower than for starting: with a `bscale` of 1, a swim starts above
    // 0.2 m and ends below 0.1 m. Someone standing in less than deep water is left alone.
    if (pose() == posture::swimming ? sea_level >= deep - wave : !sits_on_land(pose())) return depth::bearable;
    buoyancy->water_float = false;
    return depth::shallow;
}

void swimmer::sound_splash() {
    if (!sfx_cooldown.running()) audio_src->play_one_shot("sfx/sfx_splash");
    // Restarted by silent calls too, so splashes that follow within 0.3 s of each other sound
    // once.
    sfx_cooldown.start(0.3f);
}

void swimmer::stop_in(posture next) {
    // A counter of 0 ends any walk under way, so that its arrival cannot come up in the new
    // posture.
    begin_walk({}, 0);
    pose() = next;
    f_rb_reset();
}

void swimmer::plunge() {
    constexpr float impulse = 150;  // N s
    stop_in(posture::swimming);
    sound_splash();
    ps_cooldown.start(0.2f);
    animator_comp->play("metarig|SwimIdle");
    rb_comp->add_impulse(-world_up * impulse);
}

routine swimmer::wade_out(float fade) {
    constexpr float finding_feet = 0.5f;  // s
    stop_in(posture::free);
    sound_splash();
    animator_comp->cross_fade_seconds("metarig|AAAIdle", fade);
    co_await seconds(finding_feet);
}

void swimmer::swim_to_ladder() {
    const object foot = target_bench.child("trigger_spot");
    if (pose() != posture::swimming || !foot) return;
    // Kinematic, she glides in `advance_walk` on all three axes and can rise to the ladder;
    // otherwise the target would be brought to her own height.
    f_enable_kinematic();
    f_capsule_reset();
    begin_walk(foot.position() + foot.up() * bscale * ladder_rise, foot.rotation(), 50);
    pose() = posture::swimming_to_ladder;
}

// The clip does the climbing; the body follows when it is over, or should have been.
routine swimmer::climb_ladder() {
    constexpr float beat = 0.1f, longest = 5;  // s
    const vec3 top = target_bench.position();
    buoyancy->f_splash_delay(0.5f);
    audio_src->play_one_shot("sfx/sfx_splash");
    animator_comp->play("metarig|SwimUp");
    pose() = posture::climbing_out;
    for (float time = 0; time < longest && animator_comp->normalized_time() <= 0.99f; time += beat) {
        co_await seconds(beat);
        // Something else changed her posture during the wait, so she must not be put at the top.
        if (pose() != posture::climbing_out) co_return;
    }
    buoyancy->water_float = false;
    sea_level = 0;
    pose() = posture::free;
    self().set_position(top);
    animator_comp->play("metarig|AAAIdle");
    // Comes last, so that physics takes the body over only once it stands at the top.
    f_disable_kinematic();
}

}  // namespace talvik
