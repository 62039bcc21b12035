#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "state/codes.h"

namespace talvik {

// The game camera.
class cs_camera : public component {
public:
    static inline camera_mode camera_lock = camera_mode::follow;
    static inline float details_x_target = 0;  // heading of the details view's object
    static inline float details_y_target = 0;  // and its pitch

    // Without a target: the player.
    void f_camera_lock(camera_mode mode, object target = {});
    void f_zoom_spot(object spot);
    void f_zoom_simple(object spot);
    void f_zoom_disable();
    void f_cam_restore();
    void f_player_unhide();
    void f_phone_zoom(std::string_view mode);
    void f_default_height();
    void f_cam_start();
    void f_set_ratio();

    object camera_target;
    object cam_inv_target;
    object cam3_rem;
    object camera_phone;
    float camera_x_current = 0;
    float camera_x_target = 0;
    float camera_y_current = 0;
    float camera_y_wgun = 0;
    float camera_dist_target = 0;
    float target_height = 0;
    float default_height = 0;
    float current_height = 0;
    bool mouse_rb_active = false;
};

}  // namespace talvik
