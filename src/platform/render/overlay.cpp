/*
 * Gathers batches of triangles from functions that enlist themselves, and offers helpers that
 * build such batches. Constructing a `screen_overlay` or `world_overlay` adds its function to the
 * list for that kind. Each request then calls the functions in the order they were enlisted and
 * drops batches without indices, so a source may hand over an empty one.
 */
#include "platform/render/overlay.h"

#include <cmath>

namespace talvik {
namespace {

template <class Overlay>
std::vector<typename Overlay::source>& sources() {
    // Local to the function so that it exists as soon as the first overlay enlists, whatever order
    // the globals of different files are constructed in.
    static std::vector<typename Overlay::source> enlisted;
    return enlisted;
}

template <class Overlay>
std::vector<overlay_batch> collect(const auto& view) {
    std::vector<overlay_batch> batches;
    for (const auto add_batches : sources<Overlay>()) add_batches(view, batches);
    std::erase_if(batches, [](const overlay_batch& batch) { return batch.indices.empty(); });
    return batches;
}

image draw_soft_dot() {
    constexpr int size = 64;
    image dot{size, size};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distance of the pixel's middle in half-widths of the picture. The outermost pixels
            // lie at 0.98 or more, past the end of the fade, so the square's edge stays clear.
            const float from_center = length((vec2{x, y} + 0.5f) / (size / 2.0f) - 1.0f);
            dot.at(x, y) = to_pixel(color{}.with_alpha(1 - glm::smoothstep(0.25f, 0.97f, from_center)));
        }
    }
    return dot;
}

}  // namespace

void overlay_batch::add_quad(const overlay_vertex& a, const overlay_vertex& b, const overlay_vertex& c,
                             const overlay_vertex& d) {
    // Indices count from the start of the batch: the second quad begins at 4 and adds 4, 5, 6 and
    // 4, 6, 7.
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void overlay_batch::add_picture(vec3 center, vec3 right, vec3 up, color tint) {
    const pixel bytes = to_pixel(tint);
    add_quad({center - right + up, {0, 0}, bytes}, {center + right + up, {1, 0}, bytes},
             {center + right - up, {1, 1}, bytes}, {center - right - up, {0, 1}, bytes});
}

pixel to_pixel(color value) {
    // Clamped before the cast, as brighter values would not fit a byte; 0.5 rounds to 128.
    const auto byte = [](float channel) { return static_cast<uint8_t>(std::lround(clamp01(channel) * 255)); };
    return {byte(value.r), byte(value.g), byte(value.b), byte(value.a)};
}

const texture& soft_dot() {
    static const texture dot{draw_soft_dot()};
    return dot;
}

screen_overlay::screen_overlay(source add_batches) {
    sources<screen_overlay>().push_back(add_batches);
}

world_overlay::world_overlay(source add_batches) {
    sources<world_overlay>().push_back(add_batches);
}

std::vector<overlay_batch> screen_batches(ivec2 screen_size) {
    return collect<screen_overlay>(screen_size);
}

std::vector<overlay_batch> world_batches(const overlay_view& view) {
    return collect<world_overlay>(view);
}

}  // namespace talvik
