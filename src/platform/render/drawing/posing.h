#pragma once

#include <map>

#include "platform/render/drawing/scenery.h"

namespace talvik {

// The vertices of skinned and morphed meshes, in world space, for one camera. The processor poses them once for all
// passes, which is far cheaper on software OpenGL than a shader, and leaves every mesh with the same shaders.
class posed_vertices {
public:
    void clear();
    // Where the vertices of that level start.
    uint32_t require(mesh_renderer& renderer, int part, const detail_level& level);
    // From such a start on; valid until the next `require`.
    std::span<const mesh_vertex> from(uint32_t start) const { return std::span{vertices_}.subspan(start); }
    // After the last `require`.
    void upload();
    unsigned buffer();

private:
    struct range {
        uint32_t start = 0;
        uint32_t count = 0;
    };

    std::vector<mesh_vertex> vertices_;
    std::map<const prepared_part*, std::map<const mesh_renderer*, range>> posed_;
    gl::name buffer_;
};

}  // namespace talvik
