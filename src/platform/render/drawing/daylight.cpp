/*
 * Works out the light and air colours for one moment, from a table of palettes by hour and from
 * the sky and directional light found in the scene. The hour picks and blends two palettes, cloud
 * cover pulls the result towards a rainy one, and the sky and the light then adjust it. Until the
 * shade is subtracted, `sun` holds the full colour of a sunlit white, so the order of these steps
 * matters. The studio variant takes the late morning palette and ignores the scene.
 */
#include "platform/render/drawing/daylight.h"

#include "platform/render/lights.h"
#include "platform/render/renderer.h"
#include "platform/render/sky.h"

namespace talvik {
namespace {

constexpr vec3 rgb(uint32_t code) {
    return vec3{code >> 16, code >> 8 & 255, code & 255} / 255.0f;
}

// One row of the palette by hour. The rows must ascend by hour and span 0 to 24; the first and
// last are alike, so midnight shows no jump.
struct hour_colors {
    float hour;
    uint32_t zenith, horizon, clouds, sunlit, shade;
    float night;
};

// clang-format off
constexpr hour_colors hours[] = {
    // hour  zenith    horizon   clouds    sunlit    shade     night
    {0,     0x111a45, 0x34427c, 0x56629a, 0x7a8ac4, 0x4c5590, 1},
    {4.5f,  0x111a45, 0x34427c, 0x56629a, 0x7a8ac4, 0x4c5590, 1},
    {6,     0x6c86cc, 0xffcdb0, 0xffd6cc, 0xf4c8b0, 0x948cb8, 0},
    {8,     0x5ca6ec, 0xe6f0ee, 0xfff8f0, 0xfff2dc, 0xb0b0d2, 0},
    {11,    0x4ea2ee, 0xd8eff8, 0xffffff, 0xfffaec, 0xb6b8d8, 0},
    {15,    0x4ea2ee, 0xdeeff4, 0xfffdf6, 0xfff7e4, 0xb6b5d4, 0},
    {17,    0x629ade, 0xffe8c4, 0xfff0d8, 0xffe6be, 0xb0a4c6, 0},
    {18.3f, 0x6468b8, 0xffb088, 0xffbcac, 0xf8b48c, 0x9080b0, 0},
    {20,    0x111a45, 0x34427c, 0x56629a, 0x7a8ac4, 0x4c5590, 1},
    {24,    0x111a45, 0x34427c, 0x56629a, 0x7a8ac4, 0x4c5590, 1},
};
// clang-format on
constexpr const hour_colors& late_morning = hours[4];

// Under full cloud, by day.
constexpr hour_colors rainy{0, 0x7f8ca4, 0xb4bfce, 0xb6bfd2, 0xc6cad6, 0xb0b6ca, 0};

constexpr float neutral = 1.5f;                 // of the sky's brightness and contrast
constexpr float sun_gain = 1.03f;               // sunlit white just burns out, which makes the palette glow
constexpr float clear_haze = 0.0011f;           // 1/m
constexpr float haze_of_fogginess = 0.014f;     // 1/m
constexpr vec3 default_sun_angles{50, -30, 0};  // degrees

vec3 sun_direction(vec3 angles, float hour, float night) {
    constexpr float turn_per_hour = 15, lowest_pitch = 12, moon_pitch = 38;  // degrees
    // 0 at 6 and 18 o'clock, 1 at noon. Divided by its value at 11, it leaves the light's own
    // pitch unchanged at that hour; at 6 the pitch is 0 and is raised to 12.
    const auto height = [](float at) { return std::sin((at - 6) / 12 * pi); };
    const float pitch =
        std::clamp(delta_angle(0, angles.x) * height(hour) / height(late_morning.hour), lowest_pitch, 89.0f);
    const vec3 sun = from_euler(pitch, angles.y + (hour - late_morning.hour) * turn_per_hour, 0) * world_forward;
    const vec3 moon = from_euler(moon_pitch, angles.y, 0) * world_forward;
    // Negated, as the rotated forward vectors point the way the light travels.
    return -normalized(lerp(sun, moon, night));
}

daylight colors_at(float hour, float overcast) {
    // The first and last rows are left out of the search, so `next` always has a row before it and
    // is never past the end. Hour 9.5 gives the rows 8 and 11, halfway between.
    const hour_colors* next = std::ranges::upper_bound(hours + 1, std::end(hours) - 1, hour, {}, &hour_colors::hour);
    const hour_colors* last = next - 1;
    const float between = inverse_lerp(last->hour, next->hour, hour);
    const auto clear = [&](uint32_t hour_colors::* which) {
        return lerp(rgb(last->*which), rgb(next->*which), between);
    };
    // Darkens the rainy palette with the hour, since it has only day colours: at midnight its red
    // is scaled by 76/182, about 0.42.
    const vec3 dimming = clear(&hour_colors::shade) / rgb(late_morning.shade);
    const auto now = [&](uint32_t hour_colors::* which) {
        return lerp(clear(which), rgb(rainy.*which) * dimming, overcast);
    };
    return {.sun = now(&hour_colors::sunlit) * sun_gain,
            .shade = now(&hour_colors::shade),
            .zenith = now(&hour_colors::zenith),
            .horizon = now(&hour_colors::horizon),
            .clouds = now(&hour_colors::clouds),
            .night = lerp(last->night, next->night, between),
            .overcast = overcast};
}

void apply_sky(const sky& above, daylight& light) {
    const float exposure = 1 + (above.brightness - neutral) * 0.06f;
    const float depth = std::max(0.2f, 1 + (above.contrast - neutral) * 0.16f);
    light.horizon *= exposure;
    // Uses the horizon after its exposure, so that the zenith fades into the colour really shown
    // there.
    light.zenith = lerp(glm::pow(light.zenith, vec3{depth}) * exposure, light.horizon, above.fogginess * 0.6f);
    // The multiplier loses its effect as night comes: at night 1 the factor is 1.
    light.shade *= lerp(above.ambient_multiplier, 1, light.night);
    light.cloud_coverage = above.cloud_coverage;
    light.haze += std::max(above.fogginess, 0.0f) * haze_of_fogginess;
    light.has_sky = true;
}

template <class T>
const T* newest_live() {
    const T* newest = nullptr;
    for_each_live<T>([&](const T& each) { newest = &each; });
    return newest;
}

}  // namespace

daylight scene_daylight() {
    const sky* above = newest_live<sky>();
    const directional_light* sun = newest_live<directional_light>();
    const float hour = above ? repeat(above->hour, 24) : late_morning.hour;
    daylight light = colors_at(hour, above ? glm::smoothstep(0.35f, 0.8f, above->cloud_coverage) : 0);
    light.haze = clear_haze;
    light.to_sun = sun_direction(sun ? sun->self().euler() : default_sun_angles, hour, light.night);
    // A ratio to the late morning shade, so the light's own shade colour still follows the hour;
    // at full night only 30% of its effect is left.
    if (sun && sun->shade)
        light.shade *= lerp(sun->shade->rgb() / rgb(late_morning.shade), vec3{1}, light.night * 0.7f);
    // Must come before `apply_sky`, which scales the shade: the sun's share then stays as it is.
    // The tint and intensity follow, so they leave the shade alone.
    light.sun = glm::max(light.sun - light.shade, 0.0f);
    if (above) apply_sky(*above, light);
    if (sun) light.sun *= sun->tint.rgb() * sun->intensity;
    light.shadows = sun && sun->shadows && quality.shadows;
    return light;
}

float night_now() {
    return scene_daylight().night;
}

daylight studio_light(quat camera_rotation) {
    daylight light = colors_at(late_morning.hour, 0);
    light.shade = rgb(0xcdc8d8);
    light.sun -= light.shade;
    // Turned with the camera, so the light keeps its place relative to the view.
    light.to_sun = camera_rotation * normalized(vec3{-0.45f, 0.6f, -0.65f});
    return light;
}

}  // namespace talvik
