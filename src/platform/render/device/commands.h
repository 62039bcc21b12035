// The few things that every pass asks of OpenGL.
#pragma once

#include <epoxy/gl.h>

#include <optional>
#include <span>

#include "platform/render/device/context.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace talvik::gl {

// Since they were last reset.
inline draw_figures figures;

// Makes the buffer if need be, replaces its content, and leaves it bound.
template <class Item>
void fill(name& buffer, GLenum target, std::span<const Item> items, GLenum usage = GL_STREAM_DRAW) {
    if (buffer == 0) buffer = name{kind::buffer};
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

// The places of the vertex shaders' inputs.
enum class attribute : GLuint { position, uv, tint, normal };

// From the bound vertex buffer: floats, except that a tint is four bytes.
void point_attribute(attribute which, int components, size_t stride, size_t offset);
void disable_attribute(attribute which);

enum class texture_unit : GLuint { main, second, third, far_shadows, near_shadows };
enum class wrap { repeat, clamp };

// Uploads what has changed. A picture drawn so small that half its size will do is kept at half its size when it has
// more than `halved_over` pixels, and whole from when it is next drawn with `never_halved`.
void bind_texture(texture_unit unit, const texture& picture, wrap edges, int halved_over = never_halved);
// What drawing a picture books of it, for one that is shown again without being drawn, as the interface's layer does.
void note_shown(const texture& picture, int halved_over = never_halved);
// Uploaded, and at the size that drawing it would keep, so that what was drawn with it would look the same again.
bool is_settled(const texture& picture);
// For a picture that is kept, such as a photo, which should show every picture at the size that it wants. Gives what
// was set.
bool resize_pictures_at_once(bool at_once);
// For a texture that was drawn into, which has its own filter settings.
void bind_drawn_texture(texture_unit unit, GLuint drawn);

void set_enabled(GLenum capability, bool on);
// From the bound index buffer.
void draw_indexed(size_t first_index, size_t index_count);
// One triangle over the whole viewport, for a vertex shader without inputs.
void draw_full_view();

// In a measured picture: waits for the device, and books the time since the last call to `which`. Without one, the
// time is left out.
void end_pass(std::optional<draw_pass> which);

}  // namespace talvik::gl
