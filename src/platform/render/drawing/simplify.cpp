#include "platform/render/drawing/simplify.h"

#include <meshoptimizer.h>

namespace talvik {
namespace {

constexpr float finest_error = 0.001f;  // m
constexpr float error_step = 2;         // factor from one level to the next
constexpr float worthwhile = 0.85f;     // a level is kept when it has at most this share of the triangles before it
constexpr size_t fewest_indices = 36;   // a box gains nothing

// The simplifier sees only shape, so it is shown brightness as relief: shading painted on a flat floor then counts as
// detail. This is the height from black to white, as a share of the mesh's width and at most.
constexpr float relief_share = 0.02f;
constexpr float highest_relief = 0.5f;  // m

vec3 rgb(pixel tint) {
    return vec3{tint.r, tint.g, tint.b} / 255.0f;
}

float brightness(pixel tint) {
    return dot(rgb(tint), vec3{1.0f / 3});
}

// Whether two vertices at one place differ only by their normal and the shading that goes with it.
bool same_surface(const mesh_vertex& a, const mesh_vertex& b) {
    constexpr float hue_tolerance = 0.04f, shading_tolerance = 0.22f;
    // The two faces of a leaf must stay apart: welded, they have no rim, and shrink to nothing without any error.
    constexpr float back_to_back = -0.9f;
    if (dot(normalized(vec3{a.normal}), normalized(vec3{b.normal})) < back_to_back) return false;
    return a.uv == b.uv && distance(normalized(rgb(a.tint)), normalized(rgb(b.tint))) < hue_tolerance &&
           std::abs(brightness(a.tint) - brightness(b.tint)) < shading_tolerance;
}

// The mesh with its creases closed, since the simplifier would not move any vertex that lies on several of them.
struct welded_mesh {
    std::vector<vec3> positions;
    std::vector<std::vector<uint32_t>> originals;  // for each position
    std::vector<uint32_t> indices;
};

welded_mesh weld(std::span<const mesh_vertex> vertices, std::span<const uint32_t> indices) {
    const auto place = [&](uint32_t index) {
        const vec3& position = vertices[index].position;
        return std::tuple{position.x, position.y, position.z};
    };
    std::vector<uint32_t> used{indices.begin(), indices.end()};
    std::ranges::sort(used);
    used.erase(std::unique(used.begin(), used.end()), used.end());
    std::ranges::stable_sort(used, {}, place);

    welded_mesh welded;
    std::unordered_map<uint32_t, uint32_t> welded_index;
    size_t first_here = 0;
    for (const uint32_t index : used) {
        if (!welded.positions.empty() && welded.positions.back() != vertices[index].position) {
            first_here = welded.positions.size();
        }
        size_t match = first_here;
        while (match < welded.positions.size() &&
               !same_surface(vertices[welded.originals[match][0]], vertices[index])) {
            ++match;
        }
        if (match == welded.positions.size()) {
            welded.positions.push_back(vertices[index].position);
            welded.originals.emplace_back();
        }
        welded.originals[match].push_back(index);
        welded_index[index] = static_cast<uint32_t>(match);
    }
    for (const uint32_t index : indices) welded.indices.push_back(welded_index[index]);
    return welded;
}

// Vertices that share a place rise together, so that seams stay shut.
void raise_relief(welded_mesh& welded, std::span<const mesh_vertex> vertices, float height) {
    for (size_t first = 0, end = 0; first < welded.positions.size(); first = end) {
        const vec3 position = welded.positions[first];
        vec3 normal{0};
        float total = 0, count = 0;
        for (; end < welded.positions.size() && welded.positions[end] == position; ++end) {
            for (const uint32_t original : welded.originals[end]) {
                normal += vertices[original].normal;
                total += brightness(vertices[original].tint);
                ++count;
            }
        }
        for (size_t i = first; i < end; ++i) welded.positions[i] += normalized(normal) * (height * total / count);
    }
}

// Back to the real vertices: each corner takes the one at its place that faces most like its new triangle.
std::vector<uint32_t> unweld(const welded_mesh& welded, std::span<const mesh_vertex> vertices) {
    std::vector<uint32_t> indices;
    indices.reserve(welded.indices.size());
    for (size_t first = 0; first < welded.indices.size(); first += 3) {
        const auto choices = [&](size_t corner) -> auto& { return welded.originals[welded.indices[first + corner]]; };
        const auto place = [&](size_t corner) { return vertices[choices(corner).front()].position; };
        const vec3 facing = cross(place(1) - place(0), place(2) - place(0));
        for (size_t corner = 0; corner < 3; ++corner) {
            indices.push_back(*std::ranges::max_element(
                choices(corner), {}, [&](uint32_t original) { return dot(vertices[original].normal, facing); }));
        }
    }
    return indices;
}

}  // namespace

std::vector<detail_level> detail_levels(std::span<const mesh_vertex> vertices, std::span<const uint32_t> indices,
                                        bool keep_rim) {
    std::vector<detail_level> levels{{.indices = {indices.begin(), indices.end()}}};
    if (indices.size() <= fewest_indices) return levels;
    welded_mesh welded = weld(vertices, indices);
    const auto width = [&] {
        return meshopt_simplifyScale(&welded.positions[0].x, welded.positions.size(), sizeof(vec3));
    };
    raise_relief(welded, vertices, std::min(width() * relief_share, highest_relief));

    const float extent = width();
    for (float error = finest_error; error < extent / 6 && welded.indices.size() > fewest_indices;
         error *= error_step) {
        std::vector<uint32_t>& kept = welded.indices;
        kept.resize(meshopt_simplify(kept.data(), kept.data(), kept.size(), &welded.positions[0].x,
                                     welded.positions.size(), sizeof(vec3), 0, error / extent,
                                     keep_rim ? meshopt_SimplifyLockBorder : 0, nullptr));
        if (kept.empty()) break;
        if (static_cast<float>(kept.size()) > worthwhile * static_cast<float>(levels.back().indices.size())) continue;
        levels.push_back({.error = error, .indices = unweld(welded, vertices)});
    }
    for (detail_level& level : levels) {
        meshopt_optimizeVertexCache(level.indices.data(), level.indices.data(), level.indices.size(), vertices.size());
    }
    return levels;
}

}  // namespace talvik
