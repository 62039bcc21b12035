/*
 * Runs the phone's camera screen, from opening the viewfinder to storing a picture in the
 * inventory. The held shot in save_photo decides what can happen: while it is empty the view is
 * live and the shutter works, and while it holds a picture the screen stays frozen until that is
 * saved or dropped. The interface state tells the plain view from the selfie view. Pictures come
 * from a second camera lined up with the main one, so cropping a shot does not disturb the
 * player's own view.
 */
#include "activities/cs_gui_inv.h"
#include "avatar/cs_camera.h"
#include "companion/cs_chara.h"
#include "flow/cs_phone.h"
#include "flow/cs_save.h"
#include "flow/pictures.h"
#include "hud/cs_alerter.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "hud/cs_sfx.h"
#include "hud/game_flow.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/ui/ui.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

const ivec2 photo_size{1280, 720};
const ivec2 preview_size{640, 320};
constexpr std::string_view photo_item = "90900";
constexpr float shutter_lock = 0.5f;      // s
constexpr float viewfinder_crop = 1.25f;  // the screen's field of view over the viewfinder's
constexpr float flash_opacity = 0.8f;
constexpr float flash_fade = 0.05f;  // a frame
constexpr float selfie_off_opacity = 0.3f;

constexpr cs_save::write_messages photo_failed{"photofailed", "photofailed_full", "photofailed_folder"};

}  // namespace

bool cs_phone::in_camera_mode() {
    return is_any(cs_main::gui_state, "phone_zoom", "phone_selfie");
}

void cs_phone::f_camera_btn() {
    // Coming from the phone's own screen clears the flag; entry from any other state leaves it as
    // it was.
    if (cs_main::gui_state == "phone") camera_by_key = false;
    cs_main::gui_state = "phone_zoom";
    turn(true);
    show_shot({});
    set_opacity(phone_overlay, 0);
    set_opacity(pbtn_selfie, selfie_off_opacity);
    f_phone_cooldown();
    if (const auto lens = camera::main()) lens->field_of_view = wide_view;
    cs_main::camera_rig()->f_phone_zoom("photo");
    if (cs_chara::behavior == companion_behavior::ufo) cs_chara::behavior = companion_behavior::follow;
}

// However the camera is left, its zoom must not stay on the game's view.
namespace {

// The interface puts the camera away whenever it hides every screen.
const bool camera_provided = (game_flow.phone_camera_off =
                                  [] {
                                      if (const auto phone = cs_hud::gui_phone.get<cs_phone>()) phone->f_pcamera_disable();
                                  },
                              true);

}  // namespace

void cs_phone::f_pcamera_disable() {
    show_shot({});
    if (const auto lens = camera::main()) lens->field_of_view = cs_camera::usual_field_of_view;
}

void cs_phone::f_selfie() {
    // Pressed during a selfie, the button thus goes back to the plain view; pressed outside the
    // camera, it opens the camera first.
    if (cs_main::gui_state != "phone_zoom") return f_camera_btn();
    if (cs_hud::f_player_space_forward()) return cs_message::f_gui_message("poslock");
    set_opacity(pbtn_selfie, 1);
    cs_main::gui_state = "phone_selfie";
    cs_main::camera_rig()->f_phone_zoom("selfie");
}

void cs_phone::f_change_zoom() {
    float& view = camera::main()->field_of_view;
    // Anything below the midpoint counts as zoomed in and goes wide, so the toggle still lands on
    // one of the two views if the field of view was somewhere between them.
    view = view < (wide_view + narrow_view) / 2 ? wide_view : narrow_view;
}

void cs_phone::f_take_photo() {
    // A held shot blocks the shutter, so a picture not yet saved cannot be overwritten by a second
    // press.
    if (game_time() < shutter_free_at || !in_camera_mode() || !save_photo.empty()) return;
    f_phone_cooldown();
    const auto lens = picture_camera();
    // The second camera gets the main one's field of view afresh on each call, so the division
    // does not add up from shot to shot. At 50 degrees on screen the picture covers 40.
    lens->field_of_view /= viewfinder_crop;
    show_shot(lens->take_picture(photo_size));
    set_opacity(phone_overlay, flash_opacity);
    cs_sfx::f_gui_sfx("sfx_camera");
}

void cs_phone::f_save_photo() {
    if (save_photo.empty()) return;
    const int number = cs_save::f_free_photo_number();
    const item_value photo = item_value{photo_item}.with(0, number);
    const auto file = photo.photo_file();
    if (!file) return cs_message::f_gui_message("photofull");
    if (!contains(cs_main::storage.inventory, item_value{})) return cs_message::f_gui_message("invfull");
    // The file is written before the inventory and the player's record change. If writing fails,
    // neither names a picture that does not exist, and the shot stays held for another try.
    if (!write_picture(*file, save_photo)) {
        return cs_message::f_gui_req(photo_failed.of_last(), cs_message::request::notice);
    }
    cs_gui_inv::f_find_empty(photo);
    cs_main::player.photo.push_back(std::to_string(number));
    f_cam_resume();
    f_phone_cooldown();
    cs_alerter::item_notice(photo);
}

void cs_phone::f_cam_resume() {
    show_shot({});
}

void cs_phone::f_save_preview(std::string_view preview_filename) {
    const auto lens = picture_camera();
    // Without a new picture the old file goes too, or the preview would show an earlier state.
    if (!lens || !write_picture(preview_filename, lens->take_picture(preview_size)))
        user_files::remove(preview_filename);
}

void cs_phone::f_phone_cooldown() {
    shutter_free_at = game_time() + shutter_lock;
}

// An image freezes the screen and an empty one makes it live again. The shot is stored first
// because the picture and both sets of buttons are derived from it.
void cs_phone::show_shot(image shot) {
    save_photo = std::move(shot);
    const bool frozen = !save_photo.empty();
    phone_rendertex.get<ui_image>()->set_picture(save_photo);
    for (const object part : {phone_rendertex, pbtn_save, pbtn_delete}) part.set_active(frozen);
    for (const object part : {pbtn_snap, pbtn_selfie, pbtn_zoom}) part.set_active(!frozen);
}

void cs_phone::update_viewfinder() const {
    // From 0.8 the flash is gone after 16 calls; the lower bound keeps the opacity from going
    // negative.
    set_opacity(phone_overlay, std::max(opacity_of(phone_overlay) - flash_fade, 0.0f));
    // From 1 at the wide view to 2 at the narrow one.
    const int tenths = round_to_int(20 - (camera::main()->field_of_view - narrow_view) / 2);
    // Ten degrees above the narrow view gives 20 - 5 = 15 tenths, shown as 1.5.
    set_text(pbtn_zoom, fmt::format("{}\n×{}", cs_message::f_gui_string("camerazoom"),
                                    float_text(static_cast<float>(tenths) / 10)));
}

}  // namespace talvik
