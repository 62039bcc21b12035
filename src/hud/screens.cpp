/*
 * Brings the interface back to its plain state and opens or leaves a few screens from there.
 * f_restore_all does the clearing: previews, camera, hands and panels are put away, then the
 * toolbar and the top left return. It leaves gui_state alone, so a caller such as f_book_open sets
 * its own state and shows its own panel afterwards.
 */
#include "appearance/cs_clothes.h"
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "avatar/putting_down.h"
#include "avatar/shortcuts.h"
#include "companion/cs_chara.h"
#include "hud/cs_hud.h"
#include "hud/cs_sfx.h"
#include "hud/game_flow.h"
#include "hud/item_screen.h"
#include "hud/shortcuts.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "state/activity.h"
#include "state/cs_main.h"
#include "state/journey.h"
#include "world/cs_weather.h"

namespace talvik {
namespace {

// The cameras of rooms and rides stay.
void free_camera() {
    const auto rig = cs_main::camera_rig();
    if (!rig) return;
    const camera_mode mode = cs_camera::camera_lock;
    // The zoom state counts whatever the lock is, so zooming in a room also ends in the follow
    // camera. This reads gui_state, which must therefore still name the screen being left.
    if (mode == camera_mode::talk || cs_main::gui_state == "zoom") {
        rig->f_zoom_disable();
        phone_camera_off();
    } else if (is_any(mode, camera_mode::follow, camera_mode::room, camera_mode::water_slide, camera_mode::coaster)) {
        return;
    }
    rig->f_camera_lock(camera_mode::follow, {});
}

void restore_hold(object body) {
    if (const auto clothes = body.get<cs_clothes>(); clothes && body.active()) clothes->f_restore_hold();
}

// The player's hold comes back in the listed postures, the companion's only while she is free.
void free_hands() {
    using enum posture;
    if (is_any(cs_body::sit_state, free, seated, entering_seat, at_table, on_floor)) restore_hold(cs_main::obj_player);
    if (cs_main::companion_present() && cs_chara::sit_state == free) restore_hold(cs_main::obj_chara);
}

// The clock is set to morning at once; the departure follows a second later.
routine return_home() {
    cs_main::player.timecount = cs_main::morning;
    co_await seconds(1);
    journey::scene_flag = journey::slow_fade;
    leave_for(level_name::home);
}

}  // namespace

void cs_hud::f_restore_all() {
    put_preview_away();
    // Empties the shared handle before destroying its object, so that the handle is not left
    // pointing at it.
    std::exchange(cs_main::action_details, {}).destroy();
    free_camera();
    free_hands();
    hide_item_screen();
    for (const object panel :
         {gui_inv, gui_infobox, gui_phone, gui_mess, gui_skillreq, gui_req, gui_announce, gui_game_end, gui_map,
          gui_stats, gui_details, gui_btns, gui_book, gui_title, gui_tr, gui_money}) {
        panel.set_active(false);
    }
    // Panels that activities declare are not in the list above, so they are hidden through their
    // declarations, boxes and screens alike.
    hide_activity_panels(false);
    gui_tl.set_active(true);
    gui_toolbar.set_active(true);
    cs_main::vr == event_game::none ? f_vr_disable() : f_vr_activate();
    hold_update();
    if (const auto view = camera::main()) view->blur = view->grayscale = false;
}

// With boxes_only, panels outside the boxes layer stay as they are, so closing a confirmation does
// not take away the screen beneath it. A panel without a handle is skipped.
void cs_hud::hide_activity_panels(bool boxes_only) {
    for (const activity& each : activities()) {
        for (const activity::panel& panel : each.panels) {
            const bool box = panel.among == activity::panel::layer::boxes;
            if (panel.handle && (box || !boxes_only)) panel.handle->set_active(false);
        }
    }
}

void cs_hud::put_preview_away() {
    set_anchored_y(gui_inv, 0);
    overlay_camera().set_active(false);
}

void cs_hud::f_gui_simple() {
    gui_toolbar.set_active(false);
}

void cs_hud::f_money_activate() {
    gui_money.set_active(true);
}

void cs_hud::f_dots_clear() {
    for (const object dot : find_all_tagged("tag_dot")) dot.destroy();
}

void cs_hud::f_book_open(std::string_view id) {
    // Copied first, as the view could refer to text that the restoring changes.
    std::string book{id};
    cs_sfx::f_gui_sfx("sfx_paper");
    f_restore_all();
    // Comes after the restoring, which may itself lock the camera to follow.
    frame_camera(camera_mode::close, cs_main::obj_player);
    // Coming from the player's inventory, the camera takes its target height at once. The old
    // state is needed for this test, so the book's name is stored only afterwards.
    if (const auto rig = cs_main::camera_rig(); rig && cs_main::gui_state == "inv_player")
        rig->current_height = rig->target_height;
    cs_main::gui_state = std::move(book);
    gui_book.set_active(true);
}

void cs_hud::f_level_delay() {
    start_routine(gui_ref, return_home());
}

// Back to the map as `open_map` shows it, since closing has restored the toolbar and cleared the blur.
void cs_hud::f_rent_close() {
    f_gui_simple();
    cs_main::gui_state = "map";
    gui_map.set_active(true);
    gui_game_end.set_active(false);
    set_blur(true);
}

}  // namespace talvik
