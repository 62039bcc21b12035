#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "avatar/putting_down.h"
#include "avatar/shortcuts.h"
#include "companion/cs_behavior.h"
#include "companion/cs_chara.h"
#include "flow/cs_gui_title.h"
#include "flow/cs_loader.h"
#include "hud/actions.h"
#include "hud/cs_hud.h"
#include "hud/cs_sfx.h"
#include "platform/render/renderer.h"
#include "platform/render/sky.h"
#include "platform/scene/declare.h"
#include "platform/scene/spawn.h"
#include "platform/ui/ui.h"
#include "state/activity.h"
#include "state/cs_main.h"
#include "state/needs.h"
#include "world/cs_weather.h"

namespace talvik {
namespace {

constexpr float overlay_fade = 0.1f;  // a frame
constexpr float white_fade = 0.01f;   // a frame
const vec3 camera_parking{0, 50, 0};  // above every roof, until the new player is found

void set_sky_for_level(sky& dome) {
    if (current_level() == level_name::title) {
        dome.brightness = 1;
        dome.contrast = 3;
        dome.cloud_coverage = 0;
    } else if (dome.cloud_coverage == 0) {  // else the weather has the sky
        dome.brightness = dome.contrast = 1.5f;
        dome.cloud_coverage = 0.3f;
    }
}

void set_air_for_level() {
    const bool on_train = current_level() == level_name::train;
    const bool wet = is_any(cs_weather::weather, cs_weather::state::rain_building, cs_weather::state::raining);
    cs_weather::f_set_wind(on_train ? 0 : 1);
    fog = on_train ? fog_settings{true, 200, 400} : fog_settings{true, wet ? 0.0f : 500.0f, 900};
}

// An ending has already posed them.
void free_the_bodies() {
    if (cs_body::sit_state != posture::at_bonfire) cs_body::sit_state = posture::free;
    if (!is_any(cs_chara::sit_state, posture::scripted, posture::at_bonfire)) cs_chara::sit_state = posture::free;
    cs_chara::behavior = companion_behavior::follow;
    const auto routine = cs_main::obj_chara.get<cs_behavior>();
    if (routine && cs_main::has_companion()) routine->f_check_apartment();
}

void hide_title_figures() {
    for (const char* figure : {"obj_base/obj_player", "obj_base1/npc_girl", "obj_base1/npc_pillow"}) {
        find_object(figure).set_active(false);
    }
}

}  // namespace

void cs_loader::on_create() {
    load_kind = load::level;
    flag_title = title_wanted;
    gui_daycount.set_active(false);
    show_overlay(gui_loading_alpha);
    for (const object kept : {self(), gui_main, sky_dome, camera_main}) kept.keep_across_levels();
    player_loaded = static_cast<bool>(find_object("obj_player"));
    if (!player_loaded) return load_level(level_name::title);
    if (const auto rig = camera_main.get<cs_camera>()) rig->f_cam_start();
}

void cs_loader::on_frame() {
    if (gui_white_alpha < 1) set_opacity(gui_white, gui_white_alpha += white_fade);
    if (load_kind == load::day) serve_night();
    if (load_kind != load::level || level_pending()) return;
    level_to_load.empty() ? fade_out() : fade_in_and_load();
}

void cs_loader::fade_in_and_load() {
    flag_title = title_wanted;
    const bool has_ending = is_any(level_to_load, level_name::college, level_name::shrine, level_name::title);
    if (is_last_story_day() && !has_ending) level_to_load = level_name::shrine;
    // Its model is decoded and its meshes cut on other threads while the overlay fades in, rather than in its first
    // picture. Only from the title, whose own are few: from a town both levels would be held at once.
    const bool leaving_title = current_level() == level_name::title && level_to_load != level_name::title;
    if (leaving_title && !std::exchange(prepared_ahead, true)) {
        prepare_level_ahead(level_to_load);
    }
    if (gui_loading_alpha >= 1) return load_now();
    // The slow fade takes one second, so it skips the idle overlay's invisible half, and so does leaving the title,
    // where the player has just clicked and would otherwise see nothing answer for a sixth of a second. Elsewhere the
    // quick fade keeps that pause.
    const bool skips_invisible_half = scene_flag == slow_fade || leaving_title;
    const float from = skips_invisible_half ? std::max(gui_loading_alpha, 0.0f) : gui_loading_alpha;
    gui_loading_alpha = from + (scene_flag == slow_fade ? frame_time : overlay_fade);
    show_overlay(gui_loading_alpha);
}

void cs_loader::load_now() {
    set_sky_hour(day_hour);
    find_object("obj_player").destroy();
    cs_main::obj_player = {};
    scene_flag = quick_fade;
    set_blur(false);
    cs_hud::f_close_all();
    cs_main::gui_state = "disable";
    load_level(std::exchange(level_to_load, ""));
    player_loaded = prepared_ahead = false;
    if (stays_in_hand(cs_main::held())) cs_main::held().clear();
    camera_main.set_parent({});  // a ride may have had it, and would take it along
    camera_main.set_position(camera_parking);
}

void cs_loader::fade_out() {
    if (!player_loaded) {
        if (!find_object("obj_player")) return;
        player_loaded = true;
        cs_main::gui_state = "none";
        if (const auto rig = camera_main.get<cs_camera>()) rig->f_cam_start();
        cs_hud::f_find_player();
        // The title's menu shows empty stands, and figures drawn behind the loading picture would only make a first
        // launch wait a second for their shaders.
        if (current_level() == level_name::title) hide_title_figures();
        return f_check_game_end();
    }
    if (gui_loading_alpha <= 0) {
        load_kind = load::idle;
        gui_loading_alpha = idle_alpha;
        gui_loading.set_active(false);
        return f_level_update();
    }
    if (current_level() == level_name::title && flag_title == title_wanted) return f_show_title();
    show_overlay(gui_loading_alpha -= overlay_fade);
}

void cs_loader::show_overlay(float alpha) const {
    gui_loading.set_active(true);
    if (const auto group = gui_loading.get<ui_group>()) group->opacity = alpha;
}

void cs_loader::f_show_title() {
    if (std::exchange(flag_title, title_shown) == title_wanted && find_object("obj_base"))
        cs_gui_title::f_title_enable();
}

void cs_loader::f_level_update() {
    day_loaded = night_stage::none;
    // The title's menu came up while the loading picture faded, and stays; without it nothing takes input there.
    if (current_level() == level_name::title && cs_main::gui_state == "none") cs_main::gui_state = "disable";
    if (const auto dome = sky_dome.get<sky>()) set_sky_for_level(*dome);
    set_air_for_level();
    hold_update();
    free_the_bodies();
    cs_main::chase_agent = {};  // leaving the level was the way out of a chase
    hide_spent_finds();
    reset_camera_height();
    cs_sfx::f_resume_bgm();
}

void cs_loader::f_fade_white() {
    gui_white.set_active(true);
    set_opacity(gui_white, gui_white_alpha = 0);
}

void cs_loader::set_sky_hour(float hour) const {
    if (const auto dome = sky_dome.get<sky>()) dome->hour = hour;
}

ref<cs_weather> cs_loader::weather() const {
    return sky_dome.child("Rain").get<cs_weather>();
}

TALVIK_COMPONENT(cs_loader) {
    FIELDS(gui_main, sky_dome, camera_main, gui_daycount, gui_loading, gui_white);
    OPERATIONS(f_game_over, f_fade_white);
    SHARED(load_kind, level_to_load, scene_flag, flag_title, rain_today);
}

// While a level loads or the night passes, nothing takes input.
TALVIK_ACTIVITY(loading) {
    activity.screens = {"disable"};
}

}  // namespace talvik
