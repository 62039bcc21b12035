/*
 * Packs the camera, daylight, fog, wind and nearest lamps of one view into the block that shaders
 * read, and uploads it. `uniforms_for` fills in the fog before it adds the lamps, because the
 * number of lamps travels in the fog's last component. `lamp_boxes` later reads that number and
 * the packed ranges back to find the space the chosen lamps reach.
 */
#include "platform/render/drawing/view_uniforms.h"

#include "platform/render/device/commands.h"
#include "platform/render/lights.h"
#include "platform/render/sky.h"

namespace talvik {
namespace {

constexpr int lamps_in_software = 4;
constexpr float lamp_draw_distance = 60;       // m
// A picture 1080 pixels high gets 1.65 pixels; `uniforms_for` never goes below 1.
constexpr float outline_share = 1.1f / 720;    // of the picture's height, for the thinnest line
constexpr float lamp_strength_by_day = 0.45f;  // lamps add little to daylight, and would only bleach it

void add_lamps(const view& seen, const daylight& light, view_uniforms& uniforms) {
    const frustum volume{seen.to_clip};
    std::vector<std::pair<float, const point_light*>> lamps;
    for_each_live<point_light>([&](const point_light& lamp) {
        if (lamp.night_only && light.night <= 0) return;
        const vec3 place = lamp.self().position();
        // Measured to the edge of the lamp's reach, and negative inside it: a lamp 64 m off with a
        // range of 5 m counts as 59 m away and is still drawn.
        const float away = distance(place, seen.position) - lamp.range;
        if (lamp.range <= 0 || lamp.intensity <= 0 || away > lamp_draw_distance || !seen.shows(lamp.self())) return;
        if (volume.touches({place - lamp.range, place + lamp.range})) lamps.emplace_back(away, &lamp);
    });
    std::ranges::stable_sort(lamps, {}, [](const auto& entry) { return entry.first; });
    const int count = std::min<int>(std::ssize(lamps), lamps_drawn());
    for (int i = 0; i < count; ++i) {
        const point_light& lamp = *lamps[i].second;
        uniforms.lamp_places[i] = {lamp.self().position(), 1 / (lamp.range * lamp.range)};
        // With `night` at 0.5 an ordinary lamp shines at 0.725 of its intensity and a `night_only`
        // one at 0.5; at 1 both shine in full.
        uniforms.lamp_colors[i] =
            lamp.tint.rgba() * lamp.intensity * lerp(lamp.night_only ? 0 : lamp_strength_by_day, 1, light.night);
    }
    // Has to come after the fog is assigned as a whole, which sets this component to 0.
    uniforms.fog.w = static_cast<float>(count);
}

vec3 wind_now() {
    const ref<wind_zone> zone = find_component<wind_zone>();
    return zone ? zone->self().forward() * zone->strength : world_forward;
}

fog_in_use fog_in(const daylight& light) {
    if (!fog.enabled || light.haze <= 0) return {.color = light.horizon};
    return {light.horizon, light.haze, fog.start, fog.end};
}

}  // namespace

fog_in_use fog_now() {
    return fog_in(scene_daylight());
}

int lamps_drawn() {
    return gl::device().software ? lamps_in_software : most_lamps;
}

view_uniforms uniforms_for(const view& seen, const daylight& light) {
    view_uniforms uniforms{.to_clip = seen.to_clip,
                           .eye = {seen.position, game_time()},
                           .to_sun = {light.to_sun, seen.pixel_size},
                           .sun = {light.sun, std::max(1.0f, static_cast<float>(seen.area.w) * outline_share)},
                           .shade = {light.shade, 0},
                           .zenith = {light.zenith, 0},
                           .horizon = {light.horizon, 0},
                           .wind = {wind_now(), 0}};
    // The depth is held to at least 0.01 m, so that an end equal to the start does not divide by
    // zero.
    if (const fog_in_use air = fog_in(light); air.haze > 0)
        uniforms.fog = {air.start, 1 / std::max(air.end - air.start, 0.01f), air.haze, 0};
    add_lamps(seen, light, uniforms);
    return uniforms;
}

std::vector<bounds> lamp_boxes(const view_uniforms& uniforms) {
    std::vector<bounds> boxes;
    for (const vec4& lamp : std::span{uniforms.lamp_places}.first(static_cast<size_t>(uniforms.fog.w))) {
        // Undoes the packing of `add_lamps`: a range of 5 m is stored as 0.04 and comes back as 5.
        const float range = glm::inversesqrt(lamp.w);
        boxes.push_back({vec3{lamp} - range, vec3{lamp} + range});
    }
    return boxes;
}

void bind_uniforms(const view_uniforms& uniforms) {
    // One buffer serves all views, so each call replaces the values of the view before.
    static gl::name buffer;
    gl::fill(buffer, GL_UNIFORM_BUFFER, std::span{&uniforms, 1});
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer);
}

}  // namespace talvik
