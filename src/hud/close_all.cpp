// How each value of `gui_state` ends. By the time one of these runs the panels are hidden and the state is "none".
#include "activities/cs_gui_inv.h"
#include "appearance/cs_clothes.h"
#include "appearance/cs_customize.h"
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "companion/cs_behavior.h"
#include "companion/cs_chara.h"
#include "flow/cs_gui_title.h"
#include "flow/cs_loader.h"
#include "flow/cs_phone.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "hud/cs_sfx.h"
#include "minigames/cs_gui_kiss.h"
#include "state/cs_main.h"
#include "state/cs_ref.h"
#include "state/shortcuts.h"
#include "world/cs_door.h"
#include "world/cs_npc.h"

namespace talvik {
namespace {

// Walking out on her costs a little.
void break_off(std::string_view complaint) {
    cs_message::f_gui_message(complaint);
    cs_main::f_intimacy_effect(-1);
}

// Backing out is a refusal. A date spot left behind would draw to itself whatever is put down near it.
void close_request() {
    cs_gui_kiss::pocky_kind.clear();
    cs_main::date_spot = {};
}

void close_ending() {
    cs_main::player.daycount = 0;
    leave_for(level_name::title);
}

void close_title_panel() {
    cs_main::gui_state = "disable";
    cs_hud::show_title()->f_title_menu();
}

void close_achievements() {
    cs_main::gui_state = "disable";
    cs_hud::show_title()->f_achievements_close();
}

void close_ride_buttons() {
    if (cs_body::sit_state == posture::riding) cs_main::body()->f_sit();
}

void undo_salon(object customer) {
    if (const auto look = customer.get<cs_customize>()) look->f_body_rebuild();
    if (const auto clothes = customer.get<cs_clothes>()) clothes->f_clothes_update();
    reset_camera_height();
}

void close_own_salon() {
    undo_salon(cs_main::obj_player);
}

void close_her_salon() {
    undo_salon(cs_main::companion_present() ? cs_main::obj_chara : object{});
    if (is_any(cs_chara::behavior, "wait", "walktospot")) cs_chara::behavior = "follow";
}

void close_phone_camera() {
    cs_hud::gui_phone.get<cs_phone>()->f_pcamera_disable();
    cs_main::camera_rig()->f_player_unhide();
}

void close_held_book() {
    if (cs_main::held() && cs_gui_inv::f_find_empty(cs_main::held()) >= 0) put_in_hand({});
}

void close_piano() {
    cs_hud::f_dots_clear();
    break_off("scorebreak");
    cs_main::f_skill_effect("arts", -1);
    cs_sfx::f_resume_bgm();
}

void close_pillow_stats() {
    cs_main::camera_rig()->f_player_unhide();
    cs_main::f_pillow_multiple();
}

void close_kiss() {
    // Its dots can be found only while they show.
    cs_hud::gui_kiss.set_active(true);
    cs_hud::gui_kiss.get<cs_gui_kiss>()->f_kiss_clear();
    cs_hud::gui_kiss.set_active(false);
    if (cs_gui_kiss::kiss_mode != cs_gui_kiss::mode::practice) break_off("kissbreak");
}

void close_date() {
    cs_message::box()->f_date_clear();
    break_off("datebreak");
}

void close_event_game() {
    const event_game game = std::exchange(cs_main::vr, event_game::none);
    cs_hud::f_vr_disable();
    if (is_any(game, event_game::tennis, event_game::baseball)) break_off("scorebreak");
}

void close_meal() {
    const bool shared = cs_main::companion_present() && cs_chara::behavior == "eat";
    cs_main::f_dinner_end();
    if (shared) break_off("dinnerbreak");
}

void close_wardrobe() {
    if (!cs_main::interact_spot) return;
    hand_gesture();
    const auto door = cs_main::interact_spot.parent().get<cs_door>();
    if (!door || !is_any(door->door_state, cs_door::state::opening, cs_door::state::open)) return;
    door->door_state = cs_door::state::closing;
    cs_sfx::f_gui_sfx("sfx_door");
}

// She goes back to her day, unless she has just agreed to come along.
void close_acquaintance() {
    const object her = owner_of(std::exchange(cs_main::interact_spot, {}));
    const auto npc = her.get<cs_npc>();
    if (!npc) return;
    if (cs_main::has_companion() && cs_ref::record_of(her) == &cs_main::partner()) return npc->f_npc_chara();
    start_routine(cs_hud::gui_ref, npc->f_npc_restore());
}

void close_survey() {
    if (!cs_main::bench_spot.child("obj_book")) return;
    cs_main::bench_spot.child("obj_book").set_active(true);
    cs_main::bench_spot.child("obj_ico").set_active(true);
}

// With a full bag the item waits in the cell.
void close_sale() {
    item_value& unsold = cs_main::sell_array[0];
    if (!unsold) return;
    cs_main::interact_spot = {};
    cs_gui_inv::f_find_empty(unsold) >= 0 ? unsold.clear() : cs_message::f_gui_message("invfull");
}

void close_house() {
    cs_main::interact_spot = {};
    const auto routine_at_home = cs_main::obj_chara.get<cs_behavior>();
    if (cs_main::has_companion() && routine_at_home) routine_at_home->f_check_apartment();
}

struct closer {
    std::string_view state;
    void (*close)();
};

constexpr closer closers[] = {
    {"request", close_request},
    {"final", begin_last_day},
    {"exit", close_ending},
    {"rent", cs_hud::f_rent_close},
    {"settings", close_title_panel},
    {"load", close_title_panel},
    {"achievements", close_achievements},
    {"gui_btns", close_ride_buttons},
    {"hair_player", close_own_salon},
    {"hair_chara", close_her_salon},
    {"phone_zoom", close_phone_camera},
    {"phone_selfie", close_phone_camera},
    {"book_recipes", close_held_book},
    {"book_ema", close_held_book},
    {"book_kanji", close_held_book},
    {"book_kanji1", close_held_book},
    {"book_test", cs_hud::f_triggers_activate},
    {"book_test1", cs_hud::f_triggers_activate},
    {"book_survey", close_survey},
    {"piano", close_piano},
    {"pianotest", cs_sfx::f_resume_bgm},
    {"stats_pillow", close_pillow_stats},
    {"stats_player", reset_camera_height},
    {"kiss", close_kiss},
    {"date", close_date},
    {"nogui", close_event_game},
    {"eat", close_meal},
    {"wardrobe", close_wardrobe},
    {"npcgirl", close_acquaintance},
    {"dateinvite", close_acquaintance},
    {"sell", close_sale},
    {"house", close_house},
};

}  // namespace

void cs_hud::f_close_all() {
    f_restore_all();
    cs_sfx::f_bgm_stop();
    if (cs_chara::behavior == "ufo") cs_chara::behavior = "follow";
    const closer* found = std::ranges::find(closers, std::exchange(cs_main::gui_state, "none"), &closer::state);
    if (found != std::end(closers)) found->close();
}

}  // namespace talvik
