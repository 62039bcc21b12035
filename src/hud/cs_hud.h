#pragma once

#include <chrono>
#include <string_view>

#include "platform/scene/component.h"
#include "state/cs_main.h"

namespace talvik {

// The interface: one instance on its root for the whole run. It binds the panels, runs the frame's keys and buttons,
// opens and closes screens through `cs_main::gui_state`, asks for confirmations and dispatches the use button. The
// game below it speaks to it through `game_interface`. Each group below names the file that holds it.
class cs_hud : public component {
public:
    // ---- Panels, bound at start-up

    static inline object gui_ref;  // the interface's root; empty until start-up has run
    static inline object gui_action, gui_announce, gui_book, gui_btns, gui_crosshair, gui_details, gui_drop_btn,
        gui_fps, gui_game_end, gui_infobox, gui_inv, gui_map, gui_mess, gui_money, gui_phone, gui_phone_btn, gui_req,
        gui_sell, gui_sit_btn, gui_skillreq, gui_stats, gui_title, gui_tl, gui_toolbar, gui_tr, gui_vr, touch_controls;

    // ---- Start-up, frame loop and toolbar: hud/start_up.cpp, hud/frame.cpp, hud/keys.cpp

    void on_enable() override;
    void on_frame() override;
    void f_initialize();
    static void f_find_player();
    static void f_toggle_fps();
    static void f_toggle_run();
    static void f_toggle_zoom();
    static void f_sit_btn();

    // ---- Opening and closing screens: hud/screens.cpp, hud/close_all.cpp, hud/back.cpp

    // Hides every panel and frees the camera and the hands. Leaves `gui_state` as it is.
    static void f_restore_all();
    // Those of the activities that stand among the boxes, or all of them.
    static void hide_activity_panels(bool boxes_only);
    // Also ends whatever `gui_state` names, as its activity declares.
    static void f_close_all();
    // The back action.
    static void f_inv_btn();
    // Hides the toolbar.
    static void f_gui_simple();
    static void f_money_activate();
    static void f_dots_clear();
    static void f_book_open(std::string_view id);
    static void f_level_delay();
    static void f_rent_close();

    // ---- Confirmations: hud/requests.cpp

    // Opens a confirmation whose OK acts on `action`. Its question is the system text of `action` unless given.
    static void ask(std::string_view action, std::string_view question = {});
    static void f_req_confirm();
    static void f_req_close();
    static void f_day_req();
    static void f_req_table();
    // Pays for the event at `date_spot`, and switches that point off while it runs.
    static void f_date_prepare();

    // ---- The use button and seat menus: hud/actions.cpp, hud/seat_menus.cpp

    static void f_action_btn();
    static object f_triggers_check();
    static void f_triggers_e();
    // At a table whose menu is shown, with somebody before her: E takes the menu, the heart button the talk.
    static bool seat_menu_takes_e();
    static void f_triggers_activate();
    static void f_triggers_reset();
    static void f_hairstyle_player();

    // ---- Talking, kissing and inviting: hud/talk.cpp, hud/kiss_chooser.cpp, hud/room.cpp

    enum class talk_with { companion, acquaintance };
    static void f_chara_action();
    static void f_gui_tr(talk_with whom);
    static void f_tr_disable();
    static void f_cinv_btn();
    static void f_gui_invite();
    // Both are true when there is NO room: ahead, or for the pose "kiss" or "selfie".
    static bool f_player_space_forward();
    static bool f_player_space(std::string_view mode);

    // ---- The hand, the money and the sell screen: hud/holding.cpp

    // Brings the hand's buttons, the money or the tool's charge, and an open panel of needs up to date.
    static void f_records_shown();
    static void f_money_show();
    // Only when the money has changed since the label last showed it.
    static void refresh_money();
    static void refresh_crosshair();
    static void f_drop_btn();
    // Puts the float or the pillow in the hand down before the player, or says why not.
    static void f_put_down();
    // Takes the item that the details view shows.
    static void f_obtain_final();
    static void f_sell_price_show();
    static void f_rent_pay();

    // ---- The stats panels: hud/stats.cpp

    static void f_pstats_btn();
    static void f_stats_btn();
    // The camera has found room for the view of that screen.
    static void f_screen_framed(std::string_view id);
    static void f_stats_success(std::string_view id);
    static void f_inv_success(std::string_view id);
    static void f_player_stats();
    static void f_chara_stats();

    // ---- The clock and the reading order: hud/clock.cpp, hud/reading_order.cpp

    static routine f_time_update();
    // The hour as the phone shows it: "9 : 05".
    static std::string time_text(float hour);
    // Shows the day's name on the phone, and returns it.
    static std::string f_weekday_update();
    static void f_text_align();

    // ---- Scores of event games: hud/event_panel.cpp

    static void f_vr_activate();
    static void f_vr_disable();
    static void f_hp_update(int amount);
    static void f_hs_update(std::string_view amount, std::string_view name);
    // The cafe job's pay so far.
    static void f_arubaito1_update(int amount);
    static void f_tennis_update(float player_score, float partner_score);
    static void f_baseball_update(int hits, int misses);
    static void f_wgun_update(int charge);
    static void f_ride_end(int ride_score);

private:
    static void put_preview_away();
    routine f_fps_update();
    void sample_frame_rate();
    void refresh_sit_button();

    int check_bench_counter = 120;  // frames until the next search for a seat
    vec3 last_feet{};               // the player's feet a frame ago
    vec3 searched_at{};             // and where the last search for a seat stood
    int update_spr_counter = 0;     // frames since the buttons were refreshed
    int64_t pictures_before = 0;    // this sample of the frame rate
    std::chrono::steady_clock::time_point sample_began;
    float frame_rate = 0;
};

// Walking out on her costs a little, and she says so.
void break_off(std::string_view complaint);

}  // namespace talvik
