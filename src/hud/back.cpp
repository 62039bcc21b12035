#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "avatar/shortcuts.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "hud/cs_sfx.h"
#include "state/activity.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

// With nothing open the button opens the bag, or offers to leave where the bag is out of reach.
void open_bag() {
    using enum posture;
    const object vehicle = cs_main::obj_player.parent();
    if (is_any(cs_body::sit_state, riding, swimming, on_swim_ring)) {
        open_activity("leaving");
        return;
    }
    if (vehicle.child("trigger_fw")) return cs_hud::ask("fwstopreq", "eventstopreq");
    if (vehicle || !is_any(cs_body::sit_state, free, seated, at_table, on_floor)) {
        return cs_message::f_gui_message("notnow");
    }
    frame_camera(camera_mode::item_screen, cs_main::obj_player);
}

// The screen below it stays open.
void close_preview() {
    cs_hud::f_money_activate();
    cs_hud::gui_details.set_active(false);
    std::exchange(cs_main::action_details, {}).destroy();
    set_blur(false);
}

}  // namespace

void cs_hud::f_inv_btn() {
    if (cs_main::gui_state == "disable") return;
    put_preview_away();
    if (cs_main::gui_state == "none") return open_bag();
    const activity* open = activity_of_screen(cs_main::gui_state);
    if (cs_main::action_details && !(open && open->back_keeps_preview)) return close_preview();
    if (open && open->back) return open->back();
    f_close_all();
}

}  // namespace talvik
