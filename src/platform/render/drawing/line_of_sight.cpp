#include "platform/render/drawing/line_of_sight.h"

namespace talvik {
namespace {

bool touches(const bounds& a, const bounds& b) {
    return glm::all(glm::lessThanEqual(glm::max(a.low, b.low), glm::min(a.high, b.high)));
}

// What covers her from the lens is left out: foliage, since a narrow lens inside a crown or looking through one shows
// only leaves, and crowns have no colliders to keep the camera out; and posts, which the camera passes by to keep her
// in sight. Walls keep the camera out by their colliders. Each goes whole, as a clump, rather than in shards, and what
// only stands beside the line, even right beside the lens, stays. Without a subject, only what holds the lens goes.
constexpr float foliage_room = 1;  // m short of her, so that the bush that she stands in stays
constexpr float post_room = 0.5f;  // m short of her, so that the lamp post that she leans on stays
constexpr float her_reach = 0.3f;  // m round the point that the camera follows: half her width, and a little more
constexpr float lens_room = 0.2f;  // m round the lens
// A crown's cards beside the lens, though they do not cover her, would be cut straight by the near plane.
constexpr float foliage_lens_room = 0.6f;  // m
// A clump that is left out comes back only once it is this much further off, so that it does not flicker on and off as
// the camera turns.
constexpr float held = 0.4f;  // m

struct sight_line {
    // Whether the clump covers her, or holds the lens; one that did is kept out a little longer.
    bool covered_by(const mesh_clump& clump, const mat4& matrix, bool was) const {
        const float hold = was ? held : 0;
        const auto covers = [&](const bounds& box) {
            return holds_lens(box, clump.foliage, hold) || box_hides_her(box, clump.foliage, hold);
        };
        const auto island_covers = [&](const mesh_clump::island& each) {
            const bounds box = each.box.transformed(matrix);
            return holds_lens(box, clump.foliage, hold) ||
                   (box_hides_her(box, clump.foliage, hold) && triangles_hide_her(each, matrix, clump.foliage, hold));
        };
        return covers(clump.box.transformed(matrix)) && std::ranges::any_of(clump.islands, island_covers);
    }
    bool holds_lens(const bounds& box, bool foliage, float hold) const {
        const float room = (foliage ? foliage_lens_room : lens_room) + hold;
        return bounds{box.low - room, box.high + room}.contains(lens);
    }
    bool box_hides_her(const bounds& box, bool foliage, float hold) const {
        std::array<vec3, 8> seen;
        float near = INFINITY;
        for (int corner = 0; corner < 8; ++corner) {
            const vec3 point{corner & 1 ? box.high.x : box.low.x, corner & 2 ? box.high.y : box.low.y,
                             corner & 4 ? box.high.z : box.low.z};
            seen[corner] = to_view * (point - lens);
            near = std::min(near, seen[corner].z);
        }
        if (near >= nearest(foliage)) return false;
        vec2 low{INFINITY}, high{-INFINITY};
        const auto add = [&](vec3 point) {
            low = glm::min(low, vec2{point} / point.z);
            high = glm::max(high, vec2{point} / point.z);
        };
        for (int corner = 0; corner < 8; ++corner) {
            if (seen[corner].z >= before_lens) add(seen[corner]);
            for (const int edge : {1, 2, 4}) {  // where its edges pass the lens
                const vec3 a = seen[corner], b = seen[corner | edge];
                if ((corner & edge) == 0 && (a.z < before_lens) != (b.z < before_lens))
                    add(glm::mix(a, b, (before_lens - a.z) / (b.z - a.z)));
            }
        }
        return in_window(low, high, hold);
    }
    // Closer than its box: by its triangles, while the whole island is before the lens.
    bool triangles_hide_her(const mesh_clump::island& island, const mat4& matrix, bool foliage, float hold) const {
        std::vector<vec3> seen;
        seen.reserve(island.corners.size());
        for (const vec3& corner : island.corners) {
            seen.push_back(to_view * (vec3{matrix * vec4{corner, 1}} - lens));
            if (seen.back().z < before_lens) return true;
        }
        return std::ranges::any_of(island.triangles, [&](const std::array<uint32_t, 3>& corners) {
            vec2 low{INFINITY}, high{-INFINITY};
            float near = INFINITY;
            for (const uint32_t corner : corners) {
                near = std::min(near, seen[corner].z);
                low = glm::min(low, vec2{seen[corner]} / seen[corner].z);
                high = glm::max(high, vec2{seen[corner]} / seen[corner].z);
            }
            return near < nearest(foliage) && in_window(low, high, hold);
        });
    }
    float nearest(bool foliage) const { return subject_distance - (foliage ? foliage_room : post_room); }
    // Whether what spans these slopes from the middle of the picture covers her.
    bool in_window(vec2 low, vec2 high, float hold) const {
        if (subject_distance <= 0) return false;
        const float window = (her_reach + hold) / subject_distance;
        return glm::all(glm::lessThanEqual(low, vec2{window})) && glm::all(glm::greaterThanEqual(high, vec2{-window}));
    }
    // Where anything that covers her must reach into.
    bounds room() const {
        constexpr float widest = std::max({her_reach, lens_room, foliage_lens_room}) + held;
        const vec3 end = lens + rotation * world_forward * subject_distance;
        return {glm::min(lens, end) - widest, glm::max(lens, end) + widest};
    }

    static constexpr float before_lens = 0.05f;  // m, where what lies in the picture begins

    vec3 lens;
    quat rotation;
    float subject_distance = 0;  // m
    quat to_view = inverse(rotation);
};

}  // namespace

// The level without the triangles of the clumps that are gone.
detail_level without_clumps(const detail_level& level, std::span<const uint32_t> clump_of,
                            const std::vector<bool>& gone) {
    detail_level kept{.error = level.error};
    for (size_t first = 0; first < level.indices.size(); first += 3) {
        const uint32_t clump = clump_of[level.indices[first]];
        if (clump != no_clump && gone[clump]) continue;
        kept.indices.insert(kept.indices.end(), level.indices.begin() + first, level.indices.begin() + first + 3);
        if (!level.planes.empty()) kept.planes.push_back(level.planes[first / 3]);
    }
    return kept;
}

void sight_clearing::begin(const view& seen) {
    // What a camera that has not drawn for so long left out is forgotten, as the camera may be gone.
    constexpr int64_t forgotten_after = 64;  // pictures
    seen_ = &seen;
    ++picture_;
    before_.clear();
    std::erase_if(left_out_, [&](const auto& entry) {
        const auto& [each, picture] = entry;
        if (each.eye == &seen.eye) before_.insert(each);
        return each.eye == &seen.eye || picture < picture_ - forgotten_after;
    });
}

std::vector<bool> sight_clearing::in_the_way(mesh_renderer& renderer, bounds& gone_box) {
    const sight_line sight{seen_->position, seen_->rotation, seen_->eye.subject_distance};
    const drawn_state& state = renderer.drawn();
    std::vector<bool> gone;
    const bounds room = sight.room();
    if (state.mesh->clumps.empty() || !touches(state.box, room)) return gone;
    const bounds own_room = room.transformed(inverse(state.matrix));  // in the mesh's space, where the clumps are
    std::vector<bounds> crowns_gone;                                  // in the mesh's space
    for (uint32_t each = 0; each < state.mesh->clumps.size(); ++each) {
        const mesh_clump& clump = state.mesh->clumps[each];
        if (!touches(clump.box, own_room)) continue;
        const left_out key{&seen_->eye, &renderer, each};
        if (!sight.covered_by(clump, state.matrix, before_.contains(key))) continue;
        gone.resize(state.mesh->clumps.size());
        gone[each] = true;
        gone_box.add(clump.box.transformed(state.matrix));
        left_out_.emplace(key, picture_);
        if (clump.foliage) crowns_gone.push_back(clump.box);
    }
    // A trunk would stand bare without its crown, so it goes with it; a lamp post at the crown's edge stays.
    const auto holds_up = [](const bounds& post, const bounds& crown) {
        const vec2 middle = vec2{post.center().x, post.center().z}, edge = vec2{crown.size().x, crown.size().z} / 4.0f;
        return touches(post, crown) && glm::all(glm::greaterThanEqual(middle, vec2{crown.low.x, crown.low.z} + edge)) &&
               glm::all(glm::lessThanEqual(middle, vec2{crown.high.x, crown.high.z} - edge));
    };
    for (uint32_t each = 0; each < state.mesh->clumps.size() && !crowns_gone.empty(); ++each) {
        const mesh_clump& clump = state.mesh->clumps[each];
        if (clump.foliage || gone[each]) continue;
        if (std::ranges::none_of(crowns_gone, [&](const bounds& crown) { return holds_up(clump.box, crown); }))
            continue;
        gone[each] = true;
        gone_box.add(clump.box.transformed(state.matrix));
    }
    return gone;
}

}  // namespace talvik
