// Space is left-handed, in metres and degrees: X right, Y up, Z forward. Euler angles apply in the order Z, X, Y;
// positive pitch looks down and positive yaw turns right. Nothing here turns a zero vector into NaN.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

namespace talvik {

using glm::ivec2;
using glm::mat3;
using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

using glm::cross;
using glm::degrees;
using glm::distance;
using glm::dot;
using glm::inverse;
using glm::length;
using glm::radians;

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr vec3 world_right{1, 0, 0};
inline constexpr vec3 world_up{0, 1, 0};
inline constexpr vec3 world_forward{0, 0, 1};

constexpr float clamp01(float x) {
    return std::clamp(x, 0.0f, 1.0f);
}

// Interpolation clamps its factor to 0..1.
float lerp(float from, float to, float factor);
vec2 lerp(vec2 from, vec2 to, float factor);
vec3 lerp(vec3 from, vec3 to, float factor);
quat slerp(quat from, quat to, float factor);
float inverse_lerp(float from, float to, float value);

float move_towards(float from, float to, float max_step);
vec3 move_towards(vec3 from, vec3 to, float max_step);
quat rotate_towards(quat from, quat to, float max_degrees);

// Halves go to the even number. Values beyond int saturate, and NaN gives 0.
int round_to_int(float x);
int floor_to_int(float x);

// `x` wrapped into 0..period.
float repeat(float x, float period);
// The short way round from one angle to another, -180..180.
float delta_angle(float from, float to);
// Eases the short way round, and does not wrap its result.
float lerp_angle(float from, float to, float factor);

vec2 normalized(vec2 v);
vec3 normalized(vec3 v);
vec3 clamp_length(vec3 v, float max_length);
constexpr vec3 flattened(vec3 v) {
    return {v.x, 0, v.z};
}
float angle_between(vec3 a, vec3 b);
float angle_between(quat a, quat b);
float signed_angle(vec3 from, vec3 to, vec3 axis);

quat from_euler(vec3 angles);
inline quat from_euler(float pitch, float yaw, float roll) {
    return from_euler({pitch, yaw, roll});
}
// Each angle reads in 0..360.
vec3 to_euler(quat rotation);
quat angle_axis(float angle, vec3 axis);
quat look_rotation(vec3 forward, vec3 up = world_up);
quat from_to_rotation(vec3 from, vec3 to);

mat4 compose(vec3 position, quat rotation, vec3 scale);

bool is_finite(vec3 v);
bool is_finite(quat q);

struct ray {
    vec3 origin;
    vec3 direction = world_forward;  // of length 1

    vec3 at(float along) const { return origin + direction * along; }
};

// An axis-aligned box; empty until it has been given a point.
struct bounds {
    vec3 low{INFINITY};
    vec3 high{-INFINITY};

    bool empty() const { return low.x > high.x; }
    vec3 center() const { return (low + high) * 0.5f; }
    vec3 size() const { return high - low; }
    bool contains(vec3 point) const { return glm::clamp(point, low, high) == point; }
    void add(vec3 point);
    void add(const bounds& other);
    bounds transformed(const mat4& matrix) const;
};

}  // namespace talvik
