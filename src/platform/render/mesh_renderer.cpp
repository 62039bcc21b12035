/*
 * Holds what one object needs to draw a mesh: its materials, morph weights and bones. `use_mesh`
 * is the centre of it: it drops everything that belonged to the old mesh, takes the shared
 * materials of the new one's parts and lays the stored changes over them. Materials stay shared
 * between renderers until `edit_material` gives a slot its own copy. Bones are looked up by joint
 * name when first asked for, and again after the mesh or skeleton changes.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/drawing/scenery.h"
#include "platform/scene/declare.h"

namespace talvik {
namespace {

constexpr float full_weight = 100;

using named_weights = std::map<std::string, float>;

named_weights weights_in_use(const mesh_renderer& renderer) {
    named_weights used;
    for (int morph = 0; morph < std::ssize(renderer.morph_weights()); ++morph) {
        // Only weights other than 0 are saved, under the morph's index as text, such as "13".
        if (renderer.morph_weight(morph) != 0) used[std::to_string(morph)] = renderer.morph_weight(morph);
    }
    return used;
}

void set_named_weights(mesh_renderer& renderer, const named_weights& weights) {
    for (const auto& [name, weight] : weights) {
        const std::optional<int> morph = parse_int(name);
        if (!morph) detail::refuse_name("morph", name);
        renderer.set_morph_weight(*morph, weight);
    }
}

// Climbs from the object itself toward the root, so that of several rigs with the same bone names
// the closest wins. Gives an empty object if none has the bone.
object nearest_holder_of(std::string_view bone, object from) {
    while (from && !from.find_deep(bone)) from = from.parent();
    return from;
}

}  // namespace

TALVIK_COMPONENT(mesh_renderer) {
    FIELDS(casts_shadows, draw_distance);
    type.property("mesh", &self::mesh_name, &self::set_mesh);
    type.property("materials", &self::material_changes, &self::change_materials);
    // Morphs have to be set after the mesh, which puts the weights back to 0. Material changes may
    // come before or after it, as they are kept and applied again.
    type.property("morphs", weights_in_use, set_named_weights);
    type.property("skeleton", &self::skeleton, &self::bind_to);
}

// Constructor and destructor are defined here because the `unique_ptr` needs the whole
// `drawn_state`, which the header only declares.
mesh_renderer::mesh_renderer() : drawn_(std::make_unique<drawn_state>()) {}
mesh_renderer::~mesh_renderer() = default;

void mesh_renderer::set_mesh(std::string name) {
    use_mesh(name.empty() ? nullptr : load_mesh(name));
    // Comes after `use_mesh`, which clears the name.
    mesh_name_ = std::move(name);
}

void mesh_renderer::use_mesh(asset<mesh_data> mesh) {
    mesh_name_.clear();
    mesh_ = std::move(mesh);
    *drawn_ = {};
    bones_.clear();
    materials_.clear();
    morph_weights_.assign(mesh_ ? mesh_->morph_count : 0, 0.0f);
    if (!mesh_) return;
    for (const mesh_part& part : mesh_->parts) materials_.push_back({material::shared(part.material)});
    apply_material_changes();
}

bounds mesh_renderer::world_bounds() const {
    return mesh_ ? mesh_->box.transformed(self().world_matrix()) : bounds{};
}

const material& mesh_renderer::material_at(int slot) const {
    static const material plain;
    if (slot < 0 || slot >= material_count()) return plain;
    return materials_[slot].own ? *materials_[slot].own : *materials_[slot].shared;
}

material& mesh_renderer::edit_material(int slot) {
    static material dropped;
    // Reset on each call, so that what was written to one missing slot does not turn up in the
    // next.
    if (slot < 0 || slot >= material_count()) return dropped = {};
    material_slot& edited = materials_[slot];
    // Copied before the first edit, as other renderers may be drawing with the shared one. The
    // reference handed out lasts until the mesh is replaced.
    if (!edited.own) edited.own = std::make_unique<material>(*edited.shared);
    return *edited.own;
}

void mesh_renderer::change_materials(json changes) {
    material_changes_ = std::move(changes);
    apply_material_changes();
}

// The results are shared too, so that many objects that data tints alike still draw together.
void mesh_renderer::apply_material_changes() {
    read_context context;
    // Changes beyond the last slot are ignored, and slots beyond the last change stay as they are.
    for (int slot = 0; slot < std::min<int>(material_count(), std::ssize(material_changes_.items())); ++slot) {
        const json& change = material_changes_.items()[slot];
        if (change.is_null()) continue;
        material changed = material_at(slot);
        changed.from_json(change, context);
        // An own copy is changed in place, so references from `edit_material` remain good.
        if (materials_[slot].own) {
            *materials_[slot].own = changed;
        } else {
            // Goes through JSON because `shared` finds equal materials by their text: two
            // renderers whose results match get the same pointer.
            materials_[slot].shared = material::shared(changed.to_json());
        }
    }
}

float mesh_renderer::morph_weight(int morph) const {
    return morph >= 0 && morph < std::ssize(morph_weights_) ? morph_weights_[morph] : 0;
}

void mesh_renderer::set_morph_weight(int morph, float weight) {
    if (morph >= 0 && morph < std::ssize(morph_weights_)) morph_weights_[morph] = std::clamp(weight, 0.0f, full_weight);
}

void mesh_renderer::bind_to(object skeleton) {
    skeleton_ = skeleton;
    bones_.clear();
}

std::span<const object> mesh_renderer::bones() {
    if (!mesh_ || mesh_->joint_names.empty()) return {};
    // The first entry speaks for the whole list: while it is there the list is reused, and when it
    // is empty all joints are sought again.
    if (!bones_.empty() && bones_.front()) return bones_;
    bones_.clear();
    const object own_rig = nearest_holder_of(mesh_->joint_names.front(), self());
    for (const std::string& joint : mesh_->joint_names) {
        // The bound skeleton goes first, joint by joint, and the renderer's own rig fills the
        // gaps.
        const object shared = skeleton_.find_deep(joint);
        bones_.push_back(shared ? shared : own_rig.find_deep(joint));
    }
    return bones_;
}

}  // namespace talvik
