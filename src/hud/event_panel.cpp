#include "avatar/shortcuts.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui.h"
#include "state/activity.h"
#include "state/catalogues.h"
#include "state/cs_main.h"
#include "state/interface.h"

namespace talvik {
namespace {

constexpr std::string_view counter = "gui_hp/gui_img";
constexpr std::string_view left_side = "gui_tennis/gui_img";
constexpr std::string_view right_side = "gui_tennis/gui_img1";
constexpr float corner_inset = 40;  // canvas units between a score in the corner and the screen's right edge
constexpr float corner_lift = 32;   // canvas units that it rises there

void show_score(std::string_view plate_path, std::string_view name, std::string value) {
    const object plate = cs_hud::gui_vr.child(plate_path);
    set_text(plate.child("gui_name/gui_text"), literal_text(name));
    set_text(plate.child("gui_text"), std::move(value));
}

std::string tennis_score(float score, bool leads) {
    if (cs_main::vr != event_game::none) return fmt::format("{}/90", floor_to_int(score));
    return fmt::format("{}{}", cs_message::f_gui_string(leads ? "scorewin" : "scorelose"), floor_to_int(score));
}

routine f_blur_disable() {
    co_await seconds(0.5f);
    set_blur(false);
}

routine f_rd_end(int ride_score) {
    const object rider = cs_main::obj_player;
    co_await seconds(2);
    const bool still_playing = rider && !is_any(cs_main::gui_state, "disable", "title");
    if (!still_playing) co_return;
    ui().show(cs_main::f_intimacy_effect(static_cast<float>(ride_score)));
    cs_message::f_gui_message("nextride");
}

// The panel is wider than its plate, which stands in its middle. In the corner it rises, that the plate stays clear of
// the item screens, which reach higher at the sides than in the middle.
void place_score(bool in_corner) {
    const auto panel = cs_hud::gui_vr.get<ui_rect>();
    const auto plate = cs_hud::gui_vr.child(counter).get<ui_rect>();
    if (!panel || !plate) return;
    const bool was_in_corner = panel->anchor_min.x == 1;
    if (was_in_corner == in_corner) return;
    panel->set_anchor(in_corner ? "top_right" : "top");
    // Pinned by its right edge there, the panel lets its plate's margin reach past the screen.
    panel->position.x = in_corner ? (panel->size.x - plate->size.x) / 2 - corner_inset : 0;
    panel->position.y += in_corner ? corner_lift : -corner_lift;
}

}  // namespace

void cs_hud::f_vr_activate() {
    gui_vr.set_active(true);
    if (cs_main::vr == event_game::none) return;
    const activity* game = activity_of_event(cs_main::vr);
    const bool two_sides = game && game->score_display == activity::scores::two_sides;
    gui_vr.child("gui_tennis").set_active(two_sides);
    gui_vr.child("gui_hp").set_active(!two_sides);
    place_score(game && game->score_display == activity::scores::corner);
}

void cs_hud::f_vr_disable() {
    gui_vr.set_active(false);
}

void cs_hud::f_hp_update(int amount) {
    if (cs_main::player.hp > 0) {
        cs_main::player.hp = std::max(0, cs_main::player.hp + amount);
        f_hs_update(std::to_string(cs_main::player.hp), cs_message::f_gui_string("scorehp"));
    }
    if (amount < 0 && cs_main::player.hp > 0) set_blur(true);
    if (cs_main::player.hp == 0 && cs_main::vr == event_game::shooter) return f_close_all();
    start_routine(gui_ref, f_blur_disable());
}

void cs_hud::f_hs_update(std::string_view amount, std::string_view name) {
    show_score(counter, name, std::string{amount});
}

void cs_hud::f_arubaito1_update(int amount) {
    f_hs_update(money_text(amount), cs_message::f_gui_string("cafepay"));
}

void cs_hud::f_tennis_update(float player_score, float partner_score) {
    const bool player_leads = player_score > partner_score;
    show_score(left_side, cs_main::player.pname, tennis_score(player_score, player_leads));
    show_score(right_side, cs_main::partner().name, tennis_score(partner_score, !player_leads));
}

void cs_hud::f_baseball_update(int hits, int misses) {
    show_score(left_side, cs_message::f_gui_string("scorehits"), std::to_string(hits));
    show_score(right_side, cs_message::f_gui_string("scorestrikes"), std::to_string(misses));
}

// The purse's chip tells the gun's charge while it is in hand; a coin beside it would read as money.
void cs_hud::f_wgun_update(int charge) {
    set_sprite(gui_money.child("badge"), "ui/badges/drink");
    set_text(gui_money.child("gui_text"),
             replace_all(cs_message::f_gui_string("wguncharge"), "[[]]", std::to_string(charge)));
}

void cs_hud::f_ride_end(int ride_score) {
    start_routine(gui_ref, f_rd_end(ride_score));
}

namespace {

// Ends the running event game as its own activity says.
void close_event_game() {
    const activity* game = activity_of_event(std::exchange(cs_main::vr, event_game::none));
    cs_hud::f_vr_disable();
    if (game && game->close) game->close();
    // Outside an event game this state is a guard's chase, which ends as its arrest does.
    const activity* chase = game ? nullptr : activity_of_screen("arrest");
    if (chase && chase->close) chase->close();
}

}  // namespace

// While an event game runs, the player moves and uses points in it.
TALVIK_ACTIVITY(event_games) {
    activity.screens = {"nogui"};
    activity.owns_input = false;
    activity.close = close_event_game;
}

}  // namespace talvik
