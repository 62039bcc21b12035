// Tops, dresses, bottoms and shoes: skinned meshes that follow the body's own bones.
#include "appearance/cs_clothes.h"
#include "appearance/cs_customize.h"
#include "appearance/cs_skirt.h"
#include "appearance/item_model.h"
#include "appearance/wearer.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"

namespace talvik {
namespace {

constexpr std::string_view default_top = "60001";
constexpr std::string_view default_bottom = "80001";
constexpr int draped_morph = 0;  // of a skirt or a dress

bool is_dress(category kind) {
    return is_any(kind, category::dress, category::plain_dress);
}

bool is_top(category kind) {
    return is_dress(kind) || is_any(kind, category::shirt, category::jacket);
}

bool is_bottom(category kind) {
    return is_any(kind, category::skirt, category::long_skirt, category::trousers);
}

// Only these let the calves be drawn in beneath them; culottes show them.
bool reaches_the_ankles(object garment) {
    constexpr float calf_top = 0.3f;  // m above the soles
    const auto skin = garment.get_in_children<mesh_renderer>();
    return skin && skin->mesh() && skin->mesh()->box.low.y < calf_top;
}

bool has_bone(object garment, std::string_view name) {
    const auto skin = garment.get_in_children<mesh_renderer>();
    return skin && skin->mesh() && contains(skin->mesh()->joint_names, name);
}

}  // namespace

object cs_clothes::wear_garment(const item_value& item) {
    const object garment = rig_.model ? spawn_item_model(item, self()) : object{};
    garment.set_layer_deep(clothes_layer);
    for (const auto& skin : garment.get_all_in_children<mesh_renderer>()) skin->bind_to(rig_.model);
    garment.child("metarig").destroy();  // its own bones are of no further use
    return garment;
}

void cs_clothes::f_change_shirt(const item_value& item) {
    discard(obj_shirt);
    if (is_top(item.category())) obj_shirt = wear_garment(item);
    shirt_worn_ = obj_shirt ? item.category() : category::shirt;
    if (!obj_shirt) obj_shirt = wear_garment(default_top);

    const bool sleeved = has_bone(obj_shirt, "forearm.L");
    rig_.set_morph(morph::under_sleeves, obj_shirt && sleeved ? morph::full : 0);
    rig_.set_morph(morph::under_top, obj_shirt && !sleeved ? morph::full : 0);
    wrist_visible = !sleeved;
    refresh_wrists();
    if (is_dress(shirt_worn_) || !obj_skirt) f_change_skirt(outfit_of(self())[outfit::skirt]);
    refresh_skirt_sway();
}

void cs_clothes::f_change_skirt(const item_value& item) {
    discard(obj_skirt);
    skirt_worn_ = category::none;
    if (!is_dress(shirt_worn_)) {
        if (is_bottom(item.category())) obj_skirt = wear_garment(item);
        skirt_worn_ = obj_skirt ? item.category() : category::skirt;
        if (!obj_skirt) obj_skirt = wear_garment(default_bottom);
    }
    rig_.set_morph(morph::under_skirt, obj_skirt && skirt_worn_ == category::skirt ? morph::full : 0);
    const bool trousers = skirt_worn_ == category::trousers && reaches_the_ankles(obj_skirt);
    rig_.set_morph(morph::under_trousers, trousers ? morph::full : 0);
    refresh_skirt_sway();
}

void cs_clothes::f_change_shoes(const item_value& item) {
    discard(obj_shoes);
    if (is_any(item.category(), category::shoes, category::boots)) obj_shoes = wear_garment(item);
    tuck_in_tights();
}

void cs_clothes::refresh_skirt_sway() {
    rest_in_frames(false);
    const object lower = is_dress(shirt_worn_) ? obj_shirt : obj_skirt;
    skirt_cloth_ = has_bone(lower, "bone_skirt_l") ? lower.get_in_children<mesh_renderer>() : nullptr;
    // Only the two who are always close to the camera get a skirt that swings.
    if (!is_player(self()) && !is_companion(self())) return;
    if (skirt_cloth_ && !sibling<cs_skirt>()) self().add<cs_skirt>();
    if (const auto sway = sibling<cs_skirt>()) {
        sway->plain_skirt = shirt_worn_ != category::dress && skirt_worn_ != category::long_skirt;
    }
}

// The less far her feet are below her hips, the more the skirt lies on her legs: seated, kneeling, lying or swimming.
void cs_clothes::on_after_animation() {
    constexpr float upright = 0.68f, folded = 0.56f;  // m from the thigh joints down to the ankles
    constexpr float settling = 12 * frame_time;
    keep_face_clear();
    // With nothing held high and no skirt to drape, or none in sight, a call would find nothing to do until the hand,
    // the clothes or the body's sighting change, which wake it.
    const bool face_to_clear = lowerable_ && obj_hold && rig_.motion;
    if (!skirt_cloth_ || !rig_.motion) return rest_in_frames(!face_to_clear);
    // Finding her feet poses her whole leg, which a crowd's far side need not pay for in every frame: farther off, or
    // out of the picture, nobody makes out how a skirt lies.
    if (!look_) look_ = sibling<cs_customize>();
    if (look_->seen() != sighting::near) {
        drape_unseen_ = true;
        return rest_in_frames(!face_to_clear);
    }
    const auto drop_of = [&](const body_rig::side& leg) {
        return rig_.model.to_local(leg.thigh.position()).y - rig_.model.to_local(leg.foot.position()).y;
    };
    // A runner's heels are high too, but her skirt flies.
    const float drop = rig_.motion->has_tag("tag_run") ? upright : (drop_of(rig_.left) + drop_of(rig_.right)) / 2;
    const float lying = std::clamp((upright - drop) / (upright - folded), 0.0f, 1.0f);
    // Coming into sight it already lies as it should, rather than settling before the player's eyes.
    drape_ = std::exchange(drape_unseen_, false) ? lying : lerp(drape_, lying, settling);
    skirt_cloth_->set_morph_weight(draped_morph, std::round(drape_ * morph::full));
}

}  // namespace talvik
