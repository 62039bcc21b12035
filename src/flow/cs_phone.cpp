/*
 * Runs the upright phone as a menu and links it with the camera that it becomes when turned.
 * cs_main::gui_state holds the id of the page on show, and the activities below tie such ids to
 * what opens a page, closes it or leads back from it. f_phone_reset brings the home page back, and
 * on_frame eases the phone towards the angle that turn() sets. The free functions reach the
 * component through cs_hud::gui_phone.
 */
#include "flow/cs_phone.h"

#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "avatar/shortcuts.h"
#include "flow/cs_gui_btns.h"
#include "flow/cs_loader.h"
#include "flow/cs_save.h"
#include "hud/cs_hud.h"
#include "hud/cs_sfx.h"
#include "hud/pops.h"
#include "platform/scene/declare.h"
#include "platform/ui/ui.h"
#include "state/activity.h"
#include "state/cs_main.h"
#include "state/journey.h"

namespace talvik {
namespace {

const vec2 upright_position{474, -822};  // from the screen's top left corner
constexpr float turn_ease = 5;           // 1/s

void open_panel(std::string_view id) {
    cs_hud::gui_btns.get<cs_gui_btns>()->f_activate(id);
}

}  // namespace

void cs_phone::on_frame() {
    // Closes a share of the gap each frame: at 0.02 s that is 0.02 * 5 = a tenth, so a turn to 90
    // goes 0, 9, 17.1. Such steps keep getting smaller, hence the snap below.
    rot_current = lerp(rot_current, rot_target, frame_time * turn_ease);
    if (std::abs(rot_current - rot_target) < 0.05f) rot_current = rot_target;  // so that its text is sharp
    self().set_local_euler({0, 0, rot_current});
    if (in_camera_mode()) update_viewfinder();
}

// f_phone_reset changes the target angle but not the current one, so a phone last seen sideways
// would swing back into place. Zeroing the current angle too shows it upright at once.
void cs_phone::f_appear() {
    f_phone_reset();
    rot_current = 0;
    self().set_local_euler({});
}

void cs_phone::f_phone_reset() {
    cs_main::gui_state = "phone";
    turn(false);
    pbtns.find_deep("gui_pbtn_controls").set_active(!cs_main::mobile);
    cs_hud::f_weekday_update();
    cs_hud::gui_btns.set_active(false);
    f_pcamera_disable();
}

void cs_phone::turn(bool sideways) {
    const auto rect = sibling<ui_rect>();
    rect->anchor_min = rect->anchor_max = sideways ? vec2{0.5f} : vec2{0, 1};
    rect->position = sideways ? vec2{} : upright_position;
    rot_target = sideways ? 90 : 0;
    for (const object part : {phone_screen, gui_time, pbtns}) part.set_active(!sideways);
    phone_blur.set_active(sideways);
    cs_hud::f_gui_simple();
}

// Hides the children and leaves the phone itself active. turn(false), by way of f_phone_reset,
// shows the upright parts again.
void cs_phone::step_aside() const {
    for (const object part : self().children()) part.set_active(false);
}

void cs_phone::f_controls_btn() {
    open_panel("gui_controls");
}

void cs_phone::f_updates_btn() {
    open_panel("pc_screen");
}

void cs_phone::f_settings_btn() {
    open_panel("phone_settings");
}

void cs_phone::f_quit_btn() {
    cs_hud::ask("quitreq");
}

TALVIK_COMPONENT(cs_phone) {
    FIELDS(phone_screen, gui_time, pbtns, phone_blur, phone_rendertex, phone_overlay);
    FIELDS(pbtn_snap, pbtn_selfie, pbtn_zoom, pbtn_save, pbtn_delete);
    OPERATIONS(f_phone_btn, f_phone_reset, f_controls_btn, f_updates_btn, f_settings_btn, f_quit_btn, f_camera_btn,
               f_selfie);
    OPERATIONS(f_change_zoom, f_take_photo, f_save_photo, f_cam_resume);
}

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

void back_to_phone() {
    const auto rig = cs_main::camera_rig();
    // Two pages lead back through here: from the camera the zoom is undone, and from the settings
    // this is where the changes are written to disk.
    cs_phone::in_camera_mode() ? rig->f_zoom_disable() : cs_save::f_save_sett();
    cs_main::gui_state = "phone";
    show_in_hand(phone_item);
    phone()->f_phone_reset();
    rig->f_camera_lock(rig->cam3_rem ? camera_mode::room : camera_mode::close, rig->cam3_rem);
}

void close_phone_camera() {
    phone()->f_pcamera_disable();
    cs_main::camera_rig()->f_player_unhide();
}

void put_camera_away() {
    const auto rig = cs_main::camera_rig();
    cs_main::gui_state = "none";
    rig->f_player_unhide();
    // This sets gui_state to "phone" again, so f_close_all has to come after it.
    phone()->f_phone_reset();
    rig->cam3_rem ? rig->f_camera_lock(camera_mode::room, rig->cam3_rem) : rig->f_cam_restore();
    cs_hud::f_close_all();
}

}  // namespace

void cs_phone::f_phone_btn() {
    if (cs_main::gui_state == "message")
        cs_hud::f_close_all();  // the button stands beside a line or a talk: it ends them
    // Read afresh, since f_close_all may just have ended a talk. With another page open, the
    // button does nothing.
    if (cs_main::gui_state != "none") return;
    if (cs_main::vr == event_game::cafe_job) return cs_hud::ask("cafestopreq", "eventstopreq");
    if (!can_take_phone_out()) return;
    cs_hud::gui_phone_btn.add<cs_anim_jump>();
    open_phone();
}

void cs_phone::f_phone_fast() {
    // These conditions apply to both directions of the key. Past them, it opens the camera from
    // "none", puts it away from camera mode, and does nothing on other pages.
    if (cs_main::obj_player.parent() || !can_take_phone_out() || cs_main::vr != event_game::none) return;
    if (cs_main::gui_state == "none") {
        open_phone();
        phone()->f_camera_btn();
        phone()->camera_by_key = true;
        return;
    }
    if (!in_camera_mode()) return;
    put_camera_away();
}

void cs_phone::leave_camera() {
    // A camera opened from the menu gives way to the phone's home page; one taken out by the key
    // had no page before it.
    if (!phone()->camera_by_key) return back_to_phone();
    put_camera_away();
}

// The phone's own pages go back to its home page, and the home page closes it.
TALVIK_ACTIVITY(phone) {
    activity.screens = {"phone"};
    activity.open = cs_phone::f_phone_btn;
}

TALVIK_ACTIVITY(phone_settings) {
    activity.screens = {"phone_settings"};
    activity.back = back_to_phone;
}

TALVIK_ACTIVITY(phone_slots) {
    activity.screens = {"phone_save"};
    activity.back = [] { cs_hud::gui_btns.get<cs_gui_btns>()->f_save_load_cancel(); };
}

TALVIK_ACTIVITY(phone_pages) {
    activity.screens = {"pc_screen", "gui_controls"};
    // Unlike the settings page, these do not go back through back_to_phone, so leaving them does
    // not save the settings.
    activity.back = [] { phone()->f_phone_reset(); };
}

// Its quick key takes the phone out straight into the camera, and puts it away again.
TALVIK_ACTIVITY(phone_camera) {
    activity.screens = {"phone_zoom", "phone_selfie"};
    activity.open = cs_phone::f_phone_fast;
    activity.close = close_phone_camera;
    activity.back = back_to_phone;
    // Taken out by its key, Escape puts it away as the key does, rather than opening the menu under it.
    activity.escape = cs_phone::leave_camera;
}

namespace {

void quit_to_title() {
    frame_camera(camera_mode::follow);
    leave_for(level_name::title);
}

}  // namespace

TALVIK_ACTIVITY(leaving) {
    activity.open = cs_phone::f_quit_btn;
    // The key has to match the one that f_quit_btn asks with, since it ties the player's consent
    // to quit_to_title.
    activity.confirmations = {{"quitreq", quit_to_title}};
}

}  // namespace talvik
