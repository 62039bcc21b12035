/*
 * Plays interface sounds and event tunes through the two sources of one component, which registers
 * itself when enabled. Event music and the level's music are separate sources: starting a tune
 * stops the level's, but stopping a tune does not bring it back, so callers follow `f_bgm_stop`
 * with `f_resume_bgm`.
 */
#include "hud/cs_sfx.h"

#include "platform/audio/audio.h"
#include "platform/audio/sound_clip.h"
#include "platform/scene/declare.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr std::string_view interface_sounds[] = {"sfx_door",  "sfx_impact", "sfx_camera", "sfx_locked", "sfx_unlock",
                                                 "sfx_prize", "sfx_cash",   "sfx_paper",  "sfx_click",  "sfx_beep",
                                                 "sfx_knife", "sfx_miss",   "sfx_beep2",  "sfx_beep3",  "sfx_sq"};
constexpr std::string_view event_tunes[] = {"bgm_kiss", "bgm_chase", "bgm_fair", "bgm_vr"};

bool music_on() {
    return cs_main::sett.music == 1;
}

ref<audio_source> event_music() {
    const auto service = cs_sfx::gui_sfx_ref.get<cs_sfx>();
    return service ? service->bgm_src : nullptr;
}

ref<audio_source> level_music() {
    return find_object("obj_audio").get<audio_source>();
}

}  // namespace

TALVIK_COMPONENT(cs_sfx) {
    FIELDS(sfx_src, bgm_src);
}

void cs_sfx::on_enable() {
    gui_sfx_ref = self();
    // Opening a sound file takes about a millisecond, which the first footstep or click would cost a frame.
    preload_assets<sound_clip>(list_assets("sfx/", sound_clip::ending));
}

void cs_sfx::f_gui_sfx(std::string_view id) {
    const auto service = gui_sfx_ref.get<cs_sfx>();
    // "sfx_bgmend" obeys the music setting instead of the list. Any other name must be listed, or
    // nothing is heard.
    const bool plays = id == "sfx_bgmend" ? music_on() : contains(interface_sounds, id);
    if (service && plays) service->sfx_src->play_one_shot(fmt::format("sfx/{}", id));
}

void cs_sfx::f_gui_bgm(std::string_view id) {
    const auto source = event_music();
    if (!source || !music_on()) return;
    if (const auto level = level_music()) level->stop();
    // An unlisted name keeps the clip already on the source, which then starts again.
    if (contains(event_tunes, id)) source->clip = fmt::format("bgm/{}", id);
    // Changes made by `f_bgm_pitch` and `f_bgm_volume` stay on the source, so each tune starts by
    // undoing them.
    source->volume = source->pitch = 1;
    source->play();
}

void cs_sfx::f_bgm_stop() {
    if (const auto source = event_music()) source->stop();
}

void cs_sfx::f_bgm_pitch(float pitch) {
    if (const auto source = event_music()) source->pitch = pitch;
}

void cs_sfx::f_bgm_volume(float volume) {
    if (const auto source = event_music()) source->volume = volume;
}

// The level's music needs both the player's setting and `cs_main::bgm` at 1.
void cs_sfx::f_resume_bgm() {
    const auto level = level_music();
    if (gui_sfx_ref && level && music_on() && cs_main::bgm == 1) level->play();
}

}  // namespace talvik
