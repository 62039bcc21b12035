#include "platform/render/device/commands.h"

#include <chrono>

#include "platform/render/device/uploads.h"

namespace talvik::gl {
namespace {

// A large picture is kept small until it is seen from closer by, and again some time after that.
constexpr int64_t pictures_kept_larger = 300;

int halvings_wanted(const texture_data& data) {
    if (!data.is_large()) return 0;
    if (pictures_drawn - data.last_wanted_whole <= pictures_kept_larger) return 0;
    return pictures_drawn - data.last_wanted_half <= pictures_kept_larger ? 1 : 2;
}

bool resizing_at_once = false;

// Decoding a picture takes a good part of a picture's time, so its other size is decoded on another thread while the
// one uploaded is drawn on, and replaces it once it is ready.
void resize(texture_data& data) {
    const int wanted = halvings_wanted(data);
    if (!data.resizing.valid() && wanted != data.halvings_to(data.uploaded_size)) {
        data.resizing = decode_in_background(data.name, data.halved_over, wanted);
    }
    if (!data.resizing.valid()) return;
    if (!resizing_at_once && data.resizing.wait_for(std::chrono::seconds{0}) != std::future_status::ready) return;
    const picture_levels levels = data.resizing.get();
    const ivec2 size{levels[0].width, levels[0].height};
    // Left farther away, or seen again from closer by, while it was on its way.
    if (size == data.uploaded_size || data.halvings_to(size) != halvings_wanted(data)) return;
    data.uploaded = name{kind::texture};
    glBindTexture(GL_TEXTURE_2D, data.uploaded);
    upload_levels(data, levels);
}

// Software OpenGL sorts triangles on this thread and fills them in on others, which start only when it is flushed.
void keep_threads_busy(size_t triangles) {
    constexpr size_t triangles_per_flush = 10000;
    static size_t unflushed = 0;
    if (!device().software) return;
    unflushed += triangles;
    if (unflushed < triangles_per_flush) return;
    unflushed = 0;
    // What waits to be filled in takes memory that is never given back, and a level's first picture is huge.
    constexpr int most_waiting_triangles = 50000;
    figures.triangles > most_waiting_triangles ? glFinish() : glFlush();
}

GLuint make_sampler(wrap edges, bool mipmaps) {
    const GLint between_mipmaps = device().software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, mipmaps ? between_mipmaps : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glSamplerParameteri(sampler, axis, edges == wrap::repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return sampler;
}

GLuint sampler_for(wrap edges, bool mipmaps) {
    static GLuint samplers[2][2];
    GLuint& sampler = samplers[static_cast<int>(edges)][mipmaps];
    if (sampler == 0) sampler = make_sampler(edges, mipmaps);
    return sampler;
}

}  // namespace

void point_attribute(attribute which, int components, size_t stride, size_t offset) {
    const bool bytes = which == attribute::tint;
    glEnableVertexAttribArray(static_cast<GLuint>(which));
    glVertexAttribPointer(static_cast<GLuint>(which), components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                          static_cast<GLsizei>(stride), reinterpret_cast<const void*>(offset));
}

void disable_attribute(attribute which) {
    glDisableVertexAttribArray(static_cast<GLuint>(which));
}

void bind_texture(texture_unit unit, const texture& picture, wrap edges, int halvings, int halved_over) {
    static const texture white{image{}};
    texture_data& data = *(picture ? picture : white).data();
    if (halvings > 0) data.halved_over = std::min(data.halved_over, halved_over);
    if (halvings < 1) data.last_wanted_whole = pictures_drawn;
    if (halvings < 2) data.last_wanted_half = pictures_drawn;
    const bool is_asset = !data.name.empty(), is_new = data.uploaded == 0;
    if (is_new) data.uploaded = name{kind::texture};
    glActiveTexture(GL_TEXTURE0 + static_cast<GLuint>(unit));
    if (is_asset && !is_new) resize(data);
    glBindTexture(GL_TEXTURE_2D, data.uploaded);
    if (is_asset && is_new) upload_asset(data, halvings);
    if (!is_asset && (is_new || data.stale_first_row < data.stale_end_row)) upload_changes(data);

    // Pictures made in code for the interface, such as glyphs, change often and are drawn at their own size.
    const bool mipmaps = is_asset || edges == wrap::repeat;
    if (mipmaps && !std::exchange(data.has_mipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
    glBindSampler(static_cast<GLuint>(unit), sampler_for(edges, mipmaps));
}

bool resize_pictures_at_once(bool at_once) {
    return std::exchange(resizing_at_once, at_once);
}

void bind_drawn_texture(texture_unit unit, GLuint drawn) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLuint>(unit));
    glBindTexture(GL_TEXTURE_2D, drawn);
    glBindSampler(static_cast<GLuint>(unit), 0);
}

void set_enabled(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void draw_indexed(size_t first_index, size_t index_count) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(index_count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first_index * sizeof(uint32_t)));
    figures.triangles += static_cast<int>(index_count / 3);
    ++figures.draws;
    keep_threads_busy(index_count / 3);
}

void draw_full_view() {
    for (const attribute each : {attribute::position, attribute::uv, attribute::tint, attribute::normal}) {
        disable_attribute(each);
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++figures.triangles;
    ++figures.draws;
}

void end_pass(std::optional<draw_pass> which) {
    static std::chrono::steady_clock::time_point begun;
    if (!figures.measured) return;
    glFinish();
    const auto now = std::chrono::steady_clock::now();
    if (which)
        figures.pass_ms[static_cast<size_t>(*which)] += std::chrono::duration<float, std::milli>(now - begun).count();
    begun = now;
}

}  // namespace talvik::gl
