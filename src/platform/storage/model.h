#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/storage/assets.h"
#include "platform/storage/image.h"

namespace talvik {

struct morph_offset {
    uint32_t vertex = 0;
    vec3 position;
    vec3 normal;
};

// Triangles that share one material. For a triangle (a, b, c), cross(b - a, c - a) points out of its front. Every
// list of vertex values is as long as `positions`, except that only a skinned mesh has `joints` and `weights`.
struct mesh_part {
    std::vector<vec3> positions;
    std::vector<vec3> normals;
    std::vector<vec2> uvs;      // (0, 0) is a picture's top left corner
    std::vector<pixel> colors;  // sRGB
    std::vector<std::array<uint8_t, 4>> joints;
    std::vector<vec4> weights;
    std::vector<uint32_t> indices;
    std::vector<std::vector<morph_offset>> morphs;  // for each morph target, only the vertices that it moves
    json material;                                  // its description, with its "name"
};

struct mesh_data {
    std::vector<mesh_part> parts;
    std::vector<std::string> joint_names;
    std::vector<mat4> inverse_binds;  // for each joint, from the mesh's space to the bone's
    int morph_count = 0;
    bounds box;
};

// A GLB file, in the game's own left-handed space.
struct model {
    static constexpr std::string_view ending = ".glb";
    static model decode(std::string_view glb);

    std::vector<mesh_data> meshes;
    // The nodes as an object template. A node's mesh is named "#" and its index until a name is put in front.
    json root;
};

// By the model's name, "#" and the mesh's index; without those, its first mesh.
asset<mesh_data> load_mesh(std::string_view name);

}  // namespace talvik
