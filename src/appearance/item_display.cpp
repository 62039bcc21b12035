/*
 * Puts an item's model in the scene to be looked at. The model is spawned and placed first; then a
 * photo's decoded picture goes onto its mesh, and a caption, shortened before f_text_fix gets it,
 * is written on the model's canvas if it has one.
 */
#include "appearance/item_display.h"

#include "appearance/item_model.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/spawn.h"
#include "platform/storage/files.h"
#include "platform/ui/ui.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

// A photo whose file is missing or cannot be decoded shows blank.
texture photo_picture(const item_value& photo) try {
    const auto file = photo.photo_file();
    const auto bytes = file ? user_files::read(*file, image::largest_file) : std::nullopt;
    // A photo without bytes becomes an empty image here and a blank texture below; a data_error
    // reaches the same blank through the catch.
    image picture = bytes ? image::decode(*bytes) : image{};
    return picture.empty() ? texture{} : texture{std::move(picture)};
} catch (const data_error&) {
    return {};
}

}  // namespace

object spawn_item_display(const item_value& item, vec3 position, quat rotation, object parent) {
    const object model = spawn_item_model(item, parent);
    model.set_pose(position, rotation);
    if (const auto mesh = model.get_in_children<mesh_renderer>(); mesh && item.category() == category::photo) {
        mesh->edit_material(1).main.picture = photo_picture(item);
    }
    if (const object surface = model.child("scale/canvas"); surface && !item.caption().empty()) {
        set_text(spawn("templates/item_writing", surface), literal_text(cs_main::f_text_fix(shown_caption(item))));
    }
    return model;
}

std::string shown_caption(const item_value& item) {
    constexpr int longest = 80;  // characters
    const std::string caption = item.caption();
    // Exactly 80 characters stay whole; 81 are cut to 80 and the dots added, so the result can be
    // 83 long.
    return text_length(caption) > longest ? text_cut(caption, 0, longest) + "..." : caption;
}

}  // namespace talvik
