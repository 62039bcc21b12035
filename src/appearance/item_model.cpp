/*
 * Spawns an item's model from its catalogue entry and paints it; a spawned model goes through the
 * same painting as one that is already in the scene.
 */
#include "appearance/item_model.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/spawn.h"
#include "state/catalogues.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

// `suffix` is "" for the entry's first material and "2" for its second.
material item_material(const xml_element& entry, const std::string& suffix, std::string_view usual) {
    const xml_element& named = entry["mat" + suffix];
    material result = material::load(named ? named.text : usual);
    result.main.picture = texture::load(entry["tex" + suffix].text);
    // A colour that does not parse leaves the tint that the loaded material came with.
    result.main.tint = color::parse(entry["color" + suffix].text).value_or(result.main.tint);
    return result;
}

}  // namespace

object spawn_item_model(const item_value& item, object parent, std::string_view model) {
    const xml_element& entry = item_entry(item);
    if (!entry["tex"]) return {};
    const object made = spawn(model.empty() ? entry["file"].text : model, parent);
    paint_item_model(made, item);
    return made;
}

void paint_item_model(object model, const item_value& item) {
    const xml_element& entry = item_entry(item);
    const auto mesh = model.get_in_children<mesh_renderer>();
    // Without a mesh renderer or a "tex" in the entry, the model keeps the materials it has.
    if (!mesh || !entry["tex"]) return;
    mesh->set_material(0, item_material(entry, "", cs_main::mat_item));
    if (item.category() == category::photo) {
        mesh->set_material(1, material::load(cs_main::mat_item2));  // blank, until somebody puts the picture on it
    } else if (entry["tex2"] || entry["mat2"]) {
        // Either attribute is enough: an entry with "tex2" but no "mat2" puts that picture on the
        // usual second material.
        mesh->set_material(1, item_material(entry, "2", cs_main::mat_item2));
    }
}

void discard(object& worn) {
    worn.set_active(false);
    // The caller's handle is already empty when destroy() runs.
    std::exchange(worn, {}).destroy();
}

}  // namespace talvik
