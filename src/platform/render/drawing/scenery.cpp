/*
 * Surveys the renderers once for each picture: those without a drawn mesh ask for one, meshes are
 * cut now or left to other threads, and each renderer whose mesh is ready has its matrix, boxes
 * and joints brought up to date. Still, rigid ones are then sometimes settled, which copies the
 * smaller meshes in world space into one shared vertex buffer, the pool. `pool_starts` refer to
 * that buffer, so moving a renderer drops its starts and a rebuild renews them all.
 */
#include "platform/render/drawing/scenery.h"

#include "platform/render/device/commands.h"
#include "platform/scene/loop.h"

namespace talvik {
namespace {

constexpr size_t largest_pooled = 3000;  // vertices; a larger mesh is worth a draw of its own

// Settling rebuilds the pool and the cached shadows, so latecomers wait until it pays.
constexpr int64_t pictures_to_settle = 60;
constexpr int latecomers_to_settle = 6;

gl::name pool;
int64_t picture = 0;
bool level_is_new = true;

const loop_hook noting_new_level{phase::level_unloaded, [] { level_is_new = true; }};
const loop_hook noting_reset{phase::reset, [] { level_is_new = true; }};

float largest_scale(const mat4& matrix) {
    return std::max({length(vec3{matrix[0]}), length(vec3{matrix[1]}), length(vec3{matrix[2]})});
}

// The first matrix seen does not count as a move; a later change does, and bars the renderer from
// settling. An unchanged matrix returns early and keeps the boxes and the place in the pool.
void follow_object(drawn_state& state, const mat4& matrix) {
    const bool is_new = state.first_picture < 0;
    if (is_new) state.first_picture = picture;
    if (!is_new && matrix == state.matrix) return;
    state.has_moved = !is_new;
    state.settled = false;
    state.pool_starts.clear();
    state.matrix = matrix;
    state.scale = largest_scale(matrix);
    // An odd number of negative scales flips the winding: (-1, 1, 1) has determinant -1, but (-1,
    // -1, 1) has 1.
    state.mirrored = glm::determinant(mat3{matrix}) < 0;
    state.box = state.mesh->source->box.transformed(matrix);
    state.piece_boxes.clear();
    for (const prepared_part& part : state.mesh->parts) {
        for (const mesh_piece& piece : part.pieces) state.piece_boxes.push_back(piece.box.transformed(matrix));
    }
}

// Needs at least one bone, and `follow_object` run before it, as a missing bone takes
// `state.matrix`. The box and scale set there are replaced.
void follow_bones(drawn_state& state, std::span<const object> bones) {
    state.joint_matrices.clear();
    state.box = {};
    for (size_t joint = 0; joint < bones.size(); ++joint) {
        const mat4& matrix = state.joint_matrices.emplace_back(
            bones[joint] ? bones[joint].world_matrix() * state.mesh->source->inverse_binds[joint] : state.matrix);
        const bounds& moved = state.mesh->joint_boxes[joint];
        if (!moved.empty()) state.box.add(moved.transformed(matrix));
    }
    state.scale = largest_scale(state.joint_matrices.front());
    state.mirrored = glm::determinant(mat3{state.joint_matrices.front()}) < 0;
}

// What has an outline is worn or held, and will move soon enough.
bool may_settle(mesh_renderer& renderer) {
    const drawn_state& state = renderer.drawn();
    return !state.has_moved && !state.mesh->deforms() && renderer.material_at(0).outline == 0;
}

// Settles at once when newcomers outnumber the settled, such as 41 against 40; otherwise six of
// them must each have been known for 60 pictures.
bool worth_settling(std::span<mesh_renderer* const> renderers) {
    int settled = 0, newcomers = 0, patient = 0;
    for (mesh_renderer* renderer : renderers) {
        const drawn_state& state = renderer->drawn();
        settled += state.settled;
        if (state.settled || !may_settle(*renderer)) continue;
        ++newcomers;
        patient += picture - state.first_picture >= pictures_to_settle;
    }
    return newcomers > settled || patient >= latecomers_to_settle;
}

void add_to_pool(drawn_state& state, std::vector<mesh_vertex>& pooled) {
    // The inverse transpose keeps normals perpendicular to the surface under uneven scale: a scale
    // of (2, 1, 1) turns (1, 1, 0) into the direction of (0.5, 1, 0).
    const mat3 turn_normal = glm::transpose(inverse(mat3{state.matrix}));
    for (size_t part = 0; part < state.mesh->parts.size(); ++part) {
        state.pool_starts.push_back(static_cast<uint32_t>(pooled.size()));
        for (mesh_vertex vertex : vertices_of(*state.mesh, part)) {
            vertex.position = state.matrix * vec4{vertex.position, 1};
            vertex.normal = normalized(turn_normal * vertex.normal);
            pooled.push_back(vertex);
        }
    }
}

void settle() {
    std::vector<mesh_vertex> pooled;
    for (component* instance : component_type::of<mesh_renderer>().instances) {
        auto& renderer = static_cast<mesh_renderer&>(*instance);
        drawn_state& state = renderer.drawn();
        state.pool_starts.clear();
        // `may_settle` reads the mesh, so the null check comes first. A mesh over the pool's limit
        // is settled too, but gets no starts.
        state.settled = state.mesh && may_settle(renderer);
        if (state.settled && state.mesh->vertex_count <= largest_pooled) add_to_pool(state, pooled);
    }
    gl::fill<mesh_vertex>(pool, GL_ARRAY_BUFFER, pooled, GL_STATIC_DRAW);
}

}  // namespace

scenery survey_scenery(const std::function<bool(const bounds&)>& out_of_sight) {
    ++picture;
    scenery found{.is_new = std::exchange(level_is_new, false)};
    // A renderer keeps no mesh until it has been cut, and is left out until then.
    std::vector<std::pair<mesh_renderer*, std::shared_ptr<prepared_mesh>>> arriving;
    for_each_live<mesh_renderer>([&](mesh_renderer& renderer) {
        if (!renderer.mesh()) return;
        if (!renderer.drawn().mesh) arriving.emplace_back(&renderer, prepare(renderer.mesh()));
        found.renderers.push_back(&renderer);
    });
    // `arriving` already shares the meshes just asked for, so those survive into the new level.
    if (found.is_new) forget_unused_meshes();
    if (found.is_new || !out_of_sight) {
        finish_preparing();
    } else {
        std::vector<const prepared_mesh*> now;
        for (const auto& [renderer, mesh] : arriving) {
            if (!is_ready(*mesh) && !out_of_sight(renderer->world_bounds())) now.push_back(mesh.get());
        }
        finish_preparing(now);
    }
    for (const auto& [renderer, mesh] : arriving) {
        if (is_ready(*mesh)) renderer->drawn().mesh = mesh;
    }
    // Updating dereferences the mesh, so renderers still waiting are dropped first; the next
    // survey asks for their meshes again.
    std::erase_if(found.renderers, [](mesh_renderer* renderer) { return !renderer->drawn().mesh; });
    for (mesh_renderer* renderer : found.renderers) {
        follow_object(renderer->drawn(), renderer->self().world_matrix());
        if (const auto bones = renderer->bones(); !bones.empty()) follow_bones(renderer->drawn(), bones);
    }
    if (found.is_new || worth_settling(found.renderers)) settle();
    if (found.is_new) gl::return_freed_memory();
    found.pool = pool;
    return found;
}

}  // namespace talvik
