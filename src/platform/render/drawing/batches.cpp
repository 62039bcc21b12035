/*
 * Draws flat, tinted pictures in batches, for the world's see-through pass as well as for
 * overlays. One call gathers the vertices and indices of its batches into a single pair of
 * buffers, then draws each batch as a run of those indices with its own picture and state. Both
 * steps walk the batches in the same order, which is what makes the runs match. Colours leave the
 * shader already multiplied by opacity, so the blend function must be GL_ONE,
 * GL_ONE_MINUS_SRC_ALPHA, which the caller has to have set.
 */
#include "platform/render/drawing/batches.h"

#include "platform/input/input.h"
#include "platform/render/device/commands.h"
#include "platform/render/device/program.h"

namespace talvik {
namespace {

constexpr std::string_view vertex_shader = R"(
in vec3 in_position;
in vec2 in_uv;
in vec4 in_tint;
uniform mat4 to_clip;
uniform vec4 cover;  // x: 0 for a batch that only adds light
out vec2 uv;
out vec4 tint;

void main() {
    uv = in_uv;
    tint = vec4(in_tint.rgb, cover.x) * in_tint.a;
    gl_Position = to_clip * vec4(in_position, 1.0);
}
)";

constexpr std::string_view fragment_shader = R"(
uniform sampler2D main_picture;
in vec2 uv;
in vec4 tint;
out vec4 result;

void main() {
    // The bias keeps pictures crisp that are drawn somewhat smaller than they are.
    result = texture(main_picture, uv, -0.4) * tint;
}
)";

void upload(std::span<const overlay_batch> batches) {
    static gl::name vertex_buffer, index_buffer;
    std::vector<overlay_vertex> vertices;
    std::vector<uint32_t> indices;
    for (const overlay_batch& batch : batches) {
        // Indices count from their own batch's first vertex, so they are shifted by the vertices
        // gathered so far, before this batch's are added: after a batch of 4, index 0 becomes 4.
        for (const uint32_t index : batch.indices) indices.push_back(index + static_cast<uint32_t>(vertices.size()));
        vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    }
    gl::fill<uint32_t>(index_buffer, GL_ELEMENT_ARRAY_BUFFER, indices);
    gl::fill<overlay_vertex>(vertex_buffer, GL_ARRAY_BUFFER, vertices);
    gl::point_attribute(gl::attribute::position, 3, sizeof(overlay_vertex), offsetof(overlay_vertex, position));
    gl::point_attribute(gl::attribute::uv, 2, sizeof(overlay_vertex), offsetof(overlay_vertex, uv));
    gl::point_attribute(gl::attribute::tint, 4, sizeof(overlay_vertex), offsetof(overlay_vertex, tint));
    gl::disable_attribute(gl::attribute::normal);
}

void set_scissor(const std::optional<vec4>& edges) {
    gl::set_enabled(GL_SCISSOR_TEST, edges.has_value());
    if (!edges) return;
    constexpr float far_off_screen = 1 << 15;
    // Clamped before the conversion, as a float too large for an int has no defined result. Edges
    // from -20 to 100 give a start of 0 and a width of 100.
    const glm::ivec4 whole{glm::round(glm::clamp(*edges, 0.0f, far_off_screen))};
    // Edges that cross give an empty area, as OpenGL rejects a negative size.
    glScissor(whole.x, whole.y, std::max(whole.z - whole.x, 0), std::max(whole.w - whole.y, 0));
}

}  // namespace

int interface_halved_over() {
    // Large pictures, of the interface and the sky, are made for screens of twice this height.
    constexpr int small_screen = 900;  // pixels
    return input::screen_size().y <= small_screen ? large_picture : never_halved;
}

void draw_batches(std::span<const overlay_batch> batches, const mat4& to_clip, bool in_world) {
    // The world's pass often asks for an empty run between two meshes; it then changes no state.
    if (batches.empty()) return;
    static gl::program shader{"", vertex_shader, fragment_shader};
    upload(batches);
    shader.use();
    shader.set("to_clip", to_clip);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Batches are tested against depth but leave none, so that one does not cut holes in those
    // drawn after it.
    glDepthMask(false);
    const int halved_over = interface_halved_over();
    size_t first_index = 0;
    for (const overlay_batch& batch : batches) {
        gl::set_enabled(GL_DEPTH_TEST, in_world && !batch.on_top);
        // In the world the scissor stays as the camera set it, cut to its area.
        if (!in_world) set_scissor(batch.scissor);
        // With 0 the result's alpha is 0, so what lies behind is kept whole and the colour is
        // added to it.
        shader.set("cover", vec4{batch.additive ? 0.0f : 1.0f});
        gl::bind_texture(gl::texture_unit::main, batch.picture, gl::wrap::clamp, halved_over);
        gl::draw_indexed(first_index, batch.indices.size());
        // Batches of 6 and 12 indices start at 0 and 6, and the next at 18.
        first_index += batch.indices.size();
    }
}

}  // namespace talvik
