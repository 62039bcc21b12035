/*
 * Reads a binary glTF file into meshes and a JSON tree of its nodes. Accessors are unpacked to
 * floats with their bounds checked, primitives become mesh parts, and the nodes are then walked
 * from the single root. Meshes must come first, since a node refers to one by number and a node's
 * skin is written into the mesh it uses. The x axis is mirrored throughout: positions, normals,
 * morphs, bind poses, node positions and rotations and the order of each triangle have to change
 * together, or the parts no longer fit. What the file gets wrong is thrown as `data_error`.
 */
#include "platform/storage/model.h"

#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#include <tiny_gltf.h>

#include <cstring>
#include <glm/gtc/type_ptr.hpp>

namespace talvik {
namespace {

constexpr vec3 mirror{-1, 1, 1};  // glTF is right-handed
constexpr int deepest = 100;      // nodes; deeper means that the file's tree has a loop

template <class T>
const T& element(const std::vector<T>& list, int index) {
    // glTF's missing index, -1, is refused here as well, so an optional reference must be tested
    // before it is looked up.
    if (index < 0 || index >= std::ssize(list)) throw data_error("an index is out of range");
    return list[index];
}

// From their own text: the library's reading drops empty records, such as a component without fields.
json extras_of(const auto& holder) {
    // No text means no extras, and gives an empty record that fields can be added to.
    return holder.extras_json_string.empty() ? json::record() : json::parse(holder.extras_json_string);
}

template <class Stored>
float read_number(const unsigned char* bytes, bool normalized) {
    Stored number;
    // Copied rather than cast, since the bytes need not be aligned for the type. A normalized
    // number is divided by the largest of its type: the byte 51 gives 51 / 255 = 0.2.
    std::memcpy(&number, bytes, sizeof number);
    return static_cast<float>(number) / (normalized ? static_cast<float>(std::numeric_limits<Stored>::max()) : 1);
}

float read_number(const unsigned char* bytes, int type, bool normalized) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return read_number<float>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return read_number<uint8_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return read_number<uint16_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return read_number<uint32_t>(bytes, normalized);
        default: throw data_error("an accessor has an unsupported type");
    }
}

struct number_run {
    int view;
    size_t offset, count;
    int width, type;
    bool normalized;
};

std::vector<float> read_run(const tinygltf::Model& file, const number_run& run) {
    const auto& view = element(file.bufferViews, run.view);
    const auto& bytes = element(file.buffers, view.buffer).data;
    const size_t size = std::max(tinygltf::GetComponentSizeInBytes(run.type), 1);
    // Without a stride of its own the data is packed: three floats take 12 bytes.
    const size_t stride = view.byteStride ? view.byteStride : size * run.width;
    const size_t start = view.byteOffset + run.offset;
    // The last element needs only its own size, not a full stride: 3 vectors of 12 bytes at a
    // stride of 32 need 32 * 2 + 12 = 76 bytes. A count of 0 must be refused before the
    // subtraction, which would wrap around, and one beyond the buffer's size before it is
    // multiplied.
    if (run.count == 0 || run.count > bytes.size() || start > bytes.size() ||
        start + stride * (run.count - 1) + size * run.width > bytes.size()) {
        throw data_error("an accessor runs past its buffer");
    }
    std::vector<float> numbers(run.count * run.width);
    for (size_t i = 0; i < numbers.size(); ++i) {
        // For i = 4 and a width of 3, this is element 1 and component 1: one stride and one
        // component past the start.
        const size_t at = start + i / run.width * stride + i % run.width * size;
        numbers[i] = read_number(&bytes[at], run.type, run.normalized);
        if (!std::isfinite(numbers[i])) throw data_error("a number is not finite");
    }
    return numbers;
}

// The values of an accessor, each padded with ones to the size of `Value`.
template <class Value>
std::vector<Value> read_values(const tinygltf::Model& file, int index) {
    // Indexes are read through floats too, and a float holds each whole number up to 1 << 24
    // exactly. A larger limit would let neighboring indexes fall together.
    constexpr size_t most_values = 1 << 24;
    const auto& source = element(file.accessors, index);
    const int width = tinygltf::GetNumComponentsInType(source.type);
    if (width <= 0 || width * sizeof(float) > sizeof(Value) || source.count > most_values) {
        throw data_error("an accessor has the wrong shape");
    }
    // Without a buffer view the values start as zeros, which glTF prescribes for sparse data with
    // no base. Otherwise ones stay wherever the file has fewer components: a color of three
    // numbers read as vec4 gets an opacity of 1.
    std::vector<Value> values(source.count, Value{source.bufferView < 0 ? 0.0f : 1.0f});
    const auto read = [&](int view, size_t offset, size_t count) {
        return read_run(file, {view, offset, count, width, source.componentType, source.normalized});
    };
    const auto store = [&](size_t place, const float* numbers) {
        if (place >= values.size()) throw data_error("a sparse index is out of range");
        std::memcpy(static_cast<void*>(&values[place]), numbers, width * sizeof(float));
    };
    if (source.bufferView >= 0) {
        const auto numbers = read(source.bufferView, source.byteOffset, source.count);
        for (size_t i = 0; i < source.count; ++i) store(i, &numbers[i * width]);
    }
    // Sparse entries replace single values, so they go in after the base. The places are plain
    // whole numbers, never normalized, and `store` checks each against the length.
    if (const auto& sparse = source.sparse; sparse.isSparse) {
        const auto places = read_run(file, {sparse.indices.bufferView, static_cast<size_t>(sparse.indices.byteOffset),
                                            static_cast<size_t>(sparse.count), 1, sparse.indices.componentType, false});
        const auto numbers = read(sparse.values.bufferView, sparse.values.byteOffset, places.size());
        for (size_t i = 0; i < places.size(); ++i) store(round_to_int(places[i]), &numbers[i * width]);
    }
    return values;
}

// The result has exactly `count` values, given or filled in, so that all lists of a part can be
// walked with one vertex number.
template <class Value>
std::vector<Value> read_attribute(const tinygltf::Model& file, const std::map<std::string, int>& attributes,
                                  const std::string& name, size_t count, Value fallback) {
    if (!attributes.contains(name)) return std::vector<Value>(count, fallback);
    auto values = read_values<Value>(file, attributes.at(name));
    if (values.size() != count) throw data_error(name + " has the wrong length");
    return values;
}

pixel to_srgb(vec4 linear) {
    const auto byte = [](float x) { return static_cast<uint8_t>(round_to_int(clamp01(x) * 255)); };
    const auto curve = [&](float x) {
        return byte(x <= 0.0031308f ? x * 12.92f : 1.055f * std::pow(x, 1 / 2.4f) - 0.055f);
    };
    return {curve(linear.r), curve(linear.g), curve(linear.b), byte(linear.a)};
}

std::vector<uint32_t> read_triangles(const tinygltf::Model& file, int accessor, size_t vertex_count) {
    std::vector<uint32_t> indices;
    if (accessor < 0) {
        // Without an index list the vertices are used in order, three to a triangle.
        for (uint32_t i = 0; i < vertex_count; ++i) indices.push_back(i);
    } else {
        for (const float index : read_values<float>(file, accessor)) indices.push_back(round_to_int(index));
    }
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, [&](uint32_t i) { return i >= vertex_count; })) {
        throw data_error("the triangles do not fit their vertices");
    }
    // Mirroring turned every triangle inside out.
    for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    return indices;
}

std::vector<morph_offset> read_morph(const tinygltf::Model& file, const std::map<std::string, int>& target,
                                     size_t count) {
    const auto positions = read_attribute(file, target, "POSITION", count, vec3{});
    const auto normals = read_attribute(file, target, "NORMAL", count, vec3{});
    std::vector<morph_offset> offsets;
    for (uint32_t i = 0; i < count; ++i) {
        // Vertices that a target does not move are left out, which is why each offset carries its
        // vertex number.
        if (positions[i] == vec3{} && normals[i] == vec3{}) continue;
        offsets.push_back({i, positions[i] * mirror, normals[i] * mirror});
    }
    return offsets;
}

json read_material(const tinygltf::Model& file, int index) {
    if (index < 0) return json::record();
    const auto& source = element(file.materials, index);
    json description = extras_of(source);
    // Set after the extras, so the material's own name wins over a field called "name" there.
    description["name"] = source.name;
    return description;
}

mesh_part read_part(const tinygltf::Model& file, const tinygltf::Primitive& source) {
    const auto& attributes = source.attributes;
    if (source.mode != TINYGLTF_MODE_TRIANGLES || !attributes.contains("POSITION")) {
        throw data_error("only triangles are supported");
    }
    mesh_part part;
    part.positions = read_values<vec3>(file, attributes.at("POSITION"));
    const size_t count = part.positions.size();
    part.normals = read_attribute(file, attributes, "NORMAL", count, world_up);
    part.uvs = read_attribute(file, attributes, "TEXCOORD_0", count, vec2{});
    for (const vec4 linear : read_attribute(file, attributes, "COLOR_0", count, vec4{1})) {
        part.colors.push_back(to_srgb(linear));
    }
    // Without joints both lists stay empty, and a node that puts a skin on this mesh is refused.
    // With joints but no weights, the first joint carries the whole vertex.
    if (attributes.contains("JOINTS_0")) {
        part.weights = read_attribute(file, attributes, "WEIGHTS_0", count, vec4{1, 0, 0, 0});
        for (const vec4 joints : read_attribute(file, attributes, "JOINTS_0", count, vec4{})) {
            // The clamp comes first because a float outside a byte's range has no defined
            // conversion to it.
            const glm::vec<4, uint8_t> bytes{glm::clamp(joints, 0.0f, 255.0f)};
            part.joints.push_back({bytes.x, bytes.y, bytes.z, bytes.w});
        }
    }
    // Once each: the morphs and triangles below are mirrored by their own functions.
    for (vec3& position : part.positions) position *= mirror;
    for (vec3& normal : part.normals) normal *= mirror;
    for (const auto& target : source.targets) part.morphs.push_back(read_morph(file, target, count));
    part.indices = read_triangles(file, source.indices, count);
    part.material = read_material(file, source.material);
    return part;
}

mesh_data read_mesh(const tinygltf::Model& file, const tinygltf::Mesh& source) {
    mesh_data mesh;
    for (const auto& primitive : source.primitives) {
        const mesh_part& part = mesh.parts.emplace_back(read_part(file, primitive));
        // The positions are already mirrored here. Morphs do not widen the box.
        for (const vec3 position : part.positions) mesh.box.add(position);
        mesh.morph_count = std::max(mesh.morph_count, static_cast<int>(part.morphs.size()));
    }
    // Each part gets the same number of morphs, the missing ones empty: with 2 targets in one part
    // and none in another, both end up with 2.
    for (mesh_part& part : mesh.parts) part.morphs.resize(mesh.morph_count);
    return mesh;
}

void read_skin(const tinygltf::Model& file, const tinygltf::Skin& skin, mesh_data& mesh) {
    const mat4 flip = compose({}, {}, mirror);
    // Several nodes may use the same mesh, and without this the names of their skins would pile
    // up.
    mesh.joint_names.clear();
    for (const int joint : skin.joints) mesh.joint_names.push_back(element(file.nodes, joint).name);
    mesh.inverse_binds = read_values<mat4>(file, skin.inverseBindMatrices);
    // Mirroring undoes itself, so this goes into the file's space, applies the pose and comes
    // back: a shift of 2 along x becomes one of -2.
    for (mat4& bind : mesh.inverse_binds) bind = flip * bind * flip;
    if (mesh.inverse_binds.size() != skin.joints.size())
        throw data_error("the skin's bind poses do not fit its joints");
    for (const mesh_part& part : mesh.parts) {
        // All four joints of a vertex must exist, even one whose weight is 0.
        const auto fits = [&](const auto& joints) { return std::ranges::max(joints) < skin.joints.size(); };
        if (part.joints.empty() || !std::ranges::all_of(part.joints, fits)) throw data_error("a vertex has no joint");
    }
}

// The numbers of a node's position, rotation or scale, each times its sign.
json signed_list(const std::vector<double>& numbers, vec4 signs) {
    json list = json::list();
    for (int i = 0; i < std::min<int>(std::ssize(numbers), 4); ++i) {
        list.items().emplace_back(static_cast<float>(numbers[i]) * signs[i]);
    }
    return list;
}

json read_node(const tinygltf::Model& file, int index, model& result, int depth) {
    const auto& node = element(file.nodes, index);
    // The depth limit ends the recursion when a node is its own descendant. A matrix is refused
    // because only separate position, rotation and scale are read below.
    if (depth > deepest || !node.matrix.empty()) throw data_error("nodes must form a tree, and have no matrix");
    json object = extras_of(node);
    object["name"] = node.name;
    // Mirroring x negates a position's x but a rotation's y and z: a turn about y from (0, 0.7, 0,
    // 0.7) becomes (0, -0.7, 0, 0.7). Scale keeps its signs.
    if (!node.translation.empty()) object["position"] = signed_list(node.translation, {-1, 1, 1, 1});
    if (!node.rotation.empty()) object["rotation"] = signed_list(node.rotation, {1, -1, -1, 1});
    if (!node.scale.empty()) object["scale"] = signed_list(node.scale, vec4{1});
    if (node.mesh >= 0) {
        // Called for its range check alone, since `result.meshes` is indexed without one below.
        element(result.meshes, node.mesh);
        const json* collider = object.find("mesh_collider");
        // A collider in the extras that names no mesh takes the node's mesh as its shape, and no
        // renderer is added for it. In all other cases the mesh is drawn. Mesh 2 is written as
        // "#2".
        const bool is_shape = collider && !collider->find("mesh");
        object[is_shape ? "mesh_collider" : "mesh_renderer"]["mesh"] = fmt::format("#{}", node.mesh);
        if (node.skin >= 0) read_skin(file, element(file.skins, node.skin), result.meshes[node.mesh]);
    }
    // A leaf gets an empty list too. Children already in the extras stay, with the file's own
    // after them.
    if (!object.find("children")) object["children"] = json::list();
    for (const int child : node.children)
        object["children"].items().push_back(read_node(file, child, result, depth + 1));
    return object;
}

}  // namespace

model model::decode(std::string_view glb) {
    tinygltf::Model file;
    std::string error, warning;
    const auto* bytes = reinterpret_cast<const unsigned char*>(glb.data());
    tinygltf::TinyGLTF reader;
    // Must be set before loading, as `extras_of` reads the original text that this keeps.
    reader.SetStoreOriginalJSONForExtrasAndExtensions(true);
    if (!reader.LoadBinaryFromMemory(&file, &error, &warning, bytes, glb.size())) {
        throw data_error(std::string{trim(error)});
    }
    model result;
    // glm's vectors are not moved without a possible throw, so a growing list would copy each mesh with its box.
    result.meshes.reserve(file.meshes.size());
    for (const auto& mesh : file.meshes) result.meshes.push_back(read_mesh(file, mesh));
    // A file that names no default scene gives -1, which picks the first one. A file without
    // scenes is refused by the lookup.
    const auto& roots = element(file.scenes, std::max(file.defaultScene, 0)).nodes;
    if (roots.size() != 1) throw data_error("a model has exactly one root node");
    result.root = read_node(file, roots.front(), result, 0);
    return result;
}

// "robot#2" is mesh 2 of the model "robot", and "robot" alone its mesh 0. A number that cannot be
// parsed becomes -1 and ends in the warning. With nothing before the '#' the model's name is
// empty, so the result is nothing, without a warning.
asset<mesh_data> load_mesh(std::string_view name) {
    const size_t mark = std::min(name.find('#'), name.size());
    const asset<model> owner = load_asset<model>(name.substr(0, mark));
    if (!owner) return nullptr;
    const int index = mark == name.size() ? 0 : parse_int(name.substr(mark + 1)).value_or(-1);
    // Points at the mesh but shares ownership of the whole model, which therefore lives as long as
    // any of its meshes is held.
    if (index >= 0 && index < std::ssize(owner->meshes)) return {owner, &owner->meshes[index]};
    log_warning("missing mesh {}", name);
    return nullptr;
}

}  // namespace talvik
