/*
 * Builds the scene model of an item from its catalogue entry. spawn_item_model spawns the entry's
 * file, has dress_model paint one or two materials, and writes the shortened caption on models
 * that carry a text canvas.
 */
#include "state/item_model.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/spawn.h"
#include "platform/storage/files.h"
#include "platform/ui/ui.h"
#include "state/catalogues.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

void paint(material& surface, std::string_view base, const xml_element& picture, const xml_element& tint) {
    constexpr color neutral = color::from_bytes(106, 106, 106);
    surface = material::load(base);
    // A missing or unreadable tint falls back to the neutral grey.
    surface.main.tint = color::parse(tint.text).value_or(neutral);
    if (picture) surface.main.picture = texture::load(picture.text);
}

texture photo_picture(const item_value& photo) try {
    const auto file = photo.photo_file();
    // A photo without a valid number, an unreadable file and, through the catch below, a picture
    // that fails to decode all end as an empty texture.
    const auto bytes = file ? user_files::read(*file) : std::nullopt;
    return bytes ? texture{image::decode(*bytes)} : texture{};
} catch (const data_error&) {
    return {};
}

void dress_model(mesh_renderer& renderer, const item_value& item) {
    const xml_element& entry = item_entry(item);
    const auto named = [&](const char* child, std::string_view usual) {
        return entry[child] ? std::string_view{entry[child].text} : usual;
    };
    paint(renderer.edit_material(0), named("mat", cs_main::mat_item), entry["tex"], entry["color"]);
    if (item.category() == category::photo) {
        paint(renderer.edit_material(1), cs_main::mat_item2, {}, entry["color2"]);
        // Has to come after paint, which replaces the whole material and would discard a picture
        // set earlier.
        renderer.edit_material(1).main.picture = photo_picture(item);
    } else if (entry["mat2"] || entry["tex2"]) {
        paint(renderer.edit_material(1), named("mat2", cs_main::mat_item2), entry["tex2"], entry["color2"]);
    }
}

}  // namespace

object spawn_item_model(const item_value& item, vec3 position, quat rotation, object parent) {
    const xml_element& file = item_entry(item)["file"];
    // An entry that names no file gives an empty object, so callers must allow for no model.
    if (!file) return {};
    const object model = spawn(file.text, position, rotation, parent);
    if (const auto renderer = model.get_in_children<mesh_renderer>()) dress_model(*renderer, item);
    if (const auto writing = model.child("scale/canvas").get_in_children<ui_text>()) {
        writing->text = literal_text(cs_main::f_text_fix(shown_caption(item)));
    }
    return model;
}

std::string shown_caption(const item_value& item) {
    constexpr int longest = 80;  // characters
    const std::string caption = item.caption();
    // A caption of 80 characters stays whole; one of 81 becomes its first 80 and three dots.
    return text_length(caption) > longest ? text_cut(caption, 0, longest) + "..." : caption;
}

}  // namespace talvik
