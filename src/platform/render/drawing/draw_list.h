#pragma once

#include <set>
#include <span>

#include "platform/render/drawing/line_of_sight.h"
#include "platform/render/drawing/posing.h"
#include "platform/render/drawing/view.h"
#include "platform/render/renderer.h"

namespace talvik {

// Triangles that can be drawn at once.
struct draw_key {
    auto operator<=>(const draw_key&) const = default;

    const material* surface = nullptr;
    unsigned vertices = 0;         // the buffer
    const mat4* matrix = nullptr;  // none for vertices in world space
    bool mirrored = false;
    bool character = false;  // lit more gently, and never by its own shadow
    bool distant = false;    // its large pictures may be halved, as their finest level is never read
    bool faded = false;      // stands between the camera and its subject, and is drawn as a veil
    bool subject = false;    // the camera's subject, or what she holds: no veil is laid over her
    // Each of these costs time on every pixel, so only the triangles that need it get it.
    bool soft_shadows = false;
    bool moving_shadows = false;
    int lamps = 0;  // how many of the view's lamps, nearest first, the shader visits
    int stage = 0;  // solids are drawn in stages, so that what hides the most comes first
};

struct draw_call {
    draw_key key;
    size_t first_index = 0;
    size_t index_count = 0;
    float distance = 0;                   // m, of its nearest piece
    drawn_kind kind = drawn_kind::props;  // of its first piece, for measuring
};

// Where the costlier kinds of light can fall.
struct light_reach {
    std::vector<bounds> moving_shadows;
    std::vector<bounds> lamps;
};

// What a camera sees.
struct camera_draws {
    std::vector<draw_call> solid;        // near to far
    std::vector<draw_call> outlined;     // the backs of what is near enough to show a line
    std::vector<draw_call> see_through;  // far to near
    std::vector<draw_call> faded;        // solids veiled for the line of sight, near to far
};

// Chooses pieces and their levels of detail for the passes of one camera, and merges them into few draws. All their
// indices go into one buffer that is filled anew for each camera, so culling and detail stay per piece.
class draw_list {
public:
    void begin(const scenery& scene);
    camera_draws add_visible(const view& seen, const light_reach& reach);
    // `allowed_error` is in metres.
    std::vector<draw_call> add_casters(std::span<mesh_renderer* const> casters, const frustum& lit,
                                       float allowed_error);
    // A draw that shows nothing for each material of the scene, plainly lit, and for each way of lighting that the
    // camera's own draws use; then, for what may be seen from near by, with soft shadows and with the shadows of what
    // moves. Leaves out the keys in `done`. (Each refinement is drawn once for each program, not for every material:
    // for every material in every light, they left the driver holding some 25 MiB of compiled shaders that a level
    // seldom draws.)
    std::vector<draw_call> add_rehearsals(const camera_draws& seen, const std::set<draw_key>& done);
    // After the last `add_`.
    void upload();
    void bind_indices() const;

private:
    // One piece at one level of detail.
    struct item {
        draw_key key;
        const detail_level* level = nullptr;
        uint32_t first_vertex = 0;
        float distance = 0;
        float order = 0;  // among the solids of its stage
        const drawn_state* state = nullptr;
        drawn_kind kind = drawn_kind::props;
        bool lined = false;  // a character near enough for the insides of its sleeves and hair to show
    };
    enum class faces { front, back, both };
    item make_item(mesh_renderer& renderer, int part, const detail_level& level);
    void append(const item& piece, faces wanted);
    // Books the triangles of each kind to `pass`.
    std::vector<draw_call> merge(std::span<const item> items, faces wanted, draw_pass pass);

    const scenery* scene_ = nullptr;
    vec3 eye_;
    posed_vertices posed_;
    std::vector<uint32_t> indices_;
    gl::name index_buffer_;
    sight_clearing clearing_;
};

}  // namespace talvik
