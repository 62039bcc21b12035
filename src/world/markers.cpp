#include "world/markers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/loop.h"

namespace talvik::markers {
namespace {

constexpr float fingertip = 48.0f / 720;  // of the screen's height: 48 px of a 720 px screen
constexpr float least_scale = 0.05f;

bool on_screen(vec2 at, float radius, vec2 screen) {
    return at.x >= radius && at.y >= radius && at.x <= screen.x - radius && at.y <= screen.y - radius;
}

bool covered(vec2 at, float radius, std::span<const ui_box> boxes) {
    return std::ranges::any_of(boxes, [&](const ui_box& box) { return box.grown(radius).contains(at); });
}

// The nearest place just outside `box` on one of its four sides that stays on the screen, and, if there is one, that
// no other box covers either.
std::optional<vec2> way_out(vec2 at, const ui_box& box, float radius, std::span<const ui_box> boxes, vec2 screen) {
    const ui_box around = box.grown(radius + 1);
    const vec2 sides[] = {{around.low.x, at.y}, {around.high.x, at.y}, {at.x, around.low.y}, {at.x, around.high.y}};
    std::optional<vec2> best, best_free;
    for (const vec2 side : sides) {
        if (!on_screen(side, radius, screen)) continue;
        const auto nearer = [&](const std::optional<vec2>& than) {
            return !than || distance(at, side) < distance(at, *than);
        };
        if (nearer(best)) best = side;
        if (!covered(side, radius, boxes) && nearer(best_free)) best_free = side;
    }
    return best_free ? best_free : best;
}

}  // namespace

float scale(float distance, float field_of_view, bool by_touch) {
    const float shown = std::clamp(distance / full_size_from, least_scale, 1.0f);
    if (!by_touch) return shown;
    // The height of the view at that distance, in m, of which the bubble must span a fingertip's share.
    const float view_height = 2 * distance * std::tan(radians(field_of_view) / 2);
    return std::max(shown, view_height * fingertip / bubble_across);
}

float radius_on_screen(float marker_scale, float depth, float field_of_view, float screen_height) {
    const float view_height = 2 * depth * std::tan(radians(field_of_view) / 2);  // m, at its depth
    return quad_size * marker_scale / 2 / view_height * screen_height;
}

vec2 clear_of(vec2 at, float radius, std::span<const ui_box> boxes, vec2 screen) {
    // Each move leaves one box; a box that it enters is left in the next round.
    for (size_t round = 0; round <= boxes.size(); ++round) {
        const auto box = std::ranges::find_if(boxes, [&](const ui_box& b) { return b.grown(radius).contains(at); });
        if (box == boxes.end()) return at;
        const auto out = way_out(at, *box, radius, boxes, screen);
        if (!out) return at;
        at = *out;
    }
    return at;
}

std::span<const ref<mesh_renderer>> meshes_of(object thing) {
    static object kept_for;
    static uint64_t components_then = 0, arrangement_then = 0;
    static std::vector<ref<mesh_renderer>> kept;
    if (thing != kept_for || component_changes() != components_then || arrangement_changes() != arrangement_then) {
        kept = thing.get_all_in_children<mesh_renderer>();
        kept_for = thing;
        components_then = component_changes();
        arrangement_then = arrangement_changes();
    }
    return kept;
}

std::optional<ui_box> picture_box(const camera& view, object thing) {
    return picture_box(view, meshes_of(thing));
}

std::optional<ui_box> picture_box(const camera& view, std::span<const ref<mesh_renderer>> meshes) {
    bounds box;
    for (const auto& renderer : meshes) box.add(renderer->world_bounds());
    if (box.empty()) return std::nullopt;
    ui_box covers{vec2{std::numeric_limits<float>::max()}, vec2{std::numeric_limits<float>::lowest()}};
    // The lens is read once for the eight corners, not once for each: markers ask for her box in most frames.
    const camera::projector lens = view.projection();
    for (int corner = 0; corner < 8; ++corner) {
        const vec3 at = lens.to_viewport({corner & 1 ? box.high.x : box.low.x, corner & 2 ? box.high.y : box.low.y,
                                          corner & 4 ? box.high.z : box.low.z});
        if (at.z <= 0) return std::nullopt;
        covers.low = glm::min(covers.low, vec2{at});
        covers.high = glm::max(covers.high, vec2{at});
    }
    return covers;
}

}  // namespace talvik::markers
