#include "platform/render/drawing/draw_list.h"

#include <deque>

#include "platform/render/device/commands.h"

namespace talvik {
namespace {

// In pixels.
constexpr float scenery_error = 1.4f;
constexpr float character_error = 0.7f;  // clothes lie only millimetres above one another
constexpr float smallest_drawn = 3;

// In metres to a pixel: what is drawn smaller goes without.
constexpr float whole_picture_range = 0.003f;
constexpr float outline_range = 0.008f;
constexpr float soft_shadow_range = 0.011f;

// Calls `visit(part, piece, box in the world)`.
void for_each_piece(const drawn_state& state, const frustum& volume, auto&& visit) {
    size_t counted = 0;
    for (int part = 0; part < std::ssize(state.mesh->parts); ++part) {
        for (const mesh_piece& piece : state.mesh->parts[part].pieces) {
            const bounds& box = state.mesh->deforms() ? state.box : state.piece_boxes[counted++];
            if (volume.touches(box)) visit(part, piece, box);
        }
    }
}

bool is_character(mesh_renderer& renderer, int part) {
    return !renderer.drawn().joint_matrices.empty() || renderer.material_at(part).outline > 0;
}

bool touches_any(const bounds& box, std::span<const bounds> others) {
    return std::ranges::any_of(others, [&](const bounds& other) {
        return glm::all(glm::lessThanEqual(glm::max(box.low, other.low), glm::min(box.high, other.high)));
    });
}

// A graphics card is better served by few shaders and few draws than by cheap pixels.
void choose_light(draw_key& key, const bounds& box, float pixel, const light_reach& reach) {
    const bool thrifty = gl::device().software;
    key.lamps = !thrifty || touches_any(box, reach.lamps);
    // A fine shadow would not show on glass, nor on leaves, which also lie many deep.
    const bool plain = key.surface->blend == blending::opaque || key.surface->shader == shading::water;
    if (key.character || (thrifty && !plain)) return;
    key.moving_shadows = !thrifty || touches_any(box, reach.moving_shadows);
    key.soft_shadows = key.moving_shadows || pixel < soft_shadow_range;
}

constexpr int floor_stage = 0;
// Clothes lie over the body, so they go first and hide it.
constexpr float worn_lead = 0.5f;  // m

// Floors first, and then near before far. A floor hides the layers of ground and the footings below it, which are
// many, while what stands on it covers little of it.
int stage_of(const bounds& box, float away) {
    constexpr float stage_ends[] = {12, 24, 48};           // m
    constexpr float floor_height = 0.4f, floor_width = 3;  // m
    const bool is_floor = box.size().y < floor_height && length(box.size()) > floor_width;
    return is_floor ? floor_stage : floor_stage + 1 + (std::ranges::upper_bound(stage_ends, away) - stage_ends);
}

// Floors are laid on floors, paths on lawns and rugs on boards, and the one nearest the eye in height hides the rest.
float floor_order(const drawn_state& state, const mesh_piece& piece, vec3 eye) {
    const vec3 middle = piece.box.center();
    return std::abs(eye.y - (state.matrix * vec4{middle.x, piece.height, middle.z, 1}).y);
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

unsigned own_buffer(prepared_part& part) {
    if (part.buffer == 0) gl::fill<mesh_vertex>(part.buffer, GL_ARRAY_BUFFER, part.vertices, GL_STATIC_DRAW);
    return part.buffer;
}

}  // namespace

void draw_list::begin(const scenery& scene) {
    scene_ = &scene;
    posed_.clear();
    indices_.clear();
}

draw_list::item draw_list::make_item(mesh_renderer& renderer, int part, const detail_level& level) {
    drawn_state& state = renderer.drawn();
    item made{.key = {.surface = &renderer.material_at(part),
                      .mirrored = state.mirrored,
                      .character = is_character(renderer, part)},
              .level = &level,
              .state = &state};
    if (state.mesh->deforms()) {
        made.key.vertices = posed_.buffer();
        made.first_vertex = posed_.require(renderer, part, level);
    } else if (!state.pool_starts.empty()) {
        made.key.vertices = scene_->pool;
        made.first_vertex = state.pool_starts[part];
    } else {
        made.key.vertices = own_buffer(state.mesh->parts[part]);
        made.key.matrix = &state.matrix;
    }
    return made;
}

// Faces that are turned away are dropped here, where it costs a tenth of what it does in software OpenGL.
void draw_list::append(const item& piece, faces wanted) {
    const std::vector<uint32_t>& source = piece.level->indices;
    const auto append_if = [&](auto&& keep) {
        size_t end = indices_.size();
        indices_.resize(end + source.size());
        for (size_t first = 0; first < source.size(); first += 3) {
            for (size_t corner = 0; corner < 3; ++corner) {
                indices_[end + corner] = piece.first_vertex + source[first + corner];
            }
            end += keep(first) ? 3 : 0;
        }
        indices_.resize(end);
    };
    if (wanted == faces::both || (wanted == faces::front && piece.key.surface->two_sided)) {
        append_if([](size_t) { return true; });
    } else if (piece.state->mesh->deforms()) {
        const std::span<const mesh_vertex> posed = posed_.from(piece.first_vertex);
        append_if([&](size_t first) {
            const auto corner = [&](size_t which) { return posed[source[first + which]].position; };
            const vec3 front = cross(corner(1) - corner(0), corner(2) - corner(0)), to_eye = eye_ - corner(0);
            const float facing = dot(front, to_eye) * (piece.key.mirrored ? -1.0f : 1.0f);
            // An outline is pushed outward, which turns some faces at the silhouette over.
            const auto edge_on = [&](float cosine) {
                return facing * facing < cosine * cosine * dot(front, front) * dot(to_eye, to_eye);
            };
            if (wanted == faces::front) return facing > 0;
            // From afar only those near the silhouette show; from close by the others line sleeves and hair.
            return facing > 0 ? edge_on(0.14f) : !piece.key.distant || edge_on(0.7f);
        });
    } else {
        const vec4 local_eye = inverse(piece.state->matrix) * vec4{eye_, 1};
        append_if([&](size_t first) {
            return wanted == faces::back || !(dot(piece.level->planes[first / 3], local_eye) < 0);
        });
    }
}

// Each draw comes where its first item stood, and keeps its items' order.
std::vector<draw_call> draw_list::merge(std::span<const item> items, faces wanted) {
    std::vector<std::vector<const item*>> groups;
    std::map<draw_key, size_t> group_of_key;
    for (const item& each : items) {
        const auto [entry, is_new] = group_of_key.try_emplace(each.key, groups.size());
        if (is_new) groups.emplace_back();
        groups[entry->second].push_back(&each);
    }
    std::vector<draw_call> calls;
    for (const std::vector<const item*>& group : groups) {
        const size_t first = indices_.size();
        for (const item* each : group) append(*each, wanted);
        if (indices_.size() > first)
            calls.push_back({group[0]->key, first, indices_.size() - first, group[0]->distance});
    }
    return calls;
}

// The clumps of a still mesh that are in the way, or none.
std::vector<bool> draw_list::clumps_in_sight(mesh_renderer& renderer, const view& seen, bounds& gone_box) {
    const sight_line sight{seen.position, seen.rotation, seen.eye.subject_distance};
    const drawn_state& state = renderer.drawn();
    std::vector<bool> gone;
    const bounds room = sight.room();
    if (state.mesh->clumps.empty() || !touches_any(state.box, {&room, 1})) return gone;
    const bounds own_room = room.transformed(inverse(state.matrix));  // in the mesh's space, where the clumps are
    for (uint32_t each = 0; each < state.mesh->clumps.size(); ++each) {
        const mesh_clump& clump = state.mesh->clumps[each];
        if (!touches_any(clump.box, {&own_room, 1})) continue;
        const left_out key{&seen.eye, &renderer, each};
        if (!sight.covered_by(clump, state.matrix, left_out_before_.contains(key))) continue;
        const bounds box = clump.box.transformed(state.matrix);
        gone.resize(state.mesh->clumps.size());
        gone[each] = true;
        gone_box.add(box);
        left_out_.insert(key);
    }
    return gone;
}

camera_draws draw_list::add_visible(const view& seen, const light_reach& reach) {
    const frustum volume{seen.to_clip};
    const auto of_this_camera = [&](const left_out& each) { return each.eye == &seen.eye; };
    left_out_before_.clear();
    std::ranges::copy_if(left_out_, std::inserter(left_out_before_, left_out_before_.end()), of_this_camera);
    std::erase_if(left_out_, of_this_camera);
    std::deque<detail_level> cleared;  // for the items that lost clumps to the line of sight
    std::vector<item> solid, see_through;
    for (mesh_renderer* renderer : scene_->renderers) {
        const drawn_state& state = renderer->drawn();
        if (!volume.touches(state.box) || !seen.shows(renderer->self())) continue;
        bounds gone_box;
        const std::vector<bool> gone = clumps_in_sight(*renderer, seen, gone_box);
        for_each_piece(state, volume, [&](int part, const mesh_piece& piece, const bounds& box) {
            const float away = seen.distance_to(box), pixel = away * seen.pixel_size;
            if (away > renderer->draw_distance || length(box.size()) < smallest_drawn * pixel) return;
            const float error = pixel * (is_character(*renderer, part) ? character_error : scenery_error);
            const float detail = renderer->material_at(part).detail;
            item made = make_item(*renderer, part, piece.level_for(error / (state.scale * detail)));
            const std::vector<uint32_t>& clump_of = state.mesh->parts[part].clump_of;
            if (!gone.empty() && !clump_of.empty() && touches_any(box, {&gone_box, 1})) {
                made.level = &cleared.emplace_back(without_clumps(*made.level, clump_of, gone));
                if (made.level->indices.empty()) return;
            }
            made.distance = away;
            made.key.distant = made.key.character && pixel > whole_picture_range;
            choose_light(made.key, box, pixel, reach);
            if (!made.key.surface->see_through()) made.key.stage = stage_of(box, away);
            made.order = made.key.stage == floor_stage ? floor_order(state, piece, seen.position)
                         : renderer->skeleton()        ? away - worn_lead
                                                       : away;
            (made.key.surface->see_through() ? see_through : solid).push_back(made);
        });
    }
    std::ranges::stable_sort(solid, {}, [](const item& each) { return std::pair{each.key.stage, each.order}; });
    std::ranges::stable_sort(see_through, std::greater{}, &item::distance);

    std::vector<item> outlined;
    std::ranges::copy_if(solid, std::back_inserter(outlined), [&](const item& each) {
        return each.key.surface->outline > 0 && each.distance * seen.pixel_size < outline_range;
    });
    eye_ = seen.position;
    return {merge(solid, faces::front), merge(outlined, faces::back), merge(see_through, faces::front)};
}

std::vector<draw_call> draw_list::add_casters(std::span<mesh_renderer* const> casters, const frustum& lit,
                                              float allowed_error) {
    static const material any_solid;
    std::vector<item> items;
    for (mesh_renderer* renderer : casters) {
        const drawn_state& state = renderer->drawn();
        for_each_piece(state, lit, [&](int part, const mesh_piece& piece, const bounds& box) {
            const material& surface = renderer->material_at(part);
            if (!surface.casts_shadow() || length(box.size()) < 4 * allowed_error) return;
            item& made = items.emplace_back(make_item(*renderer, part, piece.level_for(allowed_error / state.scale)));
            if (surface.blend != blending::cutout) made.key.surface = &any_solid;
            made.key.distant = made.key.character;
            made.key.mirrored = made.key.character = false;
        });
    }
    return merge(items, faces::both);
}

std::vector<draw_call> draw_list::add_rehearsals(bool with_lamps) {
    static gl::name one_vertex;
    gl::fill<mesh_vertex>(one_vertex, GL_ARRAY_BUFFER, std::array<mesh_vertex, 1>{});
    const size_t first = indices_.size();
    indices_.insert(indices_.end(), {0, 0, 0});

    const bounds here{vec3{0}, vec3{0}};
    std::vector<light_reach> reaches{{}, {.moving_shadows = {here}}};
    if (with_lamps) reaches.insert(reaches.end(), {{.lamps = {here}}, {{here}, {here}}});
    std::set<draw_key> known;
    std::vector<draw_call> calls;
    for (const light_reach& reach : reaches) {
        for (mesh_renderer* renderer : scene_->renderers) {
            for (int part = 0; part < renderer->material_count(); ++part) {
                for (const float pixel : {0.0f, soft_shadow_range}) {
                    draw_key key{&renderer->material_at(part), one_vertex};
                    key.character = key.distant = is_character(*renderer, part);
                    choose_light(key, here, pixel, reach);
                    if (known.insert(key).second) calls.push_back({key, first, 3});
                }
            }
        }
    }
    return calls;
}

void draw_list::upload() {
    posed_.upload();
    gl::fill<uint32_t>(index_buffer_, GL_ELEMENT_ARRAY_BUFFER, indices_);
}

void draw_list::bind_indices() const {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
}

}  // namespace talvik
