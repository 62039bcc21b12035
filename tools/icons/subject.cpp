/*
 * Turns a catalogue entry into one still mesh, and hashes such a mesh into a cache key. subject_of
 * takes the entry's own model, or a part of the body when it names none, and both ways go through
 * posed_parts, which flattens the model's node tree with the viewing angle already applied.
 * Materials are then adjusted and the whole is scaled to fit. The fingerprint is taken from that
 * finished mesh, so a change in any of these steps that alters points or materials also alters the
 * key.
 */
#include "icons/subject.h"

namespace talvik::icons {
namespace {

constexpr float view_pitch = 18;  // degrees from above
constexpr float view_yaw = 22;    // degrees from the side

// Entries without a model are pictures on a part of the body, which then stands for them.
constexpr std::string_view body_model = "cast/body";
// The values are indices into the parts in the order collect_parts finds them, so reordering the
// body model's nodes changes which part is shown.
enum body_part { t_shirt = 1, lower_legs = 2, shorts = 3 };

template <class T>
T field(const json& node, std::string_view key, T fallback = {}) {
    const json* value = node.find(key);
    return value ? from_json<T>(*value) : fallback;
}

// Works on a copy, as the model is a shared asset. Positions take w = 1 to be moved, normals w = 0
// to be turned only. With the pose baked in, skinning and morph data no longer apply.
mesh_part placed(mesh_part part, const mat4& matrix) {
    for (vec3& position : part.positions) position = matrix * vec4{position, 1};
    for (vec3& normal : part.normals) normal = normalized(vec3{matrix * vec4{normal, 0}});
    part.joints.clear();
    part.weights.clear();
    part.morphs.clear();
    return part;
}

// Depth first, a node's own parts before its children's; own_parts and body_layer count on this
// order. Each node must have "children", even if empty.
void collect_parts(const model& source, const json& node, const mat4& parent, std::vector<mesh_part>& parts) {
    const mat4 matrix =
        parent * compose(field<vec3>(node, "position"), field<quat>(node, "rotation"), field(node, "scale", vec3{1}));
    if (const json* renderer = node.find("mesh_renderer")) {
        // The mesh is named by one leading character and then its index, so that character is cut
        // off before parsing.
        const int index = parse_int(renderer->at("mesh").as_text().substr(1)).value();
        for (const mesh_part& part : source.meshes.at(index).parts) parts.push_back(placed(part, matrix));
    }
    for (const json& child : node.at("children").items()) collect_parts(source, child, matrix, parts);
}

// A model that reads badly as it stands has a child whose rotation says how to show it.
quat icon_pose(const model& source) {
    // Only direct children of the root are looked at, and the first match wins.
    for (const json& child : source.root.at("children").items()) {
        if (child.at("name").as_text() == "icon_pose") return field<quat>(child, "rotation");
    }
    return {};
}

std::vector<mesh_part> posed_parts(std::string_view name) {
    const asset<model> source = load_asset<model>(name);
    if (!source) return {};
    // The rightmost turn acts first: the model's own pose, then the yaw, then the pitch, so the
    // view tips from above by the same angle whatever the yaw.
    const quat view = from_euler(view_pitch, 0, 0) * from_euler(0, view_yaw, 0) * icon_pose(*source);
    std::vector<mesh_part> parts;
    collect_parts(*source, source->root, compose({}, view, vec3{1}), parts);
    return parts;
}

std::vector<mesh_part> own_parts(const xml_element& entry) {
    std::vector<mesh_part> parts = posed_parts(entry["file"].text);
    if (!parts.empty() && entry["tex"]) parts[0].material["_MainTex"] = entry["tex"].text;
    if (parts.size() > 1 && entry["tex2"]) parts[1].material["_MainTex"] = entry["tex2"].text;
    return parts;
}

std::vector<mesh_part> body_layer(const xml_element& entry) {
    const std::string& id = entry["uid"].text;
    // "10" must be tested before "1": an id such as 1002 gives shorts, 1102 the t_shirt, 2001 the
    // lower_legs.
    const body_part covered = id.starts_with("10") ? shorts : id.starts_with("1") ? t_shirt : lower_legs;
    std::vector<mesh_part> parts = posed_parts(body_model);
    if (std::ssize(parts) <= covered) return {};
    parts[covered].material["_MainTex2"] = entry["tex"].text;
    return {parts[covered]};
}

void fit_into_square(mesh_data& mesh) {
    bounds box;
    for (const mesh_part& part : mesh.parts) {
        for (const vec3 position : part.positions) box.add(position);
    }
    // The larger of width and height becomes 2, and depth follows without being limited. A box 4
    // wide and 1 high is scaled by 0.5, to reach 1 across and 0.25 up.
    const float scale = 2 / std::max(box.size().x, box.size().y);
    for (mesh_part& part : mesh.parts) {
        for (vec3& position : part.positions) {
            position = (position - box.center()) * scale;
            mesh.box.add(position);
        }
    }
}

// Hashes the raw bytes, so T must be plain data without padding or pointers.
template <class T>
size_t hash_of(const std::vector<T>& values) {
    return std::hash<std::string_view>{}({reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)});
}

size_t hash_of(std::string_view text) {
    return std::hash<std::string_view>{}(text);
}

}  // namespace

mesh_data subject_of(const xml_element& entry) {
    const bool is_worn = !entry["uid"].text.starts_with('3') && !entry["uid"].text.starts_with('9');
    mesh_data subject{.parts = entry["file"] ? own_parts(entry) : body_layer(entry)};
    for (mesh_part& part : subject.parts) {
        if (is_worn) part.material["two_sided"] = true;  // nobody is inside it to hide its hollow
        part.material.erase("outline");
    }
    fit_into_square(subject);
    return subject;
}

std::string fingerprint(const mesh_data& subject, std::string_view style) {
    std::vector<size_t> hashes{hash_of(style)};
    for (const mesh_part& part : subject.parts) {
        hashes.insert(hashes.end(), {hash_of(part.positions), hash_of(part.normals), hash_of(part.uvs),
                                     hash_of(part.colors), hash_of(part.indices), hash_of(part.material.dump())});
        // The material holds only the names of its pictures. Their bytes are hashed too, so that a
        // picture redrawn under the same name gives a new key; one that cannot be read counts as
        // empty.
        for (const auto& [key, value] : part.material.members()) {
            if (key.starts_with("_MainTex"))
                hashes.push_back(hash_of(read_asset(value.as_text(), image::ending).value_or("")));
        }
    }
    return fmt::format("{:016x}", hash_of(hashes));
}

}  // namespace talvik::icons
