// `aim PATH`: a player who drags the view round, as a person does with the pointer held on the world, until its middle
// rests on that object's middle, wherever the game put it. A raised gun shoots where the view's middle is.
#include "avatar/cs_camera.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "play/script.h"
#include "state/cs_main.h"

namespace talvik::play {
namespace {

constexpr float close_enough = 0.75f;  // degrees off, either way
constexpr float fastest = 12;          // pixels the pointer moves in a frame
constexpr int shortest = 20;           // frames held: anything shorter counts as a tap, which would shoot
constexpr int longest = 300;           // frames

// What is struck is its body: the middle of its collider, or its place if it has none.
vec3 middle_of(object target) {
    if (const auto body = target.get_in_children<collider>()) return body->world_bounds().center();
    return target.position();
}

float heading_of(vec3 way) {
    return degrees(std::atan2(way.x, way.z));
}

// Positive looking down, as the camera's pitch is.
float pitch_of(vec3 way) {
    return degrees(-std::asin(std::clamp(normalize(way).y, -1.0f, 1.0f)));
}

void aim(arguments& line) {
    const object target = line.target();
    if (!target.active()) throw data_error(fmt::format("{} is hidden", target.path()));
    const auto rig = cs_main::camera_rig();
    if (!rig) throw data_error("there is no camera");
    // The view turns by the pointer's travel: half a degree a pixel for the mouse, a quarter for a finger.
    const float degrees_a_pixel = (input::touch_mode() ? 0.25f : 0.5f) * cs_main::sett.sensitivity;
    const int pointer = input::touch_mode() ? 0 : input::mouse_id;
    vec2 at = vec2{0.5f, 0.6f} * vec2{input::screen_size()};
    input::post(input::motion_event{pointer, at, {}});
    input::post(input::button_event{pointer, at, true});
    advance(2);
    float yaw_off = 0, pitch_off = 0;
    for (int frame = 0;; ++frame) {
        const object lens = rig->self();
        const vec3 way = middle_of(target) - lens.position();
        yaw_off = delta_angle(heading_of(lens.forward()), heading_of(way));
        pitch_off = pitch_of(way) - pitch_of(lens.forward());
        // The view eases after the pointer: what it still has to turn by is counted as turned.
        const float yaw_due = yaw_off - delta_angle(rig->camera_x_current, rig->camera_x_target);
        const float pitch_due = pitch_off - (rig->camera_y_target - rig->camera_y_current);
        const bool settled = std::abs(yaw_off) < close_enough && std::abs(pitch_off) < close_enough;
        if (settled && frame >= shortest) break;
        if (frame == longest) {
            input::post(input::button_event{pointer, at, false});
            throw data_error(fmt::format("the view's middle stays {:.1f} degrees across and {:.1f} up or down off {}",
                                         yaw_off, pitch_off, target.path()));
        }
        const vec2 move{std::clamp(yaw_due / degrees_a_pixel, -fastest, fastest),
                        std::clamp(-pitch_due / degrees_a_pixel, -fastest, fastest)};
        at += move;
        input::post(input::motion_event{pointer, at, move});
        advance();
    }
    input::post(input::button_event{pointer, at, false});
    advance(2);
}

const command aiming{"aim", aim};

}  // namespace
}  // namespace talvik::play
