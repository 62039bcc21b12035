#pragma once

#include "platform/core/math.h"
#include "platform/render/device/context.h"
#include "platform/storage/image.h"

namespace talvik::gl {

struct target_format {
    bool operator==(const target_format&) const = default;

    ivec2 size{0};
    int samples = 0;  // with any, it cannot be read: copy it into one without
    bool has_color = true;
    bool has_depth = true;
    bool repeats = false;  // the texture, beyond its edges
};

// Something to draw into. Its texture is its colour or, when it has only depth, a shadow map.
class target {
public:
    // The window's own picture, drawn into as into any other; it has no texture to read, and copying it to the window
    // does nothing.
    static target window(ivec2 size);

    // Makes it anew when the format differs from the one that it has.
    void require(const target_format& format);
    // Also sets the viewport to the whole.
    void bind() const;
    // Stretches smoothly where the sizes differ, and leaves `other` bound.
    void copy_to(const target& other) const;
    void copy_to_window() const;
    // Draws from now on with the depth of `other`, whose depth has no samples and covers this one, and false where it
    // has none such. Until this is made anew.
    bool borrow_depth(const target& other);
    image read() const;

    ivec2 size() const { return format_.size; }
    bool is_window() const { return framebuffer_ == 0; }
    unsigned texture() const { return texture_; }

private:
    void copy_to(unsigned framebuffer, ivec2 size) const;

    target_format format_;
    name framebuffer_, texture_, color_samples_, depth_;
};

}  // namespace talvik::gl
