#include "platform/render/drawing/shadows.h"

#include <glm/ext/matrix_clip_space.hpp>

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
constexpr float far_lost = 30;                 // m of lag at which the map cannot wait for its successor
constexpr int successor_shares = 8;            // pictures
constexpr float sun_slack = 0.5f;              // degrees

gl::target_format map_format(int in_software, int in_hardware) {
    const int size = gl::device().software ? in_software : std::min(in_hardware, gl::device().max_texture_size);
    return {.size = ivec2{size}, .has_color = false};
}

gl::target_format far_format() {
    return map_format(3072, 4096);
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

uint64_t fingerprint(std::span<mesh_renderer* const> casters) {
    constexpr uint64_t mixer = 0x100000001b3;
    uint64_t print = 1;
    for (mesh_renderer* caster : casters) {
        print = (print * mixer ^ caster->self().serial()) * mixer ^ caster->drawn().first_picture;
    }
    return print;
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
    if (!adds) glClear(GL_DEPTH_BUFFER_BIT);
    // The rim stays clear, and so all that lies beyond the map is lit.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, depths.size().x - 2, depths.size().y - 2);
    bind_uniforms({.to_clip = to_clip});
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 1);
    draw_surfaces(list, casters, surface_pass::caster);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void sun_shadows::plan_far(const view& seen, vec3 to_sun, draw_list& list) {
    // From high up, the ground that is looked at lies further off.
    const vec3 wanted = seen.position + seen.forward() * std::max(far_lead, seen.position.y * 1.5f);
    const uint64_t content = fingerprint(settled_);
    const float lag = far_holds_all_ ? 0 : distance(wanted, far_.center);
    if (lag < far_lost && content == far_content_ && angle_between(to_sun, far_to_sun_) < sun_slack) {
        if (shares_drawn_ > 0 || lag > far_slack) plan_successor(wanted, list);
        return;
    }
    shares_drawn_ = 0;
    far_content_ = content;
    far_to_sun_ = to_sun;

    const bounds all = box_round(settled_);
    const float whole_radius = length(all.size()) * 0.6f;  // with room for the rim, where shadows fade
    far_holds_all_ = !all.empty() && whole_radius < far_radius;
    far_.place(far_holds_all_ ? all.center() : wanted, std::clamp(whole_radius, smallest_radius, far_radius), to_sun);
    far_.casters = list.add_casters(settled_, frustum{far_.to_clip}, far_.texel * caster_error);
    far_.stale = true;
    far_.adds = false;
}

void sun_shadows::plan_successor(vec3 around, draw_list& list) {
    successor_.depths.require(far_format());
    if (shares_drawn_ == 0) successor_.place(around, far_radius, far_to_sun_);
    std::vector<mesh_renderer*> share;
    for (size_t i = shares_drawn_; i < settled_.size(); i += successor_shares) share.push_back(settled_[i]);
    successor_.casters = list.add_casters(share, frustum{successor_.to_clip}, successor_.texel * caster_error);
    successor_.stale = true;
    successor_.adds = shares_drawn_ > 0;
    shares_drawn_ = (shares_drawn_ + 1) % successor_shares;
    if (shares_drawn_ == 0) far_ = std::exchange(successor_, {});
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
    far_.depths.require(far_format());
    near_.depths.require(map_format(1024, 2048));
    plan_far(seen, to_sun, list);
    plan_near(seen, to_sun, list);
}

void sun_shadows::draw(const draw_list& list, view_uniforms& uniforms) {
    gl::bind_drawn_texture(gl::texture_unit::far_shadows, 0);
    gl::bind_drawn_texture(gl::texture_unit::near_shadows, 0);
    far_.draw(list);
    successor_.draw(list);
    near_.draw(list);
    gl::bind_drawn_texture(gl::texture_unit::far_shadows, far_.depths.texture());
    gl::bind_drawn_texture(gl::texture_unit::near_shadows, near_.depths.texture());

    const mat4 clip_to_map = compose(vec3{0.5f}, quat{}, vec3{0.5f});
    uniforms.to_far_shadows = clip_to_map * far_.to_clip;
    uniforms.to_near_shadows = clip_to_map * near_.to_clip;
    uniforms.shadow_texels = {far_.texel, near_.texel, far_.texel_share(), near_.texel_share()};
}

}  // namespace talvik
