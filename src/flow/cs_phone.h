#pragma once

#include <string_view>

#include "avatar/cs_camera.h"
#include "platform/scene/component.h"
#include "platform/storage/image.h"

namespace talvik {

// The phone. Upright it is the game's menu; turned sideways it is a camera, whose shot stays frozen on its screen until
// the player keeps or discards it. A kept photo is both a file and an item in the bag.
class cs_phone : public component {
public:
    // ---- The menu: cs_phone.cpp

    void on_frame() override;
    void f_appear();
    void f_phone_reset();
    // While one of its pages is open.
    void step_aside() const;
    void f_controls_btn();
    void f_updates_btn();
    void f_settings_btn();
    static void f_quit_btn();
    // The toolbar's button, and the quick key into the camera and out of it.
    static void f_phone_btn();
    static void f_phone_fast();
    static bool in_camera_mode();
    // Escape in the camera: out of it, to where it was taken out from.
    static void leave_camera();

    // ---- The camera: phone_camera.cpp

    void f_camera_btn();
    void f_pcamera_disable();
    void f_selfie();
    void f_change_zoom();
    void f_take_photo();
    void f_save_photo();
    void f_cam_resume();
    // An old preview is removed when the new one cannot be written.
    static void f_save_preview(std::string_view preview_filename);

    object phone_screen, gui_time, pbtns;               // the upright phone
    object phone_blur, phone_rendertex, phone_overlay;  // the viewfinder, the frozen shot and the flash
    object pbtn_snap, pbtn_selfie, pbtn_zoom, pbtn_save, pbtn_delete;

private:
    static constexpr float wide_view = cs_camera::phone_field_of_view, narrow_view = cs_camera::phone_narrowest;

    void turn(bool sideways);
    void show_shot(image shot);
    void update_viewfinder() const;
    void f_phone_cooldown();

    bool camera_by_key = false;  // taken out by its quick key, straight into the camera, not from the menu
    image save_photo;            // the frozen shot; empty while the view is live
    float shutter_free_at = 0;   // s of game time
    float rot_target = 0;        // degrees
    float rot_current = 0;
};

}  // namespace talvik
