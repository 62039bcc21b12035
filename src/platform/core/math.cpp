/*
 * Supplies interpolation, angle, rotation and bounds helpers on top of glm, taking and giving
 * angles in degrees and using radians inside. Vectors too short to have a direction normalise to
 * zero, and the rotation builders test for that before they rely on an axis. Blend factors are
 * clamped to 0..1, so blends do not overshoot.
 */
#include "platform/core/math.h"

#include <limits>

namespace talvik {
namespace {

constexpr float tiny = 1e-6f;  // shorter than this, a vector has no direction

int saturate_to_int(float whole) {
    // This is 2^31, which a float holds exactly; the largest int is not representable and would
    // round up to it. Casting NaN or an out-of-range float to int is undefined, hence the tests
    // before the cast.
    constexpr float limit = 2147483648.0f;
    if (std::isnan(whole)) return 0;
    if (whole >= limit) return std::numeric_limits<int>::max();
    if (whole <= -limit) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

// Rounding noise must not make 0 read as 359.99997.
float readable_angle(float in_radians) {
    constexpr float noise = 1e-4f;  // degrees
    const float angle = degrees(in_radians);
    if (std::abs(angle) < noise) return 0;
    // atan2 gives -180..180, so -90 reads as 270.
    return angle < 0 ? angle + 360 : angle;
}

vec3 any_perpendicular(vec3 direction) {
    // Crossing nearly parallel vectors gives almost nothing, so a steep direction is crossed with
    // `world_right` instead. The 0.9 test expects a unit vector.
    return normalized(cross(std::abs(direction.y) < 0.9f ? world_up : world_right, direction));
}

}  // namespace

float lerp(float from, float to, float factor) {
    // Returning `to` itself at the end avoids rounding in from + (to - from), which can miss it
    // slightly.
    return factor >= 1 ? to : from + (to - from) * clamp01(factor);
}

vec2 lerp(vec2 from, vec2 to, float factor) {
    return factor >= 1 ? to : from + (to - from) * clamp01(factor);
}

vec3 lerp(vec3 from, vec3 to, float factor) {
    return factor >= 1 ? to : from + (to - from) * clamp01(factor);
}

quat slerp(quat from, quat to, float factor) {
    return glm::normalize(glm::slerp(from, to, clamp01(factor)));
}

float inverse_lerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

float move_towards(float from, float to, float max_step) {
    // The last step lands exactly on the target: from 0 to 10 by 3 goes 3, 6, 9, 10.
    return std::abs(to - from) <= max_step ? to : from + std::copysign(1.0f, to - from) * max_step;
}

vec3 move_towards(vec3 from, vec3 to, float max_step) {
    return distance(from, to) <= max_step ? to : from + normalized(to - from) * max_step;
}

quat rotate_towards(quat from, quat to, float max_degrees) {
    const float angle = angle_between(from, to);
    // With 90 degrees to go and 30 allowed, the factor is 1/3. The test for 0 prevents a division
    // by zero when `max_degrees` is negative.
    return angle <= max_degrees || angle == 0 ? to : slerp(from, to, max_degrees / angle);
}

int round_to_int(float x) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return saturate_to_int(std::nearbyint(x));
}

int floor_to_int(float x) {
    return saturate_to_int(std::floor(x));
}

float repeat(float x, float period) {
    // floor rounds down, so negative input wraps upwards: -30 with period 360 gives -30 + 360 =
    // 330. The clamp catches rounding that strays past either end.
    return std::clamp(x - std::floor(x / period) * period, 0.0f, period);
}

float delta_angle(float from, float to) {
    const float turn = repeat(to - from, 360);
    // Takes the shorter way round: from 350 to 10 gives 20, while from 10 to 350 gives 340, which
    // becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

float lerp_angle(float from, float to, float factor) {
    return from + delta_angle(from, to) * clamp01(factor);
}

vec2 normalized(vec2 v) {
    const float size = length(v);
    return size > tiny ? v / size : vec2{};
}

vec3 normalized(vec3 v) {
    const float size = length(v);
    return size > tiny ? v / size : vec3{};
}

vec3 clamp_length(vec3 v, float max_length) {
    return length(v) > max_length ? normalized(v) * max_length : v;
}

float angle_between(vec3 a, vec3 b) {
    if (length(a) <= tiny || length(b) <= tiny) return 0;
    // atan2 stays accurate near 0 and 180 degrees, where acos would not, and the vectors need not
    // have unit length.
    return degrees(std::atan2(length(cross(a, b)), dot(a, b)));
}

float angle_between(quat a, quat b) {
    const quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, so the result lies in 0..180.
    return degrees(2 * std::atan2(length(vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

float signed_angle(vec3 from, vec3 to, vec3 axis) {
    const float angle = angle_between(from, to);
    return dot(axis, cross(from, to)) < 0 ? -angle : angle;
}

quat from_euler(vec3 angles) {
    // The rightmost factor applies first: roll, then pitch, then yaw. `to_euler` undoes this
    // order, so the two must change together.
    return angle_axis(angles.y, world_up) * angle_axis(angles.x, world_right) * angle_axis(angles.z, world_forward);
}

vec3 to_euler(quat rotation) {
    const mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = readable_angle(std::atan2(-forward.y, level));
    // Straight up or down, yaw and roll are one turn: call it yaw.
    if (level < 1e-4f) return {pitch, readable_angle(std::atan2(-axes[0].z, axes[0].x)), 0};
    // Roll comes from the heights of the turned x and y axes. Both carry the cosine of the pitch
    // as a factor, which cancels in atan2 unless it is near zero, the case handled above.
    return {pitch, readable_angle(std::atan2(forward.x, forward.z)), readable_angle(std::atan2(axes[0].y, axes[1].y))};
}

quat angle_axis(float angle, vec3 axis) {
    return length(axis) > tiny ? glm::angleAxis(radians(angle), normalized(axis)) : quat{};
}

quat look_rotation(vec3 forward, vec3 up) {
    forward = normalized(forward);
    if (forward == vec3{}) return {};
    const vec3 right = normalized(cross(up, forward));
    // `forward` runs along `up`, or `up` has no length, so nothing fixes the roll.
    if (right == vec3{}) return from_to_rotation(world_forward, forward);
    // `up` is only a hint: the middle column is computed afresh, so that the three axes are
    // perpendicular.
    return glm::normalize(glm::quat_cast(mat3{right, cross(forward, right), forward}));
}

quat from_to_rotation(vec3 from, vec3 to) {
    const vec3 axis = cross(normalized(from), normalized(to));
    // Opposite vectors have no cross product but still need a half turn, and any perpendicular
    // axis will do for it.
    return angle_axis(angle_between(from, to), length(axis) > tiny ? axis : any_perpendicular(normalized(from)));
}

mat4 compose(vec3 position, quat rotation, vec3 scale) {
    // Scaling the columns of the rotation makes the scale apply first, then the rotation, then the
    // position.
    const mat3 axes = glm::mat3_cast(rotation);
    return {vec4{axes[0] * scale.x, 0}, vec4{axes[1] * scale.y, 0}, vec4{axes[2] * scale.z, 0}, vec4{position, 1}};
}

bool is_finite(vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool is_finite(quat q) {
    return is_finite(vec3{q.x, q.y, q.z}) && std::isfinite(q.w);
}

void bounds::add(vec3 point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
}

void bounds::add(const bounds& other) {
    low = glm::min(low, other.low);
    high = glm::max(high, other.high);
}

bounds bounds::transformed(const mat4& matrix) const {
    if (empty()) return {};
    const vec3 middle{matrix * vec4{center(), 1}};
    vec3 reach;
    // Absolute values add up the furthest reach of each box axis, which encloses all eight corners
    // without visiting them. A unit cube turned 45 degrees about y reaches 0.707 along x and z.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(vec3{matrix[axis]}) * size()[axis] * 0.5f;
    return {middle - reach, middle + reach};
}

}  // namespace talvik
