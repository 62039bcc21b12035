#include "platform/render/drawing/interface_layer.h"

#include <cstring>

#include "platform/render/device/commands.h"
#include "platform/render/device/program.h"
#include "platform/render/drawing/batches.h"
#include "platform/render/drawing/covering.h"
#include "platform/render/texture_data.h"

namespace talvik {
namespace {

constexpr int tile = 32;  // pixels: the grain in which the layer's content is found and laid over the screen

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

// The rectangles, in pixels, that hold all that the batches may cover: tiles that a triangle's box touches, in runs
// along each row, and a run joined to the one below where they match.
std::vector<glm::ivec4> covered_by(const std::vector<overlay_batch>& batches, ivec2 screen) {
    const ivec2 tiles = (screen + tile - 1) / tile;
    std::vector<uint8_t> touched(static_cast<size_t>(tiles.x) * tiles.y);
    for (const overlay_batch& batch : batches) {
        vec2 low{0}, high{screen};
        if (batch.scissor)
            low = glm::max(low, vec2{*batch.scissor}), high = glm::min(high, vec2{batch.scissor->z, batch.scissor->w});
        for (size_t first = 0; first + 2 < batch.indices.size(); first += 3) {
            vec2 least{INFINITY}, most{-INFINITY};
            for (size_t corner = 0; corner < 3; ++corner) {
                const vec2 at{batch.vertices[batch.indices[first + corner]].position};
                least = glm::min(least, at), most = glm::max(most, at);
            }
            constexpr float margin = 1;  // pixels, for the rounding of the edges
            least = glm::max(least - margin, low), most = glm::min(most + margin, high);
            if (least.x >= most.x || least.y >= most.y) continue;
            const ivec2 from{glm::floor(least / float{tile})}, to{glm::floor(most / float{tile})};
            for (int y = from.y; y <= std::min(to.y, tiles.y - 1); ++y) {
                for (int x = from.x; x <= std::min(to.x, tiles.x - 1); ++x) touched[y * tiles.x + x] = 1;
            }
        }
    }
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

class interface_layer {
public:
    // Ahead of the picture's world, so that software GL fills a fresh layer while the world is sent. Filled after
    // it, the layer was filled in only once the world had been, and laying it over held this thread until then:
    // 17 to 23 ms in the college whenever the use button's icon changed.
    void lay_in(const std::vector<overlay_batch>& batches, const mat4& to_clip, ivec2 screen) {
        const bool same = remember(batches, to_clip);
        const bool settled = std::ranges::all_of(batches, [](auto& batch) { return gl::is_settled(batch.picture); });
        laid_in_ = true;
        if (!same || !settled || batches.empty()) {
            holds_last_ = false;
            return;
        }
        if (!holds_last_) fill(batches, to_clip, screen);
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
    // Whether they are what was drawn last time; they are kept to ask that next time.
    bool remember(const std::vector<overlay_batch>& batches, const mat4& to_clip) {
        std::vector<batch_source> sources;
        vertices_.swap(last_vertices_), indices_.swap(last_indices_);
        vertices_.clear(), indices_.clear();
        for (const overlay_batch& batch : batches) {
            const texture_data* data = batch.picture ? batch.picture.data() : nullptr;
            sources.push_back({.picture = data,
                               .uploaded = data ? static_cast<unsigned>(data->uploaded) : 0,
                               .changes = data ? data->changes : 0,
                               .additive = batch.additive,
                               .scissor = batch.scissor,
                               .vertices = batch.vertices.size(),
                               .indices = batch.indices.size()});
            vertices_.insert(vertices_.end(), batch.vertices.begin(), batch.vertices.end());
            indices_.insert(indices_.end(), batch.indices.begin(), batch.indices.end());
        }
        const bool same = sources == sources_ && to_clip == to_clip_ && same_items(last_vertices_, vertices_) &&
                          same_items(last_indices_, indices_);
        sources_ = std::move(sources);
        to_clip_ = to_clip;
        return same;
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

    std::vector<batch_source> sources_;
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
