#include "activities/cs_inv_cell.h"
#include "appearance/cs_gui_create.h"
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "avatar/shortcuts.h"
#include "companion/cs_chara.h"
#include "flow/cs_gui_btns.h"
#include "flow/cs_gui_title.h"
#include "flow/cs_loader.h"
#include "flow/cs_save.h"
#include "flow/day_rules.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "hud/cs_sfx.h"
#include "platform/input/input.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/declare.h"
#include "platform/scene/loop.h"
#include "platform/ui/ui.h"
#include "state/activity.h"
#include "state/cs_main.h"
#include "state/journey.h"
#include "world/cs_weather.h"

namespace talvik {
namespace {

constexpr float marker_ease = 8;  // 1/s

void fill_ending(object card, int slot) {
    if (!card) return;
    const std::string partner =
        slot == girl_slot::pillow ? to_lower(cs_message::f_gui_string("dakimakura")) : cs_main::girls[slot].name;
    set_text(card.child("gui_legend/gui_text"), cs_message::f_gui_string("getending", partner));
    const item_value& keepsake = cs_main::sett.achievements[slot];
    card.child("gui_unknown").set_active(keepsake.empty());
    const auto cell = card.child("pf_inv_cell").get<cs_inv_cell>();
    cell->cell_value = keepsake;
    cell->f_set_sprite(keepsake);
}

}  // namespace

void cs_gui_title::on_frame() {
    if (input::key_pressed("escape") && cs_main::gui_state == "disable") press_back_shown();
    // A click on a turn button turns her by a step that shows; held, it turns her on.
    constexpr float least_turn = 30;  // degrees
    if (!input::button_held(0) && turned >= least_turn) btn_hold = 0;
    turn_figures();
    if (input::key_pressed("return")) focus_name_input();
    const vec2 marker = anchored_position(gui_select);
    set_anchored_position(gui_select, {lerp(marker.x, select_x_target, frame_time * marker_ease), marker.y});
}

// The steps of a new game are no screens of their own, so the back key presses the back button that is shown.
void cs_gui_title::press_back_shown() const {
    for (const object step : self().children_view()) {
        const object back = step.find_deep("btn_back");
        const auto button = back.get<ui_button>();
        if (back.active() && button) return button->on_click();
    }
}

void cs_gui_title::f_initialize() {
    if (obj_base && obj_base1) return;
    obj_base = find_object("obj_base");
    obj_base1 = find_object("obj_base1");
    obj_player = obj_base.child("obj_player");
    npc_girl = obj_base1.child("npc_girl");
    npc_girl.set_active(false);
    obj_base1.child("npc_pillow").set_active(false);
}

void cs_gui_title::show_only(std::initializer_list<object> screens) const {
    for (const object screen : self().children()) screen.set_active(contains(screens, screen));
}

void cs_gui_title::show_empty_stand() const {
    obj_player.set_active(false);
    const auto rig = cs_main::camera_rig();
    if (!rig) return;
    rig->camera_x_current = obj_base.euler().y;
    rig->f_camera_lock(camera_mode::title, obj_base);
}

void cs_gui_title::f_title_menu() {
    // The menu is the title's own screen; the steps of a new game that it leads to are "disable".
    cs_main::gui_state = "title";
    cs_loader::f_newgame_reset();
    // An ending's poses outlast a level change.
    cs_body::sit_state = cs_chara::sit_state = posture::free;
    if (const auto selectors = sibling<cs_gui_create>()) selectors->f_array_reset();
    for (const auto& name : self().get_all_in_children<ui_input_field>()) name->set_text("");
    f_initialize();
    show_only({gui_main_menu, gui_sett_btn});
    show_empty_stand();
    cs_save::f_say_settings_set_aside();
}

void cs_gui_title::f_title_hide() {
    show_only({});
}

void cs_gui_title::f_continue_btn(int slot) {
    cs_sfx::f_gui_sfx("sfx_click");
    if (cs_save::f_load_game(slot)) return continue_loaded();
    // A slot damaged after it was written still has the version that it replaced.
    if (cs_save::refusal == "badsave" && cs_save::f_has_previous(slot)) {
        slot_offered = slot;
        return cs_hud::ask("loadprevious");
    }
    cs_message::f_gui_req(cs_save::refusal, cs_message::request::notice);
}

void cs_gui_title::f_continue_previous() {
    if (!cs_save::f_load_previous(slot_offered)) {
        return cs_message::f_gui_req(cs_save::refusal, cs_message::request::notice);
    }
    continue_loaded();
}

void cs_gui_title::continue_loaded() {
    leave_for(level_continued_in(cs_main::player));
}

void cs_gui_title::f_credits_btn() {
    cs_sfx::f_gui_sfx("sfx_click");
    show_only({gui_credits});
    // A screen of its own, so that the back key closes it as its close button does.
    cs_main::gui_state = "credits";
}

void cs_gui_title::f_quit_btn() {
    request_quit();
}

void cs_gui_title::f_achievements() {
    show_only({gui_achievements, gui_close});
    cs_main::gui_state = "achievements";
    for (int slot = 0; slot < girl_slot::count; ++slot) {
        fill_ending(gui_achievements.find_deep(fmt::format("gui_cell_big{}", slot)), slot);
    }
}

void cs_gui_title::f_achievements_close() {
    // Closing all screens has already taken the viewed keepsake away, so the hidden gallery is the sign of it.
    if (!cs_camera::action_details && gui_achievements.active_self()) return f_title_menu();
    cs_hud::gui_details.set_active(false);
    std::exchange(cs_camera::action_details, {}).destroy();
    set_blur(false);
    show_empty_stand();
    f_achievements();
}

TALVIK_ACTIVITY(loading_a_previous_save) {
    activity.confirmations = {{"loadprevious", cs_gui_title::f_continue_previous}};
}

TALVIK_COMPONENT(cs_gui_title) {
    FIELDS(gui_main_menu, gui_sett_btn, gui_credits, gui_achievements, gui_close, gui_pre, gui_select, gui_disclaimer);
    FIELDS(gui_create, gui_create_chara, gui_create_menu);
    OPERATIONS(f_title_menu, f_continue_btn, f_credits_btn, f_quit_btn, f_achievements, f_title_pre, f_mode);
    OPERATIONS(f_title_disclaimer, f_title_create, f_title_chara, f_title_final, f_camera_rotate);
}

ref<cs_gui_title> cs_gui_title::show_title() {
    cs_hud::gui_tl.set_active(false);
    cs_hud::gui_toolbar.set_active(false);
    cs_hud::gui_title.set_active(true);
    return cs_hud::gui_title.get<cs_gui_title>();
}

void cs_gui_title::f_title_enable() {
    if (cs_weather::weather != cs_weather::state::clear) {
        if (const auto rain = find_component<cs_weather>()) rain->f_weather_reset();
    }
    for (const object figure : {cs_main::obj_player, cs_main::obj_chara}) {
        if (const auto mass = figure.get<rigid_body>()) mass->reset_inertia();
        figure.set_active(false);
    }
    cs_hud::f_restore_all();
    if (const auto title = show_title()) title->f_title_menu();
}

namespace {

void close_title_panel() {
    cs_main::gui_state = "disable";
    cs_gui_title::show_title()->f_title_menu();
}

void close_achievements() {
    cs_main::gui_state = "disable";
    cs_gui_title::show_title()->f_achievements_close();
}

}  // namespace

TALVIK_ACTIVITY(title_settings) {
    activity.screens = {"settings"};
    activity.close = close_title_panel;
}

// The slots go back to the title, as they have no close button of their own.
TALVIK_ACTIVITY(title_slots) {
    activity.screens = {"load"};
    activity.close = close_title_panel;
    activity.back = [] { cs_hud::gui_btns.get<cs_gui_btns>()->f_save_load_cancel(); };
}

TALVIK_ACTIVITY(credits) {
    activity.screens = {"credits"};
    activity.close = close_title_panel;
}

TALVIK_ACTIVITY(achievements) {
    activity.screens = {"achievements"};
    activity.close = close_achievements;
    activity.back_keeps_preview = true;
}

TALVIK_ACTIVITY(title) {
    activity.screens = {"title"};
}

}  // namespace talvik
