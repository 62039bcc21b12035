#include "platform/render/drawing/shadows.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <iterator>

#include "platform/render/device/commands.h"
#include "platform/render/drawing/surfaces.h"

namespace talvik {
namespace {

constexpr float far_radius = 68;           // m
constexpr float smallest_radius = 6;       // m, for a level that fits whole
constexpr float far_lead = 10;             // m ahead of the camera
constexpr float far_slack = 21;            // m that its middle may lag; over twice the lead, so looking round is free
constexpr float near_radius = 11;          // m
constexpr float near_lead = 9;             // m ahead of the camera
constexpr float depth_reach = 160;         // m toward the sun and away from it
constexpr float caster_error = 0.5f;       // texels
constexpr float smallest_near_radius = 2;  // m
constexpr float moving_caster_error = 0.033f;  // m
constexpr float longest_drop = 3;              // m below a moving thing on which its shadow is sure to show
constexpr float far_lost = 30;                 // m of lag at which the map is drawn anew rather than slid
constexpr int most_slid = 64;                  // texels a picture, so that each draws only a narrow strip
constexpr float depth_slack = 60;              // m toward the sun or away that the window may wander from its depths
constexpr float sun_slack = 0.5f;              // degrees

gl::target_format map_format(int in_software, int in_hardware) {
    const int size = gl::device().software ? in_software : std::min(in_hardware, gl::device().max_texture_size);
    return {.size = ivec2{size}, .has_color = false};
}

gl::target_format far_format() {
    gl::target_format format = map_format(3072, 4096);
    format.repeats = true;
    return format;
}

int floor_divided(int value, int by) {
    return value / by - (value % by < 0 ? 1 : 0);
}

bool casts_shadow(const mesh_renderer& renderer) {
    for (int slot = 0; slot < renderer.material_count(); ++slot) {
        if (renderer.material_at(slot).casts_shadow()) return renderer.casts_shadows;
    }
    return false;
}

bounds box_round(std::span<mesh_renderer* const> casters) {
    bounds all;
    for (mesh_renderer* caster : casters) all.add(caster->drawn().box);
    return all;
}

bounds with_shadow(bounds box, vec3 to_sun) {
    const vec3 fall = to_sun * ((box.size().y + longest_drop) / -to_sun.y);
    box.add({box.low + fall, box.high + fall});
    return box;
}

bool before(const auto& one, const auto& other) {
    return std::pair{one.serial, one.first_picture} < std::pair{other.serial, other.first_picture};
}

}  // namespace

void sun_shadows::map::place(vec3 around, float radius, vec3 to_sun) {
    center = around;
    texel = 2 * radius * texel_share();
    const mat4 to_light = glm::mat4_cast(inverse(look_rotation(-to_sun)));
    // Whole texels, or edges would crawl as the camera moves.
    const vec3 middle = glm::round(vec3{to_light * vec4{around, 1}} / texel) * texel;
    to_clip = glm::orthoLH_NO(middle.x - radius, middle.x + radius, middle.y - radius, middle.y + radius,
                              middle.z - depth_reach, middle.z + depth_reach) *
              to_light;
}

void sun_shadows::map::draw(const draw_list& list) {
    if (!std::exchange(stale, false)) return;
    depths.bind();
    glDepthMask(true);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The rim stays clear, and so all that lies beyond the map is lit.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, depths.size().x - 2, depths.size().y - 2);
    bind_uniforms({.to_clip = to_clip});
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 1);
    draw_surfaces(list, casters, surface_pass::caster);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void sun_shadows::ring_map::place(vec3 around, float radius, vec3 to_sun) {
    texel = 2 * radius / static_cast<float>(size());
    to_light = glm::mat4_cast(inverse(look_rotation(-to_sun)));
    const vec3 light = in_light(around);
    // Whole texels, or edges would crawl as the camera moves.
    middle = ivec2{glm::round(vec2{light} / texel)};
    depth_middle = light.z;
    stale.clear();
}

mat4 sun_shadows::ring_map::to_clip(ivec2 corner) const {
    const vec2 low = vec2{corner} * texel, high = vec2{corner + size()} * texel;
    return glm::orthoLH_NO(low.x, high.x, low.y, high.y, depth_middle - depth_reach, depth_middle + depth_reach) *
           to_light;
}

sun_shadows::region sun_shadows::ring_map::texels_of(const bounds& box, bool& whole) const {
    vec2 low{INFINITY}, high{-INFINITY};
    for (int corner = 0; corner < 8; ++corner) {
        const vec3 point{corner & 1 ? box.high.x : box.low.x, corner & 2 ? box.high.y : box.low.y,
                         corner & 4 ? box.high.z : box.low.z};
        const vec2 light{in_light(point)};
        low = glm::min(low, light);
        high = glm::max(high, light);
    }
    const region covered{ivec2{glm::floor(low / texel)} - 1, ivec2{glm::ceil(high / texel)} + 1};
    const region seen = window();
    whole =
        glm::all(glm::greaterThanEqual(covered.low, seen.low)) && glm::all(glm::lessThanEqual(covered.high, seen.high));
    return {glm::max(covered.low, seen.low), glm::min(covered.high, seen.high)};
}

// A texel of the ring's texture holds every texel of the plane that lies a whole number of map sizes from it, so a
// region that crosses a multiple of the size is drawn in pieces, each through the square of the plane that it lies in.
void sun_shadows::ring_map::renew(region part, std::span<mesh_renderer* const> casters, draw_list& list) {
    const int whole = size();
    for (int x = part.low.x; x < part.high.x;) {
        const int square_x = floor_divided(x, whole) * whole, x_end = std::min(part.high.x, square_x + whole);
        for (int y = part.low.y; y < part.high.y;) {
            const int square_y = floor_divided(y, whole) * whole, y_end = std::min(part.high.y, square_y + whole);
            const vec2 low = vec2{x, y} * texel, high = vec2{x_end, y_end} * texel;
            const frustum lit{
                glm::orthoLH_NO(low.x, high.x, low.y, high.y, depth_middle - depth_reach, depth_middle + depth_reach) *
                to_light};
            stale.push_back({.scissor = {x - square_x, y - square_y, x_end - x, y_end - y},
                             .to_clip = to_clip({square_x, square_y}),
                             .casters = list.add_casters(casters, lit, texel * caster_error)});
            y = y_end;
        }
        x = x_end;
    }
}

void sun_shadows::ring_map::draw(const draw_list& list) {
    if (stale.empty()) return;
    depths.bind();
    glDepthMask(true);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 1);
    for (const piece& each : stale) {
        glScissor(each.scissor.x, each.scissor.y, each.scissor.z, each.scissor.w);
        gl::figures.far_shadow_texels += int64_t{each.scissor.z} * each.scissor.w;
        glClear(GL_DEPTH_BUFFER_BIT);
        bind_uniforms({.to_clip = each.to_clip});
        draw_surfaces(list, each.casters, surface_pass::caster);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    stale.clear();
}

bool sun_shadows::follow(vec3 wanted, draw_list& list) {
    const vec3 light = far_.in_light(wanted);
    if (std::abs(light.z - far_.depth_middle) > depth_slack) return false;
    const ivec2 off = ivec2{glm::round(vec2{light} / far_.texel)} - far_.middle;
    const float lag = length(vec2{off}) * far_.texel;
    if (lag > far_lost) return false;
    far_following_ = far_following_ || lag > far_slack;
    if (!far_following_) return true;

    const ivec2 step = glm::clamp(off, -most_slid, most_slid);
    far_following_ = step != off;
    const region before = far_.window();
    far_.middle += step;
    const region after = far_.window();
    // The columns that came in, across all its rows; then the rows that came in, across the columns that stayed.
    if (step.x > 0) far_.renew({{before.high.x, after.low.y}, after.high}, settled_, list);
    if (step.x < 0) far_.renew({after.low, {before.low.x, after.high.y}}, settled_, list);
    const int stayed_low = std::max(before.low.x, after.low.x), stayed_high = std::min(before.high.x, after.high.x);
    if (step.y > 0) far_.renew({{stayed_low, before.high.y}, {stayed_high, after.high.y}}, settled_, list);
    if (step.y < 0) far_.renew({{stayed_low, after.low.y}, {stayed_high, before.low.y}}, settled_, list);
    return true;
}

// A caster that settles or goes changes only the texels that it covers: drawing the whole map anew for one of them
// stopped a walk round the college for a tenth of a second. Where the changes cover much of the map, or one falls
// outside a map that holds the whole level, it is drawn anew whole.
bool sun_shadows::renew_changed(const std::vector<held_caster>& held, draw_list& list) {
    std::vector<held_caster> changed;
    std::ranges::set_symmetric_difference(held, far_held_, std::back_inserter(changed),
                                          [](const auto& one, const auto& other) { return before(one, other); });
    std::vector<region> parts;
    int64_t area = 0;
    for (const held_caster& each : changed) {
        bool whole = false;
        const region part = far_.texels_of(each.box, whole);
        if (far_holds_all_ && !whole) return false;
        if (glm::any(glm::lessThanEqual(part.high, part.low))) continue;
        area += int64_t{part.high.x - part.low.x} * (part.high.y - part.low.y);
        parts.push_back(part);
    }
    constexpr int64_t most_renewed = 4;  // of the map's area: past a quarter, one whole drawing costs less
    if (area * most_renewed > int64_t{far_.size()} * far_.size()) return false;
    for (const region& part : parts) far_.renew(part, settled_, list);
    return true;
}

void sun_shadows::plan_far(const view& seen, vec3 to_sun, draw_list& list, bool made) {
    // From high up, the ground that is looked at lies further off.
    const vec3 wanted = seen.position + seen.forward() * std::max(far_lead, seen.position.y * 1.5f);
    std::vector<held_caster> held;
    held.reserve(settled_.size());
    for (mesh_renderer* caster : settled_)
        held.push_back({caster->self().serial(), caster->drawn().first_picture, caster->drawn().box});
    std::ranges::sort(held, [](const auto& one, const auto& other) { return before(one, other); });
    const bool kept = !made && angle_between(to_sun, far_to_sun_) < sun_slack &&
                      (far_holds_all_ || follow(wanted, list)) && renew_changed(held, list);
    far_held_ = std::move(held);
    if (kept) return;
    far_following_ = false;
    far_to_sun_ = to_sun;

    const bounds all = box_round(settled_);
    const float whole_radius = length(all.size()) * 0.6f;  // with room for the rim, where shadows fade
    far_holds_all_ = !all.empty() && whole_radius < far_radius;
    far_.place(far_holds_all_ ? all.center() : wanted, std::clamp(whole_radius, smallest_radius, far_radius), to_sun);
    far_.renew(far_.window(), settled_, list);
}

// The map is no larger than its casters need, in a few sizes, so that it seldom changes.
void sun_shadows::plan_near(const view& seen, vec3 to_sun, draw_list& list) {
    const bounds all = box_round(moving_);
    const float needed = length(all.size()) / 2;
    const bool holds_all = !all.empty() && needed < near_radius;
    float radius = near_radius;
    while (holds_all && radius / 2 > std::max(needed, smallest_near_radius)) radius /= 2;
    near_.place(holds_all ? all.center() : seen.position + seen.forward() * near_lead, radius, to_sun);
    near_.casters = list.add_casters(moving_, frustum{near_.to_clip}, moving_caster_error);
    near_.stale = true;
}

std::vector<bounds> sun_shadows::choose_casters(const scenery& scene, const view& seen, vec3 to_sun) {
    settled_.clear();
    moving_.clear();
    std::vector<bounds> falls;
    const frustum volume{seen.to_clip};
    for (mesh_renderer* renderer : scene.renderers) {
        if (!casts_shadow(*renderer) || !seen.shows(renderer->self())) continue;
        if (renderer->drawn().settled) {
            settled_.push_back(renderer);
        } else if (const bounds& box = renderer->drawn().box; seen.distance_to(box) < near_lead + near_radius) {
            const bounds fall = with_shadow(box, to_sun);
            if (!volume.touches(fall)) continue;
            moving_.push_back(renderer);
            falls.push_back(fall);
        }
    }
    return falls;
}

void sun_shadows::plan(const view& seen, vec3 to_sun, draw_list& list) {
    const bool made = far_.depths.size() != far_format().size;  // and so holds nothing yet
    far_.depths.require(far_format());
    near_.depths.require(map_format(1024, 2048));
    plan_far(seen, to_sun, list, made);
    plan_near(seen, to_sun, list);
}

void sun_shadows::draw(const draw_list& list, view_uniforms& uniforms) {
    gl::bind_drawn_texture(gl::texture_unit::far_shadows, 0);
    gl::bind_drawn_texture(gl::texture_unit::near_shadows, 0);
    far_.draw(list);
    near_.draw(list);
    gl::bind_drawn_texture(gl::texture_unit::far_shadows, far_.depths.texture());
    gl::bind_drawn_texture(gl::texture_unit::near_shadows, near_.depths.texture());

    const mat4 clip_to_map = compose(vec3{0.5f}, quat{}, vec3{0.5f});
    uniforms.to_far_shadows = clip_to_map * far_.to_clip(ivec2{0});
    uniforms.to_near_shadows = clip_to_map * near_.to_clip;
    const float far_share = 1.0f / static_cast<float>(far_.size());
    uniforms.shadow_texels = {far_.texel, near_.texel, far_share, near_.texel_share()};
    uniforms.far_window = {vec2{far_.middle} * far_share, 0, 0};
}

}  // namespace talvik
