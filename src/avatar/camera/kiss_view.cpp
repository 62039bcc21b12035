#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "companion/cs_chara.h"
#include "state/cs_main.h"
#include "state/kissing.h"

namespace talvik {
namespace {

struct kiss_shot {
    float yaw;  // from the player's
    float distance, pitch;
    float swing = 0;  // degrees that the camera drifts to either side
};

// By stage. Each is level with the two faces, and from a side that shows both.
constexpr kiss_shot shots[] = {
    {90, 2, 6, 20}, {90, 1.5f, 3},  {75, 1.6f, 6},  {110, 2.3f, 8},     {90, 2.3f, 8, 25},
    {90, 2, 6, 25}, {285, 1.5f, 5}, {300, 2.3f, 8}, {270, 2.3f, 8, 25}, {285, 1.5f, 5},
};
constexpr kiss_shot afterwards{300, 2.4f, 6};
constexpr float swing_rate = 0.2f;  // rad/s

// Between the two faces, on the ground.
vec3 kiss_focus() {
    const object companion = cs_main::obj_chara;
    if (cs_main::companion_present()) {
        switch (kissing::kiss_mode) {
            case kissing::mode::standing: return companion.position() + companion.forward() * 0.17f;
            case kissing::mode::on_ground: return companion.position() + companion.forward() * 0.4f;
            case kissing::mode::on_bench: return companion.position() + companion.rotation() * vec3{0.2f, 0, -0.3f};
            default: break;
        }
    }
    const object player = cs_main::obj_player;
    return player.position() + player.forward() * (cs_body::sit_state == posture::seated ? -0.2f : 0.1f);
}

float face_level() {
    constexpr float below_eyes = 0.06f;  // m
    const float own = cs_main::body()->obj_h_dummy.position().y;
    const float other = kissing::with_companion() ? cs_main::companion()->obj_h_dummy.position().y : own;
    return (own + other) / 2 - below_eyes;
}

}  // namespace

void cs_camera::begin_kiss() {
    marker().set_pose(kiss_focus(),
                      (cs_main::companion_present() ? cs_main::obj_chara : cs_main::obj_player).rotation());
    aim_at(marker(), default_height, {shots[0].pitch, camera_x_target, shots[0].distance});
}

void cs_camera::frame_kiss() {
    cam_inv_target.set_position(kiss_focus());
    target_height = face_level() - cam_inv_target.position().y;

    const int stage = kissing::kiss_state;
    const kiss_shot& shot = stage < 0 ? afterwards : shots[stage % std::ssize(shots)];
    camera_dist_target = shot.distance;
    camera_y_target = shot.pitch;
    float yaw = shot.yaw + shot.swing * std::sin(swing_rate * game_time());
    // A couple on a bench is seen from the front.
    if (kissing::kiss_mode == kissing::mode::on_bench) yaw = 90 + repeat(yaw, 180);
    camera_x_target = cs_main::obj_player.euler().y + yaw;
}

}  // namespace talvik
