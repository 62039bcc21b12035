#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/storage/model.h"

namespace talvik {

struct drawn_state;

// Draws a mesh at its object, with one material for each of the mesh's parts. Levels of detail, culling and batching
// need no setting up. A skinned mesh follows the bones of its joints' names, found below the nearest ancestor that has
// them.
//
// In data: {"mesh": "props/lamp#0", "materials": [null, "materials/glass", {"_Color": "red"}], "morphs": {"13": 100}}.
// Each entry of "materials" keeps, replaces or changes the mesh's own.
class mesh_renderer : public component {
public:
    mesh_renderer();
    ~mesh_renderer() override;

    // As `load_mesh` takes it. Materials and morph weights go back to the mesh's own.
    void set_mesh(std::string name);
    // For geometry that is made in code.
    void use_mesh(asset<mesh_data> mesh);
    const std::string& mesh_name() const { return mesh_name_; }
    const asset<mesh_data>& mesh() const { return mesh_; }
    // Of the unposed mesh.
    bounds world_bounds() const;

    int material_count() const { return static_cast<int>(materials_.size()); }
    // A slot that the mesh lacks reads as plain white, and changes to it are dropped.
    const material& material_at(int slot) const;
    // This renderer's own copy, made on first use: `edit_material(4).second.tint = green`.
    material& edit_material(int slot = 0);
    void set_material(int slot, material replacement) { edit_material(slot) = std::move(replacement); }

    // Weights are 0..100. A morph that the mesh lacks reads as 0 and ignores changes.
    float morph_weight(int morph) const;
    void set_morph_weight(int morph, float weight);
    std::span<const float> morph_weights() const { return morph_weights_; }

    // Follows the bones below `skeleton` instead, as a garment follows the body. Joints that are not there keep their
    // own bones. An empty object undoes it.
    void bind_to(object skeleton);
    object skeleton() const { return skeleton_; }
    // For each joint; empty where there is no bone of its name.
    std::span<const object> bones();

    bool casts_shadows = true;
    float draw_distance = INFINITY;  // m from the camera; beyond it the mesh is left out
    // The number of the last view drawn that showed some of it, as `views_drawn()` counts them: what the line of sight
    // leaves out, or the frustum, is not shown though it stands in the picture.
    int64_t shown_in_view = -1;
    // Of the triangles of its clumps, the share that the last view that judged it drew whole: neither faded nor left
    // out by the line of sight. 1 for one whose person it fades, 0.
    float whole_in_view = 1;

    // For data files and the renderer's own code.
    void change_materials(json changes);
    const json& material_changes() const { return material_changes_; }
    drawn_state& drawn() { return *drawn_; }

private:
    struct material_slot {
        std::shared_ptr<const material> shared;
        std::unique_ptr<material> own;
    };

    void apply_material_changes();

    std::string mesh_name_;
    asset<mesh_data> mesh_;
    std::vector<material_slot> materials_;
    json material_changes_ = json::list();
    std::vector<float> morph_weights_;
    object skeleton_;
    std::vector<object> bones_;
    std::unique_ptr<drawn_state> drawn_;
};

// How many views of the world have been drawn, by any camera.
int64_t views_drawn();

}  // namespace talvik
