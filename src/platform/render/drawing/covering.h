// One triangle that covers the whole screen, drawn as three vertices without a buffer, for the passes that fill it.
#pragma once

#include <string>
#include <string_view>

namespace talvik {

// The vertex shader `body` with `covering_corner()` before it: the clip-space corner of vertex 0, 1 or 2 of the
// triangle, (-1, -1), (3, -1) and (-1, 3), whose inside holds the screen.
inline std::string covering_vertex_shader(std::string_view body) {
    constexpr std::string_view corner = R"(
vec2 covering_corner() {
    return vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
}
)";
    return std::string{corner}.append(body);
}

}  // namespace talvik
