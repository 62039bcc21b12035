/*
 * Makes and copies the framebuffers that passes draw into. `require` builds the attachments that a
 * format asks for, `bind` directs drawing to them, and the copies and `read` take the colour out
 * again. With samples the colour lies in a renderbuffer without a texture, so it has to be copied
 * into a target without samples before a shader can read it. Framebuffer 0 stands for the window
 * throughout.
 */
#include "platform/render/device/target.h"

#include "platform/render/device/commands.h"

namespace talvik::gl {
namespace {

// Attaches to whichever framebuffer is bound, so `require` binds the new one first.
name attach_texture(GLenum attachment, GLenum storage, ivec2 size, bool repeats = false) {
    const GLint edges = repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    name made{kind::texture};
    bind_drawn_texture(texture_unit::main, made);
    glTexStorage2D(GL_TEXTURE_2D, 1, storage, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edges);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edges);
    // With linear filtering, OpenGL ES counts a depth texture as incomplete unless comparison is
    // on, and `sampler2DShadow` needs it too.
    if (attachment == GL_DEPTH_ATTACHMENT) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, made, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    return made;
}

// Colour and depth both take their samples from `format`, as a framebuffer is complete only when
// the counts agree.
name attach_renderbuffer(GLenum attachment, GLenum storage, const target_format& format) {
    name made{kind::renderbuffer};
    glBindRenderbuffer(GL_RENDERBUFFER, made);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.samples, storage, format.size.x, format.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, made);
    return made;
}

// Undoes colour times opacity: a red of 64 at opacity 128 becomes 64 * 255 / 128 = 127. Opacity 0
// would divide by zero, and 255 changes nothing. The cap holds a channel that exceeds its opacity.
pixel with_straight_opacity(pixel drawn) {
    if (drawn.a == 0 || drawn.a == 255) return drawn;
    for (uint8_t* channel : {&drawn.r, &drawn.g, &drawn.b}) *channel = std::min(255, *channel * 255 / drawn.a);
    return drawn;
}

}  // namespace

target target::window(ivec2 size) {
    target shown;
    shown.format_ = {.size = size, .has_depth = false};
    return shown;
}

void target::require(const target_format& format) {
    // Keeps the content and any borrowed depth, so calling this before each use costs nothing
    // while the format stays.
    if (format == format_) return;
    *this = {};
    format_ = format;
    framebuffer_ = name{kind::framebuffer};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // A target with depth alone ignores `samples` and `has_depth`.
    if (!format.has_color) {
        texture_ = attach_texture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, format.size, format.repeats);
        return;
    }
    if (format.samples > 0) {
        color_samples_ = attach_renderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, format);
    } else {
        texture_ = attach_texture(GL_COLOR_ATTACHMENT0, GL_RGBA8, format.size);
    }
    // Its stencil marks where a camera's subject is drawn, which no veil covers, in the same four bytes a pixel as
    // depth alone.
    if (format.has_depth) depth_ = attach_renderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, format);
}

bool target::borrow_depth(const target& other) {
    const bool fits = other.format_.size.x >= size().x && other.format_.size.y >= size().y;
    if (other.depth_ == 0 || other.format_.samples > 0 || !fits) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Attaches the depth but not the stencil, and `other` still owns the renderbuffer.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, other.depth_);
    return true;
}

void target::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size().x, size().y);
    glDisable(GL_SCISSOR_TEST);
}

void target::copy_to(unsigned framebuffer, ivec2 to_size) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // From a source with samples, OpenGL ES allows only equal sizes, so such a target can be
    // resolved but not stretched in one step.
    glBlitFramebuffer(0, 0, size().x, size().y, 0, 0, to_size.x, to_size.y, GL_COLOR_BUFFER_BIT,
                      to_size == size() ? GL_NEAREST : GL_LINEAR);
}

void target::copy_to(const target& other) const {
    copy_to(other.framebuffer_, other.size());
    other.bind();
}

void target::copy_to_window() const {
    if (!is_window()) copy_to(0, size());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

image target::read() const {
    image bottom_up{size().x, size().y}, upright{size().x, size().y};
    bind();
    glReadPixels(0, 0, size().x, size().y, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.pixels.data());
    for (int y = 0; y < size().y; ++y) {
        // OpenGL gives the bottom row first, so of 4 rows, row 0 of the result comes from row 3.
        for (int x = 0; x < size().x; ++x) upright.at(x, y) = with_straight_opacity(bottom_up.at(x, size().y - 1 - y));
    }
    return upright;
}

}  // namespace talvik::gl
