#include "platform/render/drawing/draw_list.h"

#include <deque>

#include "platform/render/device/commands.h"
#include "platform/render/drawing/view_uniforms.h"

namespace talvik {
namespace {

// In pixels.
constexpr float scenery_error = 1.4f;
constexpr float character_error = 0.7f;  // clothes lie only millimetres above one another
constexpr float smallest_drawn = 3;

// In metres to a pixel: what is drawn smaller goes without.
constexpr float lining_range = 0.003f;
constexpr float outline_range = 0.008f;
constexpr float soft_shadow_range = 0.011f;

// Hardware blends a picture's two nearest levels, so the finest is read only where a pixel covers fewer than two of
// its texels; software GL reads the nearest level, so under the square root of two, which leaves room for a body that
// its pose stretches. `pixel` is in the mesh's own space. The estimate errs towards the finest: the distance is to the
// nearest corner of the body's box, and a texel's longer side, by which the driver goes, is never shorter than the
// mean of its sides that the density gives.
bool shows_finest_level(const material& surface, float uv_density, float pixel) {
    float texels = 0;  // across a metre, in the densest of its pictures
    for (const material_layer* layer : {&surface.main, &surface.second, &surface.third}) {
        if (!layer->picture) continue;
        const vec2 size{layer->picture.size()}, tiling = layer->tiling;
        texels = std::max(texels, uv_density * std::sqrt(size.x * size.y * std::abs(tiling.x * tiling.y)));
    }
    return pixel * texels < 2.0f;
}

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

// How many of the lamps, nearest first, must be visited to light what lies in the box: those after the last that
// reaches it add nothing.
int lamps_reaching(const bounds& box, std::span<const bounds> lamps) {
    for (auto index = std::ssize(lamps); index > 0; --index) {
        if (touches_any(box, lamps.subspan(static_cast<size_t>(index - 1), 1))) return static_cast<int>(index);
    }
    return 0;
}

// A graphics card is better served by few shaders and few draws than by cheap pixels.
void choose_light(draw_key& key, const bounds& box, float pixel, const light_reach& reach) {
    const bool thrifty = gl::device().software;
    key.lamps = thrifty ? lamps_reaching(box, reach.lamps) : most_lamps;
    // A fine shadow would not show on glass, nor on leaves, which also lie many deep.
    const bool plain = key.surface->blend == blending::opaque || key.surface->shader == shading::water;
    if (key.character || (thrifty && !plain)) return;
    key.moving_shadows = !thrifty || touches_any(box, reach.moving_shadows);
    key.soft_shadows = key.moving_shadows || pixel < soft_shadow_range;
}

bool is_floor(const bounds& box) {
    constexpr float floor_height = 0.4f, floor_width = 3;  // m
    return box.size().y < floor_height && length(box.size()) > floor_width;
}

// By shape, as the platform knows nothing of what a mesh stands for.
drawn_kind kind_of(const draw_key& key, const bounds& box) {
    constexpr float building_size = 8;  // m, across its box
    if (key.character) return drawn_kind::people;
    if (key.surface->wind != 0 || key.surface->blend == blending::cutout) return drawn_kind::foliage;
    if (is_floor(box)) return drawn_kind::ground;
    return length(box.size()) > building_size ? drawn_kind::buildings : drawn_kind::props;
}

// Clothes lie over the body, so they go first and hide it.
constexpr float worn_lead = 0.5f;  // m

// Near before far, in stages by the nearest point of the piece. Floors go with the rest: drawn first, the floors of
// the rooms behind a wall, seen through its windows, were shaded in full and then hidden by the wall.
int stage_of(float away) {
    constexpr float stage_ends[] = {12, 24, 48};  // m
    return static_cast<int>(std::ranges::upper_bound(stage_ends, away) - stage_ends);
}

unsigned own_buffer(prepared_mesh& mesh, int part) {
    gl::name& buffer = mesh.parts[part].buffer;
    if (buffer == 0) gl::fill<mesh_vertex>(buffer, GL_ARRAY_BUFFER, vertices_of(mesh, part), GL_STATIC_DRAW);
    return buffer;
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
        made.key.vertices = own_buffer(*state.mesh, part);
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
            return facing > 0 ? edge_on(0.14f) : piece.lined || edge_on(0.7f);
        });
    } else {
        const vec4 local_eye = inverse(piece.state->matrix) * vec4{eye_, 1};
        append_if([&](size_t first) {
            return wanted == faces::back || !(dot(piece.level->planes[first / 3], local_eye) < 0);
        });
    }
}

// Each draw comes where its first item stood, and keeps its items' order. Pieces of a still mesh that differ only in
// how near they are share a draw, which is distant only if all of them are: one near piece wants the whole picture,
// and splitting the draw would cost software GL more than the picture's size.
std::vector<draw_call> draw_list::merge(std::span<const item> items, faces wanted, draw_pass pass) {
    std::vector<std::vector<const item*>> groups;
    std::map<draw_key, size_t> group_of_key;
    for (const item& each : items) {
        draw_key key = each.key;
        if (!key.character) key.distant = false;
        const auto [entry, is_new] = group_of_key.try_emplace(key, groups.size());
        if (is_new) groups.emplace_back();
        groups[entry->second].push_back(&each);
    }
    std::vector<draw_call> calls;
    for (const std::vector<const item*>& group : groups) {
        const size_t first = indices_.size();
        for (const item* each : group) {
            const size_t before = indices_.size();
            append(*each, wanted);
            gl::figures.triangles_of[static_cast<size_t>(pass)][static_cast<size_t>(each->kind)] +=
                static_cast<int>((indices_.size() - before) / 3);
        }
        if (indices_.size() <= first) continue;
        draw_key key = group[0]->key;
        key.distant = std::ranges::all_of(group, [](const item* each) { return each->key.distant; });
        calls.push_back({key, first, indices_.size() - first, group[0]->distance, group[0]->kind});
    }
    return calls;
}

namespace {
int64_t views = 0;

// Of the triangles of the mesh's clumps, the share that keep their place in the picture.
float share_kept(const prepared_mesh& mesh, const std::vector<clearing>& fates) {
    size_t kept = 0, all = 0;
    for (size_t each = 0; each < mesh.clumps.size(); ++each) {
        size_t triangles = 0;
        for (const mesh_clump::island& island : mesh.clumps[each].islands) triangles += island.triangles.size();
        all += triangles;
        if (fates.empty() || fates[each] == clearing::kept) kept += triangles;
    }
    return all == 0 ? 1 : static_cast<float>(kept) / static_cast<float>(all);
}
}  // namespace

int64_t views_drawn() {
    return views;
}

camera_draws draw_list::add_visible(const view& seen, const light_reach& reach) {
    const frustum volume{seen.to_clip};
    ++views;
    clearing_.begin(seen, scene_->renderers);
    std::deque<detail_level> cleared;  // for the items that lost clumps to the line of sight, or had them faded
    std::vector<item> solid, see_through, faded_solid;
    for (mesh_renderer* renderer : scene_->renderers) {
        const drawn_state& state = renderer->drawn();
        if (!volume.touches(state.box) || !seen.shows(renderer->self())) continue;
        if (clearing_.hangs_in_a_crown_gone(*renderer)) continue;
        bounds cleared_box;
        const std::vector<clearing> fates = clearing_.in_the_way(*renderer, cleared_box);
        const bool faded = clearing_.fades_whole(*renderer);
        renderer->whole_in_view = faded ? 0 : share_kept(*state.mesh, fates);
        const bool subject = seen.eye.subject && renderer->self().root() == seen.eye.subject.root();
        const auto add = [&](item made, const bounds& box, float away) {
            renderer->shown_in_view = views;
            made.distance = away;
            made.kind = kind_of(made.key, box);
            made.key.faded = made.key.faded || faded;
            made.key.subject = subject && !made.key.faded;
            made.lined = made.key.character && away * seen.pixel_size <= lining_range;
            choose_light(made.key, box, away * seen.pixel_size, reach);
            if (!made.key.surface->see_through()) made.key.stage = stage_of(away);
            // Within a stage by the middle: the nearest corner of a large piece says little of where its surface
            // lies, and a room's box reaches the wall before it as a lawn's reaches the camera's feet.
            made.order = renderer->skeleton() ? away - worn_lead : distance(seen.position, box.center());
            (made.key.surface->see_through() ? see_through : made.key.faded ? faded_solid : solid).push_back(made);
        };
        for_each_piece(state, volume, [&](int part, const mesh_piece& piece, const bounds& box) {
            const float away = seen.distance_to(box), pixel = away * seen.pixel_size;
            if (away > renderer->draw_distance || length(box.size()) < smallest_drawn * pixel) return;
            const float error = pixel * (is_character(*renderer, part) ? character_error : scenery_error);
            const float detail = renderer->material_at(part).detail;
            item made = make_item(*renderer, part, piece.level_for(error / (state.scale * detail)));
            // Large pictures are kept at half their size while their finest level is never read.
            made.key.distant = !shows_finest_level(renderer->material_at(part), state.mesh->parts[part].uv_density,
                                                   pixel / state.scale);
            const std::vector<uint32_t>& clump_of = state.mesh->parts[part].clump_of;
            if (!fates.empty() && !clump_of.empty() && touches_any(box, {&cleared_box, 1})) {
                item veiled = made;
                veiled.level = &cleared.emplace_back(with_clumps(*made.level, clump_of, fates, clearing::faded));
                veiled.key.faded = true;
                if (!veiled.level->indices.empty()) add(veiled, box, away);
                made.level = &cleared.emplace_back(with_clumps(*made.level, clump_of, fates, clearing::kept));
                if (made.level->indices.empty()) return;
            }
            add(made, box, away);
        });
    }
    std::ranges::stable_sort(solid, {}, [](const item& each) { return std::pair{each.key.stage, each.order}; });
    std::ranges::stable_sort(see_through, std::greater{}, &item::distance);
    std::ranges::stable_sort(faded_solid, {}, &item::distance);

    std::vector<item> outlined;
    std::ranges::copy_if(solid, std::back_inserter(outlined), [&](const item& each) {
        return each.key.surface->outline > 0 && each.distance * seen.pixel_size < outline_range;
    });
    eye_ = seen.position;
    return {merge(solid, faces::front, draw_pass::solid), merge(outlined, faces::back, draw_pass::outlines),
            merge(see_through, faces::front, draw_pass::see_through),
            merge(faded_solid, faces::front, draw_pass::see_through)};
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
            made.kind = kind_of(made.key, box);
            if (surface.blend != blending::cutout) made.key.surface = &any_solid;
            // Only what cuts out reads its pictures here, and a shadow's texel is seldom finer than theirs.
            made.key.distant = made.key.character || !shows_finest_level(surface, state.mesh->parts[part].uv_density,
                                                                         allowed_error / state.scale);
            made.key.mirrored = made.key.character = false;
        });
    }
    return merge(items, faces::both, draw_pass::shadows);
}

std::vector<draw_call> draw_list::add_rehearsals(const camera_draws& seen, const std::set<draw_key>& done) {
    static gl::name one_vertex;
    gl::fill<mesh_vertex>(one_vertex, GL_ARRAY_BUFFER, std::array<mesh_vertex, 1>{});
    const size_t first = indices_.size();
    indices_.insert(indices_.end(), {0, 0, 0});

    std::set<draw_key> known;
    std::vector<draw_call> calls;
    const auto rehearse = [&](draw_key key) {
        key.vertices = one_vertex;
        key.matrix = nullptr;
        key.mirrored = false;
        key.stage = 0;
        if (!done.contains(key) && known.insert(key).second) calls.push_back({key, first, 3});
    };
    const bounds here{vec3{0}, vec3{0}};
    // As near as soft shadows reach, and under the shadow of someone walking by: what each surface meets first when
    // the player walks up to it.
    const light_reach refined{.moving_shadows = {here}};
    std::vector<draw_key> refinements;
    for (mesh_renderer* renderer : scene_->renderers) {
        for (int part = 0; part < renderer->material_count(); ++part) {
            draw_key key{&renderer->material_at(part), one_vertex};
            // Distant, as a large picture that is first seen from afar would otherwise be uploaded whole.
            key.character = is_character(*renderer, part);
            key.distant = true;
            draw_key near = key;
            choose_light(key, here, soft_shadow_range, {});
            rehearse(key);
            choose_light(near, here, 0, refined);
            if (!near.moving_shadows) continue;
            refinements.push_back(near);
            near.moving_shadows = false;
            refinements.push_back(near);
        }
    }
    for (const std::vector<draw_call>* drawn : {&seen.solid, &seen.see_through, &seen.faded}) {
        for (const draw_call& call : *drawn) rehearse(call.key);
    }
    // Last, so that the plain programs of all that is in view come first.
    for (const draw_key& key : refinements) rehearse(key);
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
