/*
 * Gives a character's steps and strokes their sounds, splashes and ripples, chosen by gait,
 * posture, shoes and the depth in `sea_level`. Steps are one clip kept playing while the legs
 * move, whereas strokes and splashes are single events, timed by the animation's phase and spaced
 * by a cooldown of their own.
 */
#include "avatar/character/character.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/spawn.h"
#include "world/buoyancy.h"
#include "world/cs_weather.h"

namespace talvik {
namespace {

constexpr float ankle_deep = 0.3f;        // m
constexpr float between_splashes = 0.2f;  // s

bool afloat(posture pose) {
    return is_any(pose, posture::swimming, posture::on_swim_ring);
}

bool out_in_the_rain() {
    return cs_weather::rain_falls() && !cs_weather::under_roof;
}

}  // namespace

void character::sound_footsteps(gait pace, posture pose, bool shod) {
    if (!audio_fsteps) return;
    if (pace == gait::idle || afloat(pose)) {
        if (audio_fsteps->playing()) audio_fsteps->stop();
        return;
    }
    const bool soft = !shod || pose == posture::crawling;
    // Water comes before footwear, so shoes make no difference to the clip in it. On dry ground a
    // crawl sounds soft even in shoes.
    audio_fsteps->clip = sea_level > 0 ? "sfx/sfx_fsteps2" : soft ? "sfx/sfx_fsteps1" : "sfx/sfx_fsteps";
    audio_fsteps->pitch = pace == gait::run ? 2 : 1.5f;
    if (!audio_fsteps->playing()) audio_fsteps->play();
}

void character::sound_strokes(gait pace, posture pose) {
    const float phase = animator_comp->phase();
    if (!afloat(pose) || phase <= 0.3f || phase >= 0.5f || sfx_cooldown.running()) return;
    // This starts before the gait is looked at, so the wait runs even when no sound follows.
    sfx_cooldown.start(0.3f);
    if (pose == posture::on_swim_ring ? pace != gait::idle : pace == gait::run) {
        audio_src->play_one_shot("sfx/sfx_swim");
    } else if (pace == gait::walk) {
        audio_src->play_one_shot("sfx/sfx_swim1");
    }
}

void character::splash(gait pace, posture pose) {
    // Done before the early return, so that the depth is also cleared for those who don't run.
    // Past this line a `sea_level` above 0 means that `buoyancy` is set, which emit_ripples relies
    // on.
    if (!buoyancy || !buoyancy->water_ref) sea_level = 0;
    if (pace != gait::run || ps_cooldown.running()) return;

    // Both halves of the cycle fold into one, a landing for each foot: phases 0.2 and 0.7 both
    // give 0.2.
    const float stride = repeat(animator_comp->phase(), 0.5f);
    const bool foot_lands = pose == posture::free && stride > 0.1f && stride < 0.3f;
    const bool splashes = foot_lands && (out_in_the_rain() || (sea_level > 0 && sea_level < ankle_deep));
    // Deeper than 0.3 m no foot needs to land: the runner leaves ripples every 0.2 s, without a
    // ground splash.
    if (!splashes && sea_level <= ankle_deep) return;
    if (splashes) {
        if (!pf_ground_splash) pf_ground_splash = spawn("templates/effects/pf_ground_splash", self());
        pf_ground_splash.get<particle_emitter>()->emit(random_int(15, 35));
    }
    if (sea_level > 0) emit_ripples(2);
    ps_cooldown.start(between_splashes);
}

void character::emit_ripples(int count) {
    if (const auto ripples = buoyancy->pf_ripple.get<particle_emitter>()) ripples->emit(count);
}

}  // namespace talvik
