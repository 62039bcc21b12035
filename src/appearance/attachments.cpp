// Hats, accessories, back items and wrist items: rigid models that hang on one bone or point. Offsets are metres in
// that bone's own axes.
#include "appearance/cs_clothes.h"
#include "appearance/cs_customize.h"
#include "appearance/cs_hair.h"
#include "appearance/cs_tail.h"
#include "appearance/item_model.h"
#include "appearance/wearer.h"
#include "platform/render/mesh_renderer.h"
#include "world/animals/cs_pets.h"

namespace talvik {
namespace {

constexpr vec3 on_head{0, 0.08f, 0.04f};
constexpr vec3 on_top_of_head{0, 0.204f, 0.025f};  // where an animal perches
constexpr vec3 charm_in_hair{-0.108f, 0.11f, 0.055f};
constexpr vec3 charm_angles{-5, -68, 0};
constexpr float charm_scale = 0.75f;
constexpr int under_hat_morph = 0;  // of hair that is tied up
constexpr vec3 on_back{0, 0.11f, -0.08f};
constexpr vec3 staff_on_back{0.1f, 0.2f, -0.07f};
constexpr vec3 staff_angles{0, -10, 50};
constexpr vec3 on_tail_bone{0, 0.04f, -0.015f};
constexpr vec3 tail_angles{70, 0, 0};
constexpr vec3 on_upper_arm{0.001f, 0.12f, 0};  // of the right side; the left mirrors x
constexpr vec3 on_wrist{0.001f, 0.18f, 0.004f};

// Gives an empty object for a body without a cs_customize, so the slots sought from it have to be
// tested or passed to `hang`, which checks its `on`.
object hair_of(object body) {
    const auto look = body.get<cs_customize>();
    return look ? look->obj_hair : object{};
}

}  // namespace

// The pose is relative to `on`. Without an `on`, as when the hair lacks a slot, nothing is spawned
// and the empty object comes back for the caller to store. The layer goes to the whole model, so
// that each part of it is in the same layer as the rest of what the body wears.
object cs_clothes::hang(const item_value& item, object on, vec3 offset, vec3 angles) {
    const object worn = on ? spawn_item_model(item, on) : object{};
    worn.set_local_pose(offset, from_euler(angles));
    worn.set_layer_deep(clothes_layer);
    return worn;
}

// Both pieces go first, whatever comes next, because a hat fills only `obj_hat` while a head
// accessory fills the pair. Either way the hair is fitted again, since a hat that covered it may
// have gone.
void cs_clothes::f_change_hat(const item_value& item) {
    discard(obj_hat);
    discard(obj_hat2);
    if (item.category() != category::head_accessory) {
        obj_hat = hang(item, rig_.head, on_head);
        // These two models perch instead of being worn: they move from 0.08 m to 0.204 m above the
        // head's joint and are made pets.
        if (is_any(obj_hat.name(), "pf_sq", "pf_bat")) {
            obj_hat.set_local_position(on_top_of_head);
            make_pet(obj_hat);
        }
        return fit_hair_to_hat();
    }
    // Done before the slots are sought, so that hair without slots is also refitted when a hat
    // gives way to ornaments.
    fit_hair_to_hat();
    const object left = hair_of(self()).child("slot0");
    const object right = hair_of(self()).child("slot1");
    // The pair is worn whole or not at all: hair with only one of the slots shows neither
    // ornament.
    if (!left || !right) return;
    obj_hat = hang(item, left);
    obj_hat2 = hang(item, right);
    // On the head itself, so that they outlast a change of hair.
    for (const object ornament : {obj_hat, obj_hat2}) ornament.set_parent(rig_.head);
}

// Clears the single accessory and the pair on the hair's ties, then fills one or the other by
// category. A day charm shows nothing, a head accessory goes on the ties, a charm goes on the back
// item or in the hair, and the rest sits on the head like a hat.
void cs_clothes::f_change_acc(const item_value& item) {
    discard(obj_acc);
    discard(obj_hat3);
    discard(obj_hat4);
    fit_hair_to_hat();  // it may be new hair
    if (item.category() == category::day_charm) return;
    if (item.category() == category::head_accessory) return f_change_hat2(item);
    // The hook belongs to whatever is on the back, so `obj_tail` must be up to date before a charm
    // is hung. On a hook the charm keeps the hook's own pose and its full size; in the hair it is
    // placed by offset, turned, and shrunk to 0.75.
    if (item.category() != category::charm) {
        obj_acc = hang(item, rig_.head, on_head);
    } else if (const object hook = obj_tail.child("slot_omamori")) {
        obj_acc = hang(item, hook);
    } else {
        obj_acc = hang(item, rig_.head, charm_in_hair, charm_angles);
        obj_acc.set_local_scale(vec3{charm_scale});
    }
}

// Unlike the pair at the temples, these remain children of the hair's slots and go when the hair
// does, which is why f_hair_rebuild ends by calling f_change_acc. The last step moves them at once
// to the nape if a hat is already on.
void cs_clothes::f_change_hat2(const item_value& item) {
    obj_hat3 = hang(item, hair_of(self()).find_deep("slot3"));
    obj_hat4 = hang(item, hair_of(self()).find_deep("slot4"));
    fit_hair_to_hat();
}

// Under a hat, buns and tails are tied at the nape, and their ornaments go with them.
void cs_clothes::fit_hair_to_hat() {
    // The hat's model decides by having a "covers_hair" child, and it must be active: a tall hat
    // hidden by f_hide_hat lets the hair down again. Covered, the morph is 100 and the ornaments
    // sit at their slot's "under_hat" point; otherwise both return to 0.
    const bool covered = obj_hat.child("covers_hair") && obj_hat.active_self();
    const auto hair = hair_of(self()).get_in_children<mesh_renderer>();
    // Hair that has no morph targets has no tied shape to set, so it is left as it is.
    if (hair && hair->mesh()->morph_count > 0) hair->set_morph_weight(under_hat_morph, covered ? morph::full : 0);
    for (const object ornament : {obj_hat3, obj_hat4}) {
        ornament.set_local_position(covered ? ornament.parent().child("under_hat").local_position() : vec3{});
    }
}

// Hangs the charm again once the back item has changed, since a backpack may offer a hook. It
// reads the outfit, and leaves an accessory of another category where it is.
void cs_clothes::f_omamori() {
    const item_value& accessory = outfit_of(self())[outfit::charm];
    if (accessory.category() == category::charm) f_change_acc(accessory);
}

// The old back item goes first, and the hair that it held is rebuilt, before anything new is hung.
// A tail hangs from the tail bone and sways only if its model has a "rig_tail"; a back item hangs
// from the chest; any other category leaves the back bare.
void cs_clothes::f_change_tail(const item_value& item) {
    f_hide_tail();
    if (item.category() == category::tail) {
        obj_tail = hang(item, rig_.tail, on_tail_bone, tail_angles);
        if (obj_tail.child("rig_tail")) obj_tail.add<cs_tail>();
    }
    if (item.category() != category::back_item) return;
    obj_tail = hang(item, rig_.chest, on_back);
    if (obj_tail.name() == "obj_staff") obj_tail.set_local_pose(staff_on_back, from_euler(staff_angles));
    if (obj_tail.name() != "pf_backpack") return;
    // The hair is handed over first, then the charm, which f_change_acc now looks to hang on the
    // backpack.
    if (const auto hair = hair_of(self()).get<cs_hair>()) hair->f_backpack(obj_tail);
    f_omamori();
}

// A backpack takes the ends of the hair and the amulet along. Rebuilding the hair brings both back.
void cs_clothes::f_hide_tail() {
    // With nothing on the back there is nothing to give back, so the hair is not rebuilt
    // needlessly.
    if (!obj_tail) return;
    // Discarded before the rebuild, because that hangs the charm again and looks to `obj_tail` for
    // a hook.
    discard(obj_tail);
    if (const auto look = sibling<cs_customize>()) look->f_hair_rebuild();
}

// Works from the outfit, which hiding does not change, so the item is spawned anew.
void cs_clothes::f_restore_tail() {
    f_change_tail(outfit_of(self())[outfit::tail]);
}

// Only a tall hat is switched off; its model is kept, so restoring it needs no new spawn. The
// refit then lets out the hair that it covered.
void cs_clothes::f_hide_hat() {
    if (outfit_of(self())[outfit::hat].category() == category::tall_hat) obj_hat.set_active(false);
    fit_hair_to_hat();
}

void cs_clothes::f_restore_hat() {
    obj_hat.set_active(true);
    obj_hat2.set_active(true);
    fit_hair_to_hat();
}

// The side is told by its address, so callers must pass `rig_.left` or `rig_.right` itself: a copy
// of the left side would be taken for the right. On the left, a wrist offset of x 0.001 becomes
// -0.001.
object cs_clothes::wear_on_wrist(const item_value& item, const body_rig::side& side) {
    const vec3 mirror{&side == &rig_.left ? -1 : 1, 1, 1};
    if (item.category() == category::armband) return hang(item, side.upper_arm, on_upper_arm * mirror);
    return hang(item, side.forearm, on_wrist * mirror);
}

// The new model knows nothing of the sleeves, so visibility is worked out again after each change.
void cs_clothes::f_change_wrist_l(const item_value& item) {
    discard(obj_wrist_l);
    obj_wrist_l = wear_on_wrist(item, rig_.left);
    refresh_wrists();
}

void cs_clothes::f_change_wrist_r(const item_value& item) {
    discard(obj_wrist_r);
    obj_wrist_r = wear_on_wrist(item, rig_.right);
    refresh_wrists();
}

// An armband goes over the sleeve.
void cs_clothes::refresh_wrists() {
    // With `wrist_visible` false, what hangs on the forearm is hidden, while what hangs on the
    // upper arm stays in view.
    obj_wrist_l.set_active(wrist_visible || obj_wrist_l.parent() == rig_.left.upper_arm);
    obj_wrist_r.set_active(wrist_visible || obj_wrist_r.parent() == rig_.right.upper_arm);
}

}  // namespace talvik
