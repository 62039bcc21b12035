/*
 * Dresses the whole body from its outfit in one fixed order, and paints what lies flat on the skin
 * as extra picture layers of the body mesh's materials. The garments and attachments are models
 * hung by the other setters, which share the rig built here. The rig must therefore exist before a
 * setter runs, which f_initialize sees to.
 */
#include "appearance/cs_clothes.h"

#include "appearance/wearer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/declare.h"
#include "state/catalogues.h"

namespace talvik {
namespace {

constexpr std::string_view base_top = "11005";
constexpr std::string_view base_shorts = "10008";
constexpr std::string_view tex_empty = "cast/tex_empty";
constexpr color neutral_legwear = color::from_bytes(183, 183, 183);

// A name that loads no picture gives the empty one, so taking an item off replaces its layer
// instead of leaving the old picture there.
texture layer_picture(const xml_element& name) {
    const texture picture = texture::load(name.text);
    return picture ? picture : texture::load(tex_empty);
}

void paint_base_layer(const body_rig& rig, int material, std::string_view id) {
    if (rig.mesh) rig.mesh->edit_material(material).second.picture = layer_picture(item_entry(id)["tex"]);
}

}  // namespace

TALVIK_COMPONENT(cs_clothes) {
    FIELDS(clothes_layer, obj_shirt, obj_skirt, obj_shoes, obj_hat, obj_acc, obj_tail, obj_hold);
}

void cs_clothes::f_initialize() {
    // The bones are sought only while there is no model, so repeated calls are cheap.
    if (!rig_.model) rig_ = body_rig{self()};
    rest_in_frames(false);
}

void cs_clothes::f_clothes_update() {
    f_initialize();
    // Last comes the charm, once the back item that may carry it and the hair's covering by the
    // hat are settled.
    const outfit_array worn = outfit_of(self());
    f_change_shorts(worn[outfit::shorts]);
    f_change_chest(worn[outfit::chest]);
    f_change_tights(worn[outfit::tights]);
    f_change_shoes(worn[outfit::shoes]);
    // A dress decides whether there is a skirt, and an amulet may hang on the back item.
    f_change_shirt(worn[outfit::shirt]);
    f_change_skirt(worn[outfit::skirt]);
    f_change_tail(worn[outfit::tail]);
    f_change_hat(worn[outfit::hat]);
    f_change_hold(worn[outfit::held]);
    f_change_wrist_l(worn[outfit::wrist_left]);
    f_change_wrist_r(worn[outfit::wrist_right]);
    f_change_acc(worn[outfit::charm]);
}

void cs_clothes::f_change_chest(const item_value&) {
    paint_base_layer(rig_, body_material::upper_body, base_top);
}

void cs_clothes::f_change_shorts(const item_value&) {
    paint_base_layer(rig_, body_material::lower_body, base_shorts);
}

// Tights span two materials. On the legs they are the second layer; on the lower body they are the
// third, because the shorts have the second. Both get the same tint, a light grey if the item's
// colour is missing or cannot be read.
void cs_clothes::f_change_tights(const item_value& item) {
    if (!rig_.mesh) return;
    const xml_element& entry = item_entry(item);
    material_layer& legs = rig_.mesh->edit_material(body_material::legs).second;
    material_layer& hips = rig_.mesh->edit_material(body_material::lower_body).third;
    legs.picture = layer_picture(entry["tex"]);
    hips.picture = layer_picture(entry["tex2"]);
    legs.tint = hips.tint = color::parse(entry["color"].text).value_or(neutral_legwear);
    tuck_in_tights();
}

// Depends on two places of the outfit: tights with shoes give the morph 100, tights with boots
// give 0, and so does anything else worn in place of tights.
void cs_clothes::tuck_in_tights() {
    const outfit_array& worn = outfit_of(self());
    const bool tucked =
        worn[outfit::tights].category() == category::tights && worn[outfit::shoes].category() != category::boots;
    rig_.set_morph(morph::under_tights, tucked ? morph::full : 0);
}

// A balloon is nobody's child, so it would be left floating.
void cs_clothes::on_destroy() {
    // A held thing that has a parent is left to go with it.
    if (!obj_hold.parent()) obj_hold.destroy();
}

}  // namespace talvik
