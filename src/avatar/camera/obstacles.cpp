#include "avatar/cs_camera.h"
#include "platform/physics/queries.h"

namespace talvik {
namespace {

// People and furniture may pass in front of the camera, which only minds them when it would end up inside one.
constexpr layer_mask mask_sphere = only_layers(layer::seats, layer::companion, layer::townspeople, layer::blocker,
                                               layer::other_blocker, layer::see_through);
constexpr layer_mask mask_min = all_layers_but(layer::ignored_by_casts, layer::player, layer::petals,
                                               layer::other_blocker, layer::wheels, layer::shots);
constexpr layer_mask mask_line = mask_min & ~mask_sphere;

constexpr int widest_swing = 90;  // degrees
constexpr int refinements = 5;    // halvings of the last degree, so that the slide is smooth

}  // namespace

std::optional<float> cs_camera::f_check_obstacles(const orbit& place, float reach) const {
    const vec3 spot = spot_of(place);
    const layer_mask mask = overlap_sphere(spot, lens_radius, {mask_sphere, false}).empty() ? mask_line : mask_min;
    for (const cast_hit& hit : sweep_sphere_all(player_pos, lens_radius, spot - player_pos, reach, {mask, false})) {
        if (hit.distance > 0) return hit.distance;
    }
    return {};
}

void cs_camera::extend_again() {
    if (camera_dist_target >= camera_dist_remember) return;
    camera_dist_target =
        obstacle_before({camera_y_target, camera_x_target, camera_dist_remember}).value_or(camera_dist_remember);
}

void cs_camera::avoid_obstacles() {
    const auto blocked_at = obstacle_before(current_orbit());
    if (!blocked_at) return;
    if (camera_dist_current > min_dist) {
        camera_dist_remember = std::max(camera_dist_remember, camera_dist_target);
        camera_dist_current = camera_dist_target = std::clamp(*blocked_at, min_dist, max_dist);
    }
    if (*blocked_at <= min_dist && !swing_aside()) tilt_clear();
}

// It slides along the wall at once: easing there would take it through.
bool cs_camera::swing_aside() {
    for (int swing = 1; swing < widest_swing; ++swing) {
        for (const int side : {1, -1}) {
            const float yaw = camera_x_current + static_cast<float>(side * swing);
            if (obstacle_before({camera_y_current, yaw, camera_dist_current})) continue;
            float blocked = yaw - static_cast<float>(side), clear = yaw;
            for (int i = 0; i < refinements; ++i) {
                const float between = (blocked + clear) / 2;
                (obstacle_before({camera_y_current, between, camera_dist_current}) ? blocked : clear) = between;
            }
            camera_x_current = camera_x_target = clear;
            return true;
        }
    }
    return false;
}

void cs_camera::tilt_clear() {
    if (camera_y_current == 0) return;
    const float step = camera_y_current < 0 ? 1 : -1;  // degrees
    for (float pitch = camera_y_current + step; pitch >= min_angle && pitch <= max_angle; pitch += step) {
        if (obstacle_before({pitch, camera_x_current, camera_dist_current})) continue;
        camera_y_current = camera_y_target = pitch;
        return;
    }
}

}  // namespace talvik
