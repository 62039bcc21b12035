/*
 * Poses deforming mesh parts on the processor and packs the results one after another in a single
 * vertex array. For each part and renderer, `require` copies the source vertices, adds the morphs,
 * swells skinned ones by the level's error and moves them to world space, in that order, then
 * returns where they start. A start holds until `clear`, which empties the array and the map of
 * starts together.
 */
#include "platform/render/drawing/posing.h"

#include "platform/render/device/commands.h"

namespace talvik {
namespace {

void apply_morphs(std::span<mesh_vertex> vertices, const prepared_part& part, std::span<const float> weights) {
    for (size_t morph = 0; morph < std::min(weights.size(), part.morphs.size()); ++morph) {
        // Weights are percentages: 50 adds half of each offset.
        const float amount = weights[morph] / 100;
        if (amount == 0) continue;
        for (const morph_offset& offset : part.morphs[morph]) {
            // Offsets rise by vertex, so the first one past a coarse level's count ends the morph.
            if (offset.vertex >= vertices.size()) break;
            vertices[offset.vertex].position += offset.position * amount;
            vertices[offset.vertex].normal += offset.normal * amount;
        }
    }
}

mat4 blend_joints(const vertex_skin& skin, std::span<const mat4> joints) {
    mat4 blended{0};
    for (int influence = 0; influence < 4; ++influence) {
        const size_t joint = skin.joints[influence];
        if (skin.weights[influence] > 0 && joint < joints.size()) blended += joints[joint] * skin.weights[influence];
    }
    return blended;
}

void move_to_world(std::span<mesh_vertex> vertices, const prepared_part& part, const drawn_state& state) {
    const bool skinned = !part.skin.empty() && !state.joint_matrices.empty();
    for (size_t i = 0; i < vertices.size(); ++i) {
        const mat4 matrix = skinned ? blend_joints(part.skin[i], state.joint_matrices) : state.matrix;
        vertices[i].position = matrix * vec4{vertices[i].position, 1};
        // With a w of 0 the matrix's translation leaves the direction alone.
        vertices[i].normal = matrix * vec4{vertices[i].normal, 0};
    }
}

}  // namespace

void posed_vertices::clear() {
    vertices_.clear();
    posed_.clear();
}

uint32_t posed_vertices::require(mesh_renderer& renderer, int part, const detail_level& level) {
    const uint32_t count = level.vertex_count;
    const prepared_part& source = renderer.drawn().mesh->parts[part];
    range& known = posed_[&source][&renderer];
    // A level uses the first vertices of the part: once 900 are posed, a request for 300 shares
    // their start, but 900 after 300 are posed afresh at the end.
    if (known.count >= count) return known.start;
    known = {static_cast<uint32_t>(vertices_.size()), count};
    vertices_.insert(vertices_.end(), source.vertices.begin(), source.vertices.begin() + count);
    const std::span<mesh_vertex> added = std::span{vertices_}.last(count);
    apply_morphs(added, source, renderer.morph_weights());
    // Simplifying shrinks a garment, and the body would show through.
    if (renderer.skeleton()) {
        for (mesh_vertex& vertex : added) vertex.position += vertex.normal * level.error;
    }
    move_to_world(added, source, renderer.drawn());
    return known.start;
}

void posed_vertices::upload() {
    gl::fill<mesh_vertex>(buffer_, GL_ARRAY_BUFFER, vertices_);
}

unsigned posed_vertices::buffer() {
    if (buffer_ == 0) buffer_ = gl::name{gl::kind::buffer};
    return buffer_;
}

}  // namespace talvik
