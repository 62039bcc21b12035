/*
 * Finds the model's bones once by fixed paths, walking from the hips outwards, so that dressing
 * and posing can use them directly. Each bone is sought under the one before it, and both sides
 * are built by the same function with a different suffix.
 */
#include "appearance/body_rig.h"

#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"

namespace talvik {
namespace {

// Warns only if the parent exists, so one missing bone gives one warning instead of one for each
// bone below it.
object part(object parent, const std::string& path) {
    const object found = parent.child(path);
    if (parent && !found) log_warning("{} has no {}", parent.path(), path);
    return found;
}

body_rig::side find_side(object hips, object chest, const std::string& suffix, const std::string& skirt) {
    body_rig::side side;
    side.upper_arm = part(chest, fmt::format("shoulder{0}/upper_arm{0}", suffix));
    side.forearm = part(side.upper_arm, "forearm" + suffix);
    side.hand = part(side.forearm, "hand" + suffix);
    side.thigh = part(hips, "hips.001/thigh" + suffix);
    side.shin = part(side.thigh, "shin" + suffix);
    side.foot = part(side.shin, "foot" + suffix);
    side.skirt = {part(hips, skirt), part(hips, skirt + ".001"), part(hips, skirt + ".002")};
    // The lower bones are numbered on from the upper ones: "bone_skirt_l" holds
    // "bone_skirt_l.003", and "bone_skirt_l.002" holds "bone_skirt_l.005". They are sought without
    // a warning.
    for (int i = 0; i < 3; ++i) side.lower_skirt[i] = side.skirt[i].child(fmt::format("{}.00{}", skirt, i + 3));
    return side;
}

}  // namespace

body_rig::body_rig(object body) : model(part(body, "body")) {
    mesh = part(model, "mesh_body").get<mesh_renderer>();
    motion = model.get_in_parents<animator>();
    const object hips = part(model, "metarig/hips");
    spine = part(hips, "spine");
    chest = part(spine, "chest");
    neck = part(chest, "neck");
    head = part(neck, "head");
    tail = part(hips, "bone_tail");
    left = find_side(hips, chest, ".L", "bone_skirt_l");
    right = find_side(hips, chest, ".R", "bone_skirt_r");
}

void body_rig::set_morph(int morph, float weight) const {
    if (mesh) mesh->set_morph_weight(morph, weight);
}

// Mirroring keeps the turn about x and reverses those about y and z: (10, 20, 30) on the right is
// (10, -20, -30) on the left.
void body_rig::turn_both(object side::* bone, vec3 angles) const {
    (right.*bone).turn(angles);
    (left.*bone).turn(angles * vec3{1, -1, -1});
}

}  // namespace talvik
