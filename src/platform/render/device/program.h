#pragma once

#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/device/context.h"

namespace talvik::gl {

// A linked pair of shaders. Its samplers and the block of `view_uniforms` are bound by their names. A program that
// does not compile draws nothing, after a warning. Where the driver allows it, a linked program is kept in the data
// folder and read back on later launches in place of compiling it.
class program {
public:
    // Each shader is the version line, `prelude`, and its own text.
    program(std::string_view prelude, std::string_view vertex, std::string_view fragment);

    void use() const;
    // Loaded from the data folder rather than compiled.
    bool from_cache() const { return from_cache_; }
    // `uniform` is a string literal: locations are remembered by its address.
    void set(const char* uniform, vec4 value);
    void set(const char* uniform, const mat4& value);

private:
    int locate(const char* uniform);

    name id_{kind::program};
    bool from_cache_ = false;
    std::vector<std::pair<const char*, int>> locations_;
};

}  // namespace talvik::gl
