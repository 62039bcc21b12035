#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "minigames/cs_gui_kiss.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

struct kiss_shot {
    std::optional<float> yaw;  // from the player's; without one the camera circles slowly
    float distance, pitch;
};

// By stage.
constexpr kiss_shot shots[] = {
    {{}, 1.6f, 15}, {90, 1.3f, 5},   {75, 1.5f, 15},  {110, 2.1f, 35}, {{}, 2.1f, 35},
    {{}, 2.1f, 35}, {285, 1.3f, 15}, {300, 2.1f, 35}, {300, 2.1f, 35}, {285, 1.3f, 15},
};
constexpr kiss_shot afterwards{330, 1.6f, 10};
constexpr float circling = 5;  // degrees/s

// Between the two faces, on the ground.
vec3 kiss_focus() {
    const object companion = cs_main::obj_chara;
    if (cs_main::companion_present()) {
        switch (cs_gui_kiss::kiss_mode) {
            case cs_gui_kiss::mode::standing: return companion.position() + companion.forward() * 0.2f;
            case cs_gui_kiss::mode::on_ground: return companion.position() + companion.forward() * 0.4f;
            case cs_gui_kiss::mode::on_bench: return companion.position() + companion.rotation() * vec3{0.2f, 0, -0.3f};
            default: break;
        }
    }
    const object player = cs_main::obj_player;
    return player.position() + player.forward() * (cs_body::sit_state == posture::seated ? -0.2f : 0.1f);
}

}  // namespace

void cs_camera::begin_kiss() {
    marker().set_pose(kiss_focus(),
                      (cs_main::companion_present() ? cs_main::obj_chara : cs_main::obj_player).rotation());
    aim_at(marker(), default_height - 0.2f, {10, camera_x_target, 1.3f});
}

void cs_camera::frame_kiss() {
    cam_inv_target.set_position(kiss_focus());
    if (cs_body::sit_state == posture::on_floor) target_height = 0.55f;
    if (cs_body::sit_state == posture::seated) target_height = 1;

    const int stage = cs_gui_kiss::kiss_state;
    if (stage < -1) return;
    const bool over = stage == -1;
    const bool on_bench = cs_gui_kiss::kiss_mode == cs_gui_kiss::mode::on_bench;
    const kiss_shot& shot = over ? afterwards : shots[stage < std::ssize(shots) ? stage : 0];
    camera_dist_target = shot.distance;
    camera_y_target = shot.pitch;
    if (shot.yaw) {
        camera_x_target = cs_main::obj_player.euler().y + *shot.yaw + (!on_bench ? 0 : over ? -90 : 90);
    } else {
        camera_x_target += circling * frame_time;
        camera_x_current += circling * frame_time;
    }
    if (over && !on_bench && target_height < 1) target_height = 1.2f;
}

}  // namespace talvik
