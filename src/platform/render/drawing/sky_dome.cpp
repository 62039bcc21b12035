/*
 * Paints the sky behind the scene: a gradient over the full view first, then stars, sun or moon
 * and clouds as tinted pictures on a dome of radius 1 around the camera. Each group is rebuilt as
 * a batch for each call from the daylight and the game time, so nothing but the gradient's program
 * is kept here between pictures. The gradient turns screen corners into headings, while the
 * batches go the other way, from headings to the screen, and both leave out the camera's position,
 * so the sky never comes nearer. The gradient's colours and the sun's direction come from the view
 * uniforms, which must be bound before drawing.
 */
#include "platform/render/drawing/sky_dome.h"

#include "platform/core/random.h"
#include "platform/render/device/commands.h"
#include "platform/render/device/program.h"
#include "platform/render/drawing/batches.h"
#include "platform/render/drawing/covering.h"
#include "platform/render/drawing/view_uniforms.h"
#include "platform/storage/assets.h"

namespace talvik {
namespace {

// The heading stays unnormalised here, so that it runs linearly across the view; the fragment
// shader normalises it. A z equal to w lands on the far plane after the division, behind whatever
// the scene has drawn.
constexpr std::string_view vertex_shader = R"(
uniform mat4 to_heading;
out vec3 heading;

void main() {
    vec2 corner = covering_corner();
    heading = (to_heading * vec4(corner, 1.0, 0.0)).xyz;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The camera is narrow and mostly level, so the blue arrives within a few degrees of the horizon.
constexpr std::string_view fragment_shader = R"(
in vec3 heading;
out vec4 result;

void main() {
    vec3 toward = normalize(heading);
    float height = max(toward.y, 0.0);
    float glow = max(dot(toward, to_sun.xyz), 0.0);
    glow *= glow * glow;
    vec3 air = mix(horizon.rgb, zenith.rgb, height * 1.2 / (height + 0.2));
    result = vec4(air + sun.rgb * (glow * glow * min(height * 6.0, 0.6)), 1.0);
}
)";

constexpr int cloud_count = 120;  // at full coverage
constexpr int cloud_kinds = 4;    // one above the other in their picture
constexpr float cloud_aspect = 2;
constexpr float cloud_drift = 0.12f;  // degrees/s, for the highest
constexpr int star_count = 900;

constexpr std::string_view star_picture = "effects/sparkle", sun_picture = "effects/sun", moon_picture = "effects/moon",
                           cloud_picture = "effects/clouds";

color tinted(vec3 rgb, float opacity) {
    return {rgb.r, rgb.g, rgb.b, opacity};
}

// A scene may have a sky without the game's pictures, as in a test.
overlay_batch batch_of(std::string_view picture) {
    return {.picture = asset_exists(picture, image::ending) ? texture::load(picture) : soft_dot()};
}

// `half` is in radians.
void add_on_dome(overlay_batch& batch, quat toward, vec2 half, color tint) {
    // The picture's centre is 1 away from the camera, so a half size in radians serves as a length
    // there: 0.13 covers about 0.13 rad to either side. This holds only for small angles.
    batch.add_picture(toward * world_forward, toward * world_right * half.x, toward * world_up * half.y, tint);
}

overlay_batch stars(const daylight& light) {
    overlay_batch batch = batch_of(star_picture);
    // Squaring `night` holds the stars back until it is nearly dark: at 0.5 under a clear sky they
    // have a quarter of their strength. At 0 the loop is skipped and the batch stays empty.
    const float visibility = light.night * light.night * (1 - light.overcast);
    random_stream random;
    for (int star = 0; star < star_count && visibility > 0; ++star) {
        // `height` is the sine of the elevation, not the angle. Drawn evenly, it gives equal areas
        // of the dome equal numbers of stars, where an even angle would crowd them overhead.
        const float height = random.fraction(0.03f, 1), yaw = random.fraction(0, 360), size = random.fraction();
        // Brightness swings between 0.6 and 1. The yaw doubles as the phase, so the stars do not
        // pulse together.
        const float twinkle = 0.8f + 0.2f * std::sin(game_time() * 2 + yaw);
        // A negative pitch looks up. Cubing the size leaves most stars small: 0.5 gives 0.002 +
        // 0.004 * 0.125 = 0.0025 rad. The last factor dims those near the horizon, from 0.24 at
        // the lowest height of 0.03 to 1 from 0.125 up.
        add_on_dome(batch, from_euler(-degrees(std::asin(height)), yaw, 0),
                    vec2{lerp(0.002f, 0.006f, size * size * size)},
                    tinted({1, 0.97f, 0.86f}, visibility * twinkle * clamp01(height * 8)));
    }
    return batch;
}

overlay_batch sun_or_moon(const daylight& light) {
    const bool moon = light.night > 0.5f;
    overlay_batch batch = batch_of(moon ? moon_picture : sun_picture);
    // Falls to 0 at a `night` of 0.5, just where the picture changes, so sun and moon swap unseen.
    // At 0.25 the sun is at half strength, at 0.75 the moon is.
    const float visibility = std::abs(2 * light.night - 1) * (1 - light.overcast);
    // Whichever of the two is up stands in the direction of `to_sun`, so it agrees with where the
    // light comes from.
    add_on_dome(batch, look_rotation(light.to_sun), vec2{moon ? 0.07f : 0.13f}, color{}.with_alpha(visibility));
    return batch;
}

// Low clouds are far away: small, slow and pale. Each appears at a coverage of its own.
overlay_batch clouds(const daylight& light) {
    overlay_batch batch = batch_of(cloud_picture);
    // A fixed seed repeats the same sizes and kinds at each call; otherwise the clouds would
    // change shape from picture to picture.
    random_stream random{7};
    for (int cloud = 0; cloud < cloud_count; ++cloud) {
        const float nearness = static_cast<float>(cloud) / cloud_count;
        // In twentieths, so that none is left half faded at a round coverage.
        const float appears_at = std::floor(repeat(static_cast<float>(cloud) * 0.7549f, 1) * 16) / 20;
        // Steps of 137.5 degrees set successive clouds far apart: 0, 137.5, 275, then 52.5. The
        // drift runs from 0.036 degrees/s for the lowest to almost 0.12 for the highest.
        const float yaw = static_cast<float>(cloud) * 137.5f + game_time() * cloud_drift * lerp(0.3f, 1, nearness);
        const float half_width = lerp(0.06f, 0.19f, nearness) * random.fraction(0.75f, 1.3f) * (1 + light.overcast);
        const auto kind = static_cast<float>(random.whole(0, cloud_kinds));
        // `appears_at` runs from 0 to 0.75 in steps of 0.05, and a cloud fades in over the next
        // 0.025 of coverage. At a coverage of 0.5, one that appears at 0.45 gets 0.05 * 40 = 2,
        // clamped to 1, and one that appears at 0.5 gets 0.
        const float opacity = clamp01((light.cloud_coverage - appears_at) * 40) * (1 - 0.15f * light.overcast);
        // Must stay below both random draws: a skipped cloud still uses up its numbers, so those
        // after it keep their size and kind as the coverage changes.
        if (opacity == 0) continue;
        const float gloom = 1 - light.overcast * (0.12f * nearness + 0.055f * kind);
        // The fourth power keeps most clouds low and lifts only the last ones: a nearness of 0.5
        // gives 2 + 6 + 2.6 = 10.6 degrees, and one close to 1 nearly 56.
        const float pitch = 2 + 12 * nearness + 42 * std::pow(nearness, 4.0f);
        add_on_dome(batch, from_euler(-pitch, yaw, 0), {half_width, half_width / cloud_aspect},
                    tinted(light.clouds * gloom, opacity * lerp(0.6f, 1, nearness * 4)));
        // Narrows the four corners just added to their kind's quarter of the picture: for kind 2,
        // v runs from 0.5 to 0.75. It has to follow `add_on_dome` directly, while those corners
        // are still the last.
        for (overlay_vertex& corner : std::span{batch.vertices}.last(4))
            corner.uv.y = (kind + corner.uv.y) / cloud_kinds;
    }
    return batch;
}

// From a direction to the far plane.
mat4 dome_to_clip(const view& seen) {
    constexpr float just_inside = 0.999999f;
    mat4 projection = seen.projection;
    // With the constant term gone, clip z is this factor times the distance ahead, which is also
    // w. The depth is thus the same for the whole dome, a hair inside the far plane, where
    // rounding cannot clip it away.
    projection[2][2] = just_inside;
    projection[3][2] = 0;
    return projection * glm::mat4_cast(inverse(seen.rotation));
}

}  // namespace

void draw_sky(const view& seen, const daylight& light) {
    // Built at the first call, so that call needs a current GL context.
    static gl::program gradient{view_block, covering_vertex_shader(vertex_shader), fragment_shader};
    gradient.use();
    // Undoes the projection's scale: with a `projection[0][0]` of 2, the view's right edge lies
    // 0.5 to the side for each 1 ahead. This takes the projection to be symmetric.
    gradient.set("to_heading", compose({}, seen.rotation, {1 / seen.projection[0][0], 1 / seen.projection[1][1], 1}));
    glEnable(GL_DEPTH_TEST);
    // The gradient leaves the depth as it was, so that what follows it is still tested against the
    // scene alone.
    glDepthMask(false);
    gl::draw_full_view();

    // From back to front: the clouds come last so that they lie over the sun, moon and stars.
    const overlay_batch batches[] = {stars(light), sun_or_moon(light), clouds(light)};
    draw_batches(batches, dome_to_clip(seen), true);
}

std::vector<std::string> day_sky_pictures() {
    // The stars are listed although they are invisible by day, since `stars` loads its picture
    // before it looks at the visibility. The moon's is left out, as it is loaded only once `night`
    // passes 0.5.
    return {std::string{star_picture}, std::string{sun_picture}, std::string{cloud_picture}};
}

}  // namespace talvik
