#pragma once

#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "hud/cs_hud.h"
#include "platform/input/input.h"
#include "support/hud_test.h"
#include "support/physics_yard.h"

namespace talvik {

// The player alone on a bare floor at (0, 0, 10), facing +Z, with the camera behind her.
class yard_test : public hud_test {
protected:
    yard_test() {
        player.gfref = girl_slot::none;
        add_floor();
        rig = spawn("templates/camera_main").get<cs_camera>();
        body = spawn("templates/obj_player", here).get<cs_body>();
        run_frames(2);
        cs_main::gui_state = "none";
        cs_hud::gui_ref.find_deep("gui_loader").set_active(false);
        rig->f_cam_start();
        run_seconds(1);
    }

    // A trigger at an offset from the player.
    static object add_volume(std::string_view name, std::string_view tag, vec3 offset, vec3 size = vec3{2}) {
        const object volume = add_box(name, here + offset, size, true);
        volume.set_tag(tag);
        return volume;
    }

    void sit_or_rise() {
        body->f_sit();
        run_seconds(3);
    }

    static constexpr vec3 here{0, 0, 10};
    ref<cs_camera> rig;
    ref<cs_body> body;
};

}  // namespace talvik
