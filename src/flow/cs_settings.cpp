/*
 * Changes the player's settings from the buttons of a panel. An operation alters its field in the
 * shared settings record, has the labels rewritten from that record, and passes the value on where
 * something else must be told, such as the renderer's quality, the music or the camera rig. On/off
 * and three-way settings go through step(), while sensitivity and anti-aliasing advance by rules
 * of their own. The settings file is not written here.
 */
#include "flow/cs_settings.h"

#include "avatar/cs_camera.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "platform/audio/audio.h"
#include "platform/render/renderer.h"
#include "platform/scene/declare.h"
#include "platform/ui/ui.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr float least_sensitivity = 0.5f, most_sensitivity = 2, sensitivity_step = 0.25f;
constexpr int most_samples = 8;

settings& sett = cs_main::sett;

std::string on_or_off(int value) {
    return cs_message::f_gui_string(value != 0 ? "on" : "off");
}

// Any value but 1 and 2 reads as full screen, which fits the three values that step() cycles
// through.
std::string ratio_label() {
    return sett.aratio == 1 ? "16:9" : sett.aratio == 2 ? "18:9" : cs_message::f_gui_string("fullscreen");
}

// As the wheel feels it, to a tenth: a boost of "x1" would read as none.
float rounded_speed(int boost) {
    // A speed of 1.26 becomes 12.6, rounds to 13 and is shown as 1.3.
    return static_cast<float>(round_to_int(cs_camera::zoom_speed(boost) * 10)) / 10;
}

}  // namespace

std::string translation_note(std::string_view language) {
    const std::string share = cs_main::f_lang_stats(language);
    // A full translation needs no note, and a lookup that answers "error" has no share to show.
    if (is_any(share, "100%", "error")) return {};
    return replace_all(cs_message::f_gui_string("trshare"), "[[]]", share);
}

void cs_settings::f_update_sett() {
    const std::pair<std::string_view, std::string> labels[] = {
        {"btn_movement/gui_text", cs_message::f_gui_string(sett.scheme != 0 ? "steerdirection" : "steerrotation")},
        {"btn_ratio/gui_text", ratio_label()},
        {"btn_shadows/gui_text", on_or_off(sett.shadows)},
        {"btn_music/gui_text", on_or_off(sett.music)},
        {"btn_mouse/gui_text", on_or_off(sett.mouse)},
        {"btn_aa/gui_text", sett.aa == 0 ? on_or_off(0) : fmt::format("x{}", sett.aa)},
        {"btn_vsync/gui_text", on_or_off(sett.vsync)},
        {"btn_fps/gui_text", on_or_off(sett.fps)},
        {"btn_scroll/gui_text", sett.scroll == 0 ? on_or_off(0) : "x" + float_text(rounded_speed(sett.scroll))},
        {"btn_sensitivity/gui_text", "x" + float_text(sett.sensitivity)},
        {"btn_language/gui_text", literal_text(sett.langfull)},
        {"btn_language/gui_percent", translation_note(sett.lang)},
    };
    for (const auto& [path, text] : labels) set_text(self().find_deep(path), text);
    // A finger turns the view by dragging whatever this says, so on a touch screen it would be a switch for nothing.
    self().find_deep("btn_mouse").set_active(!cs_main::mobile);
}

// The remainder wraps the last value round to 0: with a count of 3, a 2 becomes 3 % 3 = 0. The
// labels are refreshed here, before the caller applies the new value.
void cs_settings::step(int& setting, int count) {
    setting = (setting + 1) % count;
    f_update_sett();
}

void cs_settings::f_set_movement() {
    step(sett.scheme);
}

void cs_settings::f_set_ratio() {
    step(sett.aratio, 3);
    cs_main::camera_rig()->f_set_ratio();
}

void cs_settings::f_set_shadows() {
    step(sett.shadows);
    quality.shadows = sett.shadows != 0;
}

void cs_settings::f_set_music() {
    step(sett.music);
    const auto music = find_object("obj_audio").get<audio_source>();
    // Without an audio source the setting and its label have changed already, but bgm and playback
    // are left alone.
    if (!music) return;
    cs_main::bgm = sett.music;
    sett.music != 0 ? music->play() : music->stop();
}

void cs_settings::f_set_mouse() {
    step(sett.mouse);
}

void cs_settings::f_set_scroll() {
    step(sett.scroll, 3);
}

void cs_settings::f_set_sensitivity() {
    const bool at_top = sett.sensitivity >= most_sensitivity;
    // Climbs from 0.5 by quarters to 2, then starts again at 0.5. The cap makes an uneven value
    // such as 1.9 stop at 2 instead of passing it.
    sett.sensitivity = at_top ? least_sensitivity : std::min(sett.sensitivity + sensitivity_step, most_sensitivity);
    f_update_sett();
}

void cs_settings::f_set_aa() {
    // Doubling alone would never leave 0, so the maximum lifts it to 2: the values run 0, 2, 4, 8
    // and back to 0.
    sett.aa = sett.aa >= most_samples ? 0 : std::max(sett.aa * 2, 2);
    quality.anti_aliasing = sett.aa;
    f_update_sett();
}

void cs_settings::f_set_vsync() {
    step(sett.vsync);
    quality.vertical_sync = sett.vsync != 0;
}

void cs_settings::f_set_fps() {
    step(sett.fps);
    cs_hud::f_toggle_fps();
}

TALVIK_COMPONENT(cs_settings) {
    OPERATIONS(f_set_movement, f_set_ratio, f_set_shadows, f_set_music, f_set_mouse, f_set_scroll, f_set_sensitivity);
    OPERATIONS(f_set_aa, f_set_vsync, f_set_fps);
}

}  // namespace talvik
