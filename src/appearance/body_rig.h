#pragma once

#include <array>

#include "platform/scene/component.h"

namespace talvik {

class animator;
class mesh_renderer;

// The parts of the body's model that dressing and posing need. Whatever is missing stays empty, with a warning.
struct body_rig {
    struct side {
        object upper_arm, forearm, hand;
        object thigh, shin, foot;
        std::array<object, 3> skirt, lower_skirt;  // front, side, back
    };

    static constexpr vec3 lips{0, -0.0055f, 0.119f};  // m from the head's joint, where the face draws the mouth

    body_rig() = default;
    explicit body_rig(object body);

    void set_morph(int morph, float weight) const;
    // Turns the right side's bone by `angles`, and the left's by their mirror image.
    void turn_both(object side::* bone, vec3 angles) const;

    object model;
    ref<mesh_renderer> mesh;
    ref<animator> motion;
    object spine, chest, neck, head, tail;
    side left, right;
};

// The body mesh's materials.
namespace body_material {
enum : int { skin, upper_body, legs, lower_body, eyes, face };
}

// And its morph targets.
namespace morph {
enum : int {
    closed_eyes = 0,  // always at full weight; one of the eye shapes opens them again
    keen_eyes = 1,
    round_eyes = 2,
    gentle_eyes = 3,
    plain_eyes = 4,
    under_skirt = 5,
    under_tights = 7,
    under_trousers = 9,  // of trousers that reach the ankles
    under_sleeves = 10,
    under_top = 11,
    lidded_eyes = 12,
    open_mouth = 13,
    flat_mouth = 15,
    wide_eyes = 17,
};

inline constexpr float full = 100;
}  // namespace morph

}  // namespace talvik
