#include "platform/render/drawing/draw_list.h"

#include "platform/render/device/commands.h"

namespace talvik {
namespace {

// In pixels.
constexpr float scenery_error = 1;
constexpr float character_error = 0.7f;  // clothes lie only millimetres above one another
constexpr float smallest_drawn = 2.5f;


// In metres to a pixel: what is drawn smaller goes without.
constexpr float outline_range = 0.008f;
constexpr float soft_shadow_range = 0.014f;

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
    return renderer.drawn().mesh->deforms() || renderer.material_at(part).outline > 0;
}

bool touches_any(const bounds& box, std::span<const bounds> others) {
    return std::ranges::any_of(others, [&](const bounds& other) {
        return glm::all(glm::lessThanEqual(glm::max(box.low, other.low), glm::min(box.high, other.high)));
    });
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
              .indices = level.indices};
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

// Each draw comes where its first item stood, and keeps its items' order.
std::vector<draw_call> draw_list::merge(std::span<const item> items) {
    std::vector<draw_call> calls;
    std::map<draw_key, size_t> call_of_key;
    for (const item& each : items) {
        const auto [entry, is_new] = call_of_key.try_emplace(each.key, calls.size());
        if (is_new) calls.push_back({.key = each.key, .distance = each.distance});
        calls[entry->second].index_count += each.indices.size();
    }
    for (draw_call& call : calls) {
        call.first_index = indices_.size();
        indices_.resize(indices_.size() + std::exchange(call.index_count, 0));
    }
    for (const item& each : items) {
        draw_call& call = calls[call_of_key[each.key]];
        std::ranges::transform(each.indices, indices_.data() + call.first_index + call.index_count,
                               [first = each.first_vertex](uint32_t index) { return first + index; });
        call.index_count += each.indices.size();
    }
    return calls;
}

camera_draws draw_list::add_visible(const view& seen, const light_reach& reach) {
    const frustum volume{seen.to_clip};
    std::vector<item> solid, see_through;
    for (mesh_renderer* renderer : scene_->renderers) {
        const drawn_state& state = renderer->drawn();
        if (!volume.touches(state.box) || !seen.shows(renderer->self())) continue;
        for_each_piece(state, volume, [&](int part, const mesh_piece& piece, const bounds& box) {
            const float away = seen.distance_to(box), pixel = away * seen.pixel_size;
            if (away > renderer->draw_distance || length(box.size()) < smallest_drawn * pixel) return;
            const float error = pixel * (is_character(*renderer, part) ? character_error : scenery_error);
            const float detail = renderer->material_at(part).detail;
            item made = make_item(*renderer, part, piece.level_for(error / (state.scale * detail)));
            made.distance = away;
            made.key.soft_shadows = !made.key.character && pixel < soft_shadow_range;
            made.key.moving_shadows = !made.key.character && touches_any(box, reach.moving_shadows);
            made.key.lamps = touches_any(box, reach.lamps);
            (made.key.surface->see_through() ? see_through : solid).push_back(made);
        });
    }
    std::ranges::stable_sort(solid, {}, &item::distance);
    std::ranges::stable_sort(see_through, std::greater{}, &item::distance);

    camera_draws draws{.solid = merge(solid), .see_through = merge(see_through)};
    std::ranges::copy_if(draws.solid, std::back_inserter(draws.outlined), [&](const draw_call& call) {
        return call.key.surface->outline > 0 && call.distance * seen.pixel_size < outline_range;
    });
    return draws;
}

std::vector<draw_call> draw_list::add_casters(std::span<mesh_renderer* const> casters, const frustum& lit,
                                              float allowed_error) {
    static const material any_solid;
    std::vector<item> items;
    for (mesh_renderer* renderer : casters) {
        const drawn_state& state = renderer->drawn();
        for_each_piece(state, lit, [&](int part, const mesh_piece& piece, const bounds& box) {
            const material& surface = renderer->material_at(part);
            if (surface.see_through() || surface.shader != shading::toon) return;
            if (length(box.size()) < 4 * allowed_error) return;
            item& made = items.emplace_back(make_item(*renderer, part, piece.level_for(allowed_error / state.scale)));
            if (surface.blend != blending::cutout) made.key.surface = &any_solid;
            made.key.mirrored = made.key.character = false;
        });
    }
    return merge(items);
}

void draw_list::upload() {
    posed_.upload();
    gl::fill<uint32_t>(index_buffer_, GL_ELEMENT_ARRAY_BUFFER, indices_);
}

void draw_list::bind_indices() const {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
}

}  // namespace talvik
