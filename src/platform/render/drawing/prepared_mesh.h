#pragma once

#include "platform/render/device/context.h"
#include "platform/storage/model.h"

namespace talvik {

struct mesh_vertex {
    vec3 position;
    vec2 uv;
    pixel tint;
    vec3 normal;
    float sway = 0;  // 0..1 of the material's wind
};

struct detail_level {
    float error = 0;  // m, in the mesh's own space, by which it may stray from the full mesh
    std::vector<uint32_t> indices;
    std::vector<vec4> planes;   // of each triangle, in a part that does not deform
    uint32_t vertex_count = 0;  // in a part that deforms, it uses only this many of the first vertices
};

// Neighbouring triangles of one part, which are culled together and share a level of detail.
struct mesh_piece {
    // The coarsest that strays no further.
    const detail_level& level_for(float allowed_error) const;

    bounds box;
    std::vector<detail_level> levels;  // finest first
};

// What a clump is, which says what happens to it when it comes between a camera and what the camera follows.
enum class clump_kind : uint8_t {
    crown,  // foliage, left out whole
    post,   // narrow and tall, such as a lamp post with its lamp: left out whole
    thing,  // a piece of furniture, a counter or a board: faded, also when it looms just before the lens
};

// Triangles of a still mesh that stand together and apart from the rest: a crown of foliage, a post with the lamp on
// it, or a thing of the size of furniture.
struct mesh_clump {
    // Triangles that share corners, which tell more closely what it covers than its box does.
    struct island {
        bounds box;
        std::vector<vec3> corners;
        std::vector<std::array<uint32_t, 3>> triangles;  // by their corners
    };

    bounds box;  // in the mesh's space
    std::vector<island> islands;
    clump_kind kind = clump_kind::post;
    // In a thicket, which is judged leaf by leaf, the clump of the core that a leaf grows round and goes with, or the
    // core's own; none elsewhere.
    uint32_t core = ~0u;
};
inline constexpr uint32_t no_clump = ~0u;

struct vertex_skin {
    std::array<uint8_t, 4> joints;
    vec4 weights;
};

struct prepared_part {
    std::vector<mesh_vertex> vertices;  // of a part that deforms; a still one's are made anew by `vertices_of`
    std::vector<vertex_skin> skin;
    std::vector<std::vector<morph_offset>> morphs;  // each by rising vertex
    std::vector<mesh_piece> pieces;                 // only one in a part that deforms
    std::vector<uint32_t> clump_of;                 // for each vertex, or empty in a part without clumps
    // Picture widths across a metre of the mesh's own space, as nearly all of the part's surface has them at most:
    // how close the part must be for its pictures' finest level to be seen.
    float uv_density = 0;
    gl::name buffer;  // made when first needed
};

// A mesh in the form in which it is drawn, shared by all its renderers.
struct prepared_mesh {
    bool deforms() const { return source->morph_count > 0 || !source->joint_names.empty(); }

    asset<mesh_data> source;
    std::vector<prepared_part> parts;
    std::vector<bounds> joint_boxes;  // of the vertices that each joint moves, in the mesh's space
    std::vector<mesh_clump> clumps;
    size_t vertex_count = 0;
};

// Has no parts until `finish_preparing`, which shares the work for all new meshes among the processor's cores, unless
// its model was prepared ahead.
std::shared_ptr<prepared_mesh> prepare(const asset<mesh_data>& mesh);
// Decodes the model and prepares all its meshes on other threads, for a `prepare` of any of them later, which then
// waits for them if it must. Without `cut`, only decodes it, and a `prepare` cuts its meshes as any others.
void prepare_ahead(std::string_view model_name, bool cut = true);
// Cuts the meshes that are waiting: here and on all cores those in `now`, or all of them, and the rest on other threads
// behind the game's own, for a later picture; and waits for those in `now` that other threads are still cutting.
void finish_preparing();
void finish_preparing(std::span<const prepared_mesh* const> now);
// Whether it has been cut: one that other threads are still cutting has no parts that may be read.
bool is_ready(const prepared_mesh& mesh);
// A part's vertices: a still mesh keeps none once it is built, as they are only read when it goes into a buffer.
std::vector<mesh_vertex> vertices_of(const prepared_mesh& mesh, size_t part);
void forget_unused_meshes();

}  // namespace talvik
