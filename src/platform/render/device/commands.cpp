#include "platform/render/device/commands.h"

#include <chrono>
#include <limits>

#include "platform/render/device/uploads.h"

namespace talvik::gl {
namespace {

// A large picture is kept at half its size until it is seen from close by, and again some time after that.
constexpr int64_t pictures_kept_whole = 300;

bool has_wrong_size(const texture_data& data) {
    const int64_t idle = pictures_drawn - data.last_wanted_whole;
    return data.is_large() && (data.uploaded_size == data.size ? idle > pictures_kept_whole : idle == 0);
}

bool resizing_at_once = false;

// Of a change of size, the pixels that a picture uploads: a whole megapixel with its levels, copied and multiplied by
// its opacity on this thread, held its picture up by some 9 ms, and a crowd that walks up to the lens brings several.
constexpr int64_t resized_pixels_a_picture = 1 << 18;
int64_t budget_of_picture = -1;
int64_t resized_pixels_left = 0;

int64_t resizing_budget() {
    if (resizing_at_once) return std::numeric_limits<int64_t>::max();
    if (std::exchange(budget_of_picture, pictures_drawn) != pictures_drawn) {
        resized_pixels_left = resized_pixels_a_picture;
    }
    return resized_pixels_left;
}

// Whether the other size of that size is still wanted: it may have been left far away, or seen again from close by,
// while it was on its way.
bool still_wanted(const texture_data& data, ivec2 size) {
    const int64_t idle = pictures_drawn - data.last_wanted_whole;
    return size != data.uploaded_size && (size == data.size) == (idle <= pictures_kept_whole);
}

// Whether the other size, once uploaded whole, replaced the one drawn.
bool take_other_size(texture_data& data) {
    texture_data::upload_on_its_way& upload = data.incoming;
    if (upload.texture == 0) {
        picture_levels levels = data.resizing.get();
        const ivec2 size{levels[0].width, levels[0].height};
        if (!still_wanted(data, size)) return false;
        upload = {.texture = name{kind::texture}, .size = size, .levels = std::move(levels)};
        glBindTexture(GL_TEXTURE_2D, upload.texture);
        glTexStorage2D(GL_TEXTURE_2D, static_cast<int>(upload.levels.size()), GL_RGBA8, size.x, size.y);
    } else {
        glBindTexture(GL_TEXTURE_2D, upload.texture);
    }
    resized_pixels_left -= upload_some_levels(upload, resizing_budget());
    if (upload.level < upload.levels.size()) return false;
    data.uploaded = std::move(upload.texture);
    data.uploaded_size = upload.size;
    data.has_mipmaps = true;
    upload = {};
    return true;
}

// Decoding a picture takes a good part of a picture's time, so its other size is decoded on another thread while the
// one uploaded is drawn on, and replaces it once it is ready.
void resize(texture_data& data) {
    if (data.incoming.texture != 0 && !still_wanted(data, data.incoming.size)) data.incoming = {};
    if (data.incoming.texture == 0) {
        if (!data.resizing.valid() && has_wrong_size(data)) {
            data.resizing =
                decode_in_background(data.shown, data.uploaded_size == data.size ? data.halved_over : never_halved);
        }
        if (!data.resizing.valid()) return;
        if (!resizing_at_once && data.resizing.wait_for(std::chrono::seconds{0}) != std::future_status::ready) return;
    }
    if (resizing_budget() <= 0) return;
    // The decoded levels and the size let go leave holes in the heap, which would otherwise stay with the game: some
    // 16 MiB more at the peak of a walk round the district.
    if (take_other_size(data)) return_freed_memory_aside();
}

// Software OpenGL sorts triangles on this thread and fills them in on others, which start only when it is flushed.
// What waits to be filled in holds memory that the process keeps, so before it sends a share this thread waits for the
// one that it sent before: the others never run out of work, and no more than two shares wait at once. Waiting for
// all of them after every third share held some 7 MiB more in the district.
void keep_threads_busy(size_t triangles) {
    constexpr size_t triangles_per_flush = 10000;  // fewer, and the cost of each flush shows
    static size_t unflushed = 0;
    static GLsync sent = nullptr;
    if (!device().software) return;
    unflushed += triangles;
    if (unflushed < triangles_per_flush) return;
    unflushed = 0;
    if (sent != nullptr) {
        glClientWaitSync(sent, 0, std::numeric_limits<GLuint64>::max());
        glDeleteSync(sent);
    }
    sent = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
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

const texture& drawn_as(const texture& picture) {
    static const texture white{image{}};
    return picture ? picture : white;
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

void note_shown(const texture& picture, int halved_over) {
    texture_data& data = *drawn_as(picture).data();
    const bool distant = halved_over != never_halved;
    if (distant) data.halved_over = std::min(data.halved_over, halved_over);
    if (!distant) data.last_wanted_whole = pictures_drawn;
    data.last_drawn = pictures_drawn;
}

bool is_settled(const texture& picture) {
    const texture_data& data = *drawn_as(picture).data();
    return data.uploaded != 0 && data.stale_first_row >= data.stale_end_row && !data.resizing.valid() &&
           data.incoming.texture == 0 && !(!data.name.empty() && has_wrong_size(data));
}

void bind_texture(texture_unit unit, const texture& picture, wrap edges, int halved_over) {
    note_shown(picture, halved_over);
    texture_data& data = *drawn_as(picture).data();
    const bool distant = halved_over != never_halved;
    const bool is_asset = !data.name.empty(), is_new = data.uploaded == 0;
    if (is_new) {
        data.uploaded = name{kind::texture};
        data.incoming = {};
    }
    glActiveTexture(GL_TEXTURE0 + static_cast<GLuint>(unit));
    if (is_asset && !is_new) resize(data);
    glBindTexture(GL_TEXTURE_2D, data.uploaded);
    if (is_asset && is_new) upload_asset(data, distant);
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
