#include "platform/render/drawing/interface_layer.h"

#include <cstring>
#include <span>

#include "platform/render/device/commands.h"
#include "platform/render/device/program.h"
#include "platform/render/drawing/batches.h"
#include "platform/render/drawing/covering.h"
#include "platform/render/texture_data.h"

namespace talvik {
namespace {

constexpr int tile = 32;  // pixels: the grain in which the layer's content is found and laid over the screen
constexpr uint32_t no_vertex = ~0u;

constexpr std::string_view vertex_shader = R"(
void main() {
    gl_Position = vec4(covering_corner(), 0.0, 1.0);
}
)";

// The layer holds colour times opacity, as the interface blends, so it lies over the screen as one more batch would.
constexpr std::string_view fragment_shader = R"(
uniform sampler2D main_picture;
out vec4 result;

void main() {
    result = texelFetch(main_picture, ivec2(gl_FragCoord.xy), 0);
}
)";

// What a batch was drawn from, besides its vertices and indices.
struct batch_source {
    bool operator==(const batch_source&) const = default;

    const texture_data* picture = nullptr;
    unsigned uploaded = 0;
    int64_t changes = 0;
    bool additive = false;
    std::optional<vec4> scissor;
    size_t vertices = 0, indices = 0;
};

template <class Item>
bool same_items(const std::vector<Item>& kept, const std::vector<Item>& now) {
    return kept.size() == now.size() && std::memcmp(kept.data(), now.data(), now.size() * sizeof(Item)) == 0;
}

// Marks the tiles that a batch's triangles may cover, by their boxes, within its scissor.
void mark_tiles(std::span<const overlay_vertex> vertices, std::span<const uint32_t> indices,
                const std::optional<vec4>& scissor, ivec2 screen, std::vector<uint8_t>& touched) {
    const ivec2 tiles = (screen + tile - 1) / tile;
    vec2 low{0}, high{screen};
    if (scissor) low = glm::max(low, vec2{*scissor}), high = glm::min(high, vec2{scissor->z, scissor->w});
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        vec2 least{INFINITY}, most{-INFINITY};
        for (size_t corner = 0; corner < 3; ++corner) {
            const vec2 at{vertices[indices[first + corner]].position};
            least = glm::min(least, at), most = glm::max(most, at);
        }
        constexpr float margin = 1;  // pixels, for the rounding of the edges
        least = glm::max(least - margin, low), most = glm::min(most + margin, high);
        if (least.x >= most.x || least.y >= most.y) continue;
        const ivec2 from{glm::floor(least / float{tile})}, to{glm::floor(most / float{tile})};
        for (int y = std::max(from.y, 0); y <= std::min(to.y, tiles.y - 1); ++y) {
            for (int x = std::max(from.x, 0); x <= std::min(to.x, tiles.x - 1); ++x) touched[y * tiles.x + x] = 1;
        }
    }
}

// The rectangles, in pixels, that hold the tiles marked: in runs along each row, and a run joined to the one below
// where they match.
std::vector<glm::ivec4> rectangles_of(const std::vector<uint8_t>& touched, ivec2 screen) {
    const ivec2 tiles = (screen + tile - 1) / tile;
    std::vector<glm::ivec4> runs;  // first tile, row, end tile, end row
    for (int y = 0; y < tiles.y; ++y) {
        for (int x = 0; x < tiles.x;) {
            if (!touched[y * tiles.x + x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < tiles.x && touched[y * tiles.x + x]) ++x;
            const auto below = std::ranges::find_if(
                runs, [&](const glm::ivec4& run) { return run.x == start && run.z == x && run.w == y; });
            if (below != runs.end()) {
                ++below->w;
            } else {
                runs.push_back({start, y, x, y + 1});
            }
        }
    }
    std::vector<glm::ivec4> rectangles;
    for (const glm::ivec4& run : runs) {
        const ivec2 low = ivec2{run.x, run.y} * tile, high = glm::min(ivec2{run.z, run.w} * tile, screen);
        rectangles.push_back({low, high - low});
    }
    return rectangles;
}

std::vector<uint8_t> no_tiles(ivec2 screen) {
    const ivec2 tiles = (screen + tile - 1) / tile;
    return std::vector<uint8_t>(static_cast<size_t>(tiles.x) * tiles.y);
}

// The rectangles, in pixels, that hold all that the batches may cover.
std::vector<glm::ivec4> covered_by(const std::vector<overlay_batch>& batches, ivec2 screen) {
    std::vector<uint8_t> touched = no_tiles(screen);
    for (const overlay_batch& batch : batches)
        mark_tiles(batch.vertices, batch.indices, batch.scissor, screen, touched);
    return rectangles_of(touched, screen);
}

// Of each batch in turn, for each of the areas that do not overlap, the triangles that may cover some of it, cut off
// at its edges: what the batches draw there, in the same order.
std::vector<overlay_batch> within(const std::vector<overlay_batch>& batches, const std::vector<glm::ivec4>& areas) {
    std::vector<overlay_batch> parts;
    std::vector<uint32_t> renumbered;
    for (const overlay_batch& batch : batches) {
        for (const glm::ivec4& area : areas) {
            vec2 low{area.x, area.y}, high{area.x + area.z, area.y + area.w};
            if (batch.scissor)
                low = glm::max(low, vec2{*batch.scissor}),
                high = glm::min(high, vec2{batch.scissor->z, batch.scissor->w});
            if (low.x >= high.x || low.y >= high.y) continue;
            overlay_batch part{.picture = batch.picture, .additive = batch.additive, .scissor = vec4{low, high}};
            renumbered.assign(batch.vertices.size(), no_vertex);
            for (size_t first = 0; first + 2 < batch.indices.size(); first += 3) {
                const std::span<const uint32_t, 3> corners{&batch.indices[first], 3};
                vec2 least{INFINITY}, most{-INFINITY};
                for (const uint32_t corner : corners) {
                    least = glm::min(least, vec2{batch.vertices[corner].position});
                    most = glm::max(most, vec2{batch.vertices[corner].position});
                }
                constexpr float margin = 1;  // pixels, for the rounding of the edges
                if (least.x - margin >= high.x || least.y - margin >= high.y || most.x + margin <= low.x ||
                    most.y + margin <= low.y)
                    continue;
                for (const uint32_t corner : corners) {
                    if (renumbered[corner] == no_vertex) {
                        renumbered[corner] = static_cast<uint32_t>(part.vertices.size());
                        part.vertices.push_back(batch.vertices[corner]);
                    }
                    part.indices.push_back(renumbered[corner]);
                }
            }
            if (!part.indices.empty()) parts.push_back(std::move(part));
        }
    }
    return parts;
}

class interface_layer {
public:
    // Ahead of the picture's world, so that software GL fills a fresh layer while the world is sent. Filled after
    // it, the layer was filled in only once the world had been, and laying it over held this thread until then:
    // 17 to 23 ms in the college whenever the use button's icon changed.
    void lay_in(const std::vector<overlay_batch>& batches, const mat4& to_clip, ivec2 screen) {
        const std::vector<bool> changed = remember(batches, to_clip);
        laid_in_ = true;
        if (batches.empty() || changed.empty()) {
            holds_last_ = false;
            return;
        }
        // Where most of it changed, drawing it afresh is cheaper than a layer to lay over; where little did, the layer
        // is filled at once, as only that little is drawn anew from then on.
        if (!mostly_the_same(batches, changed)) {
            holds_last_ = false;
        } else if (!holds_last_) {
            fill(batches, to_clip, screen);
        } else if (std::ranges::any_of(changed, std::identity{})) {
            refresh(batches, changed, to_clip, screen);
        }
    }

    void draw(const std::vector<overlay_batch>& batches, const mat4& to_clip, const gl::target& screen) {
        if (!std::exchange(laid_in_, false)) {
            lay_in(batches, to_clip, screen.size());
            laid_in_ = false;
            screen.bind();
        }
        if (!holds_last_) {
            gl::figures.interface_redrawn += !batches.empty();
            draw_batches(batches, to_clip, false);
            return;
        }
        for (const overlay_batch& batch : batches) gl::note_shown(batch.picture, interface_halved_over());
        lay_over(screen);
    }

private:
    // Of each batch, whether it differs from what was drawn last time, or its picture is on its way there or was
    // then; none where the batches are not the same ones, or are seen from elsewhere. They are kept to ask that next
    // time.
    std::vector<bool> remember(const std::vector<overlay_batch>& batches, const mat4& to_clip) {
        std::vector<batch_source> sources;
        vertices_.swap(last_vertices_), indices_.swap(last_indices_);
        vertices_.clear(), indices_.clear();
        std::vector<bool> settled;
        for (const overlay_batch& batch : batches) {
            const texture_data* data = batch.picture ? batch.picture.data() : nullptr;
            sources.push_back({.picture = data,
                               .uploaded = data ? static_cast<unsigned>(data->uploaded) : 0,
                               .changes = data ? data->changes : 0,
                               .additive = batch.additive,
                               .scissor = batch.scissor,
                               .vertices = batch.vertices.size(),
                               .indices = batch.indices.size()});
            settled.push_back(gl::is_settled(batch.picture));
            vertices_.insert(vertices_.end(), batch.vertices.begin(), batch.vertices.end());
            indices_.insert(indices_.end(), batch.indices.begin(), batch.indices.end());
        }
        std::vector<bool> changed;
        if (sources.size() == sources_.size() && to_clip == to_clip_) {
            // Where each batch's vertices and indices begin, now and then.
            size_t vertex = 0, index = 0, last_vertex = 0, last_index = 0;
            for (size_t each = 0; each < sources.size(); ++each) {
                const batch_source &now = sources[each], &then = sources_[each];
                bool differs = !(now == then) || !settled[each] || !settled_[each];
                if (!differs) {
                    differs = std::memcmp(vertices_.data() + vertex, last_vertices_.data() + last_vertex,
                                          now.vertices * sizeof(overlay_vertex)) != 0 ||
                              std::memcmp(indices_.data() + index, last_indices_.data() + last_index,
                                          now.indices * sizeof(uint32_t)) != 0;
                }
                changed.push_back(differs);
                vertex += now.vertices, index += now.indices;
                last_vertex += then.vertices, last_index += then.indices;
            }
        }
        last_sources_ = std::exchange(sources_, std::move(sources));
        settled_ = std::move(settled);
        to_clip_ = to_clip;
        return changed;
    }

    // By their triangles.
    static bool mostly_the_same(const std::vector<overlay_batch>& batches, const std::vector<bool>& changed) {
        size_t changed_indices = 0, all_indices = 0;
        for (size_t each = 0; each < batches.size(); ++each) {
            all_indices += batches[each].indices.size();
            if (changed[each]) changed_indices += batches[each].indices.size();
        }
        return 2 * changed_indices <= all_indices;
    }

    // Leaves the layer bound.
    void fill(const std::vector<overlay_batch>& batches, const mat4& to_clip, ivec2 screen) {
        ++gl::figures.interface_redrawn;
        layer_.require({.size = screen, .has_depth = false});
        layer_.bind();
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        draw_batches(batches, to_clip, false);
        covered_ = covered_by(batches, screen);
        holds_last_ = true;
    }

    // While a button's icon or a notice fades, the rest stays as it was: only the tiles where the batches that changed
    // lie, and lay before, are drawn into the layer anew. Drawn afresh, the whole interface was drawn triangle by
    // triangle in each of those pictures. Leaves the layer bound.
    void refresh(const std::vector<overlay_batch>& batches, const std::vector<bool>& changed, const mat4& to_clip,
                 ivec2 screen) {
        std::vector<uint8_t> stale = no_tiles(screen);
        size_t vertex = 0, index = 0;
        for (size_t each = 0; each < batches.size(); ++each) {
            if (changed[each]) {
                mark_tiles(batches[each].vertices, batches[each].indices, batches[each].scissor, screen, stale);
                // Where it lay: the vertices and indices drawn last time, kept in `last_`, by the sizes of then.
                const batch_source& old = last_sources_[each];
                mark_tiles(std::span{last_vertices_}.subspan(vertex, old.vertices),
                           std::span{last_indices_}.subspan(index, old.indices), old.scissor, screen, stale);
            }
            vertex += last_sources_[each].vertices, index += last_sources_[each].indices;
        }
        layer_.bind();
        const std::vector<glm::ivec4> areas = rectangles_of(stale, screen);
        glClearColor(0, 0, 0, 0);
        glEnable(GL_SCISSOR_TEST);
        for (const glm::ivec4& area : areas) {
            glScissor(area.x, area.y, area.z, area.w);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        draw_batches(within(batches, areas), to_clip, false);
        covered_ = covered_by(batches, screen);
    }

    void lay_over(const gl::target& screen) const {
        static gl::program shader{"", covering_vertex_shader(vertex_shader), fragment_shader};
        shader.use();
        gl::bind_drawn_texture(gl::texture_unit::main, layer_.texture());
        for (const gl::attribute each : {gl::attribute::position, gl::attribute::uv, gl::attribute::tint}) {
            gl::disable_attribute(each);
        }
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glEnable(GL_SCISSOR_TEST);
        for (const glm::ivec4& area : covered_) {
            glScissor(area.x, area.y, area.z, area.w);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            ++gl::figures.triangles;
            ++gl::figures.draws;
        }
        screen.bind();
    }

    std::vector<batch_source> sources_, last_sources_;
    std::vector<bool> settled_;
    std::vector<overlay_vertex> vertices_, last_vertices_;
    std::vector<uint32_t> indices_, last_indices_;
    mat4 to_clip_{0};
    bool holds_last_ = false;
    bool laid_in_ = false;  // for the picture being drawn
    gl::target layer_;
    std::vector<glm::ivec4> covered_;
};

interface_layer& the_layer() {
    static interface_layer layer;
    return layer;
}

}  // namespace

void lay_in_interface(const std::vector<overlay_batch>& batches, const mat4& to_clip, ivec2 screen) {
    the_layer().lay_in(batches, to_clip, screen);
}

void draw_interface(const std::vector<overlay_batch>& batches, const mat4& to_clip, const gl::target& screen) {
    the_layer().draw(batches, to_clip, screen);
}

}  // namespace talvik
