#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "flow/cs_phone.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "hud/cs_sfx.h"
#include "hud/pops.h"
#include "state/activity.h"
#include "state/cs_main.h"
#include "state/shortcuts.h"

namespace talvik {
namespace {

constexpr std::string_view phone_item = "90001";

ref<cs_phone> phone() {
    return cs_hud::gui_phone.get<cs_phone>();
}

bool can_take_phone_out() {
    return is_any(cs_body::sit_state, posture::free, posture::seated, posture::on_floor);
}

void open_phone() {
    frame_camera(camera_mode::close, cs_main::obj_player);
    cs_main::gui_state = "phone";
    cs_hud::gui_phone.set_active(true);
    phone()->f_appear();
    show_in_hand(phone_item);
    cs_sfx::f_gui_sfx("sfx_beep");
}

// With nothing open the button opens the bag, or offers to leave where the bag is out of reach.
void open_bag() {
    using enum posture;
    const object vehicle = cs_main::obj_player.parent();
    if (is_any(cs_body::sit_state, riding, swimming, on_swim_ring)) return cs_phone::f_quit_btn();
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

void cs_hud::f_phone_btn() {
    if (cs_main::gui_state == "message") f_close_all();  // the button stands beside a line or a talk: it ends them
    if (cs_main::gui_state != "none") return;
    if (cs_main::vr == event_game::cafe_job) return ask("cafestopreq", "eventstopreq");
    if (!can_take_phone_out()) return;
    gui_phone_btn.add<cs_anim_jump>();
    open_phone();
}

void cs_hud::f_phone_fast() {
    if (cs_main::obj_player.parent() || !can_take_phone_out() || cs_main::vr != event_game::none) return;
    if (cs_main::gui_state == "none") {
        open_phone();
        return phone()->f_camera_btn();
    }
    if (!cs_phone::in_camera_mode()) return;
    const auto rig = cs_main::camera_rig();
    cs_main::gui_state = "none";
    rig->f_player_unhide();
    phone()->f_phone_reset();
    rig->cam3_rem ? rig->f_camera_lock(camera_mode::room, rig->cam3_rem) : rig->f_cam_restore();
    f_close_all();
}

}  // namespace talvik
