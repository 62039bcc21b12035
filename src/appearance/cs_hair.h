#pragma once

#include <array>

#include "appearance/body_motion.h"
#include "platform/scene/component.h"

namespace talvik {

class cs_customize;

// Sways one hair model with the body's speed and turning and the tilt of its head. A bone that the style lacks is
// simply left out.
class cs_hair : public component {
public:
    void on_create() override;
    void on_after_animation() override;

    // Lays the back hair over a backpack, for as long as this model lasts.
    void f_backpack(object backpack);
    // The body has come near enough in the picture for the sway to show. Farther off the hair rests, as all it would
    // do in each frame is find that it is not seen.
    void sway_again() { rest_in_frames(false); }

    object parent_body;

private:
    using strand = std::array<object, 5>;  // a bone at the back of the head, and the tail that hangs from it

    // `base` is the hair root's world turn in degrees, as Euler angles.
    float lean_of_back_hair(vec3 base);
    void sway_twin_tail(const strand& bones, float lean, float yaw, float side, vec3 base) const;
    void sway_pony_tail(float lean, float yaw) const;
    void sway_loose_hair(float lean) const;
    void sway_fringe() const;
    void f_rot_reset();

    // Kept, as finding it among the body's components each frame reads a line of each that the picture has pushed out.
    ref<cs_customize> look_;
    body_motion_source motion_;
    object hair_base;
    object body_bone;  // the spine
    std::array<object, 3> fringe_;
    object side_bone_left, side_bone_right;
    strand left_, middle_, right_;
    bool front_fix = false;   // the tails hang in front of the shoulders
    bool back_enable = true;  // false under a backpack

    // All smoothed.
    float speed_ = 0;  // m/s
    float turn_ = 0;   // rad/s
    float pitch_ = 0;  // degrees, of the head
    float roll_ = 0;
};

}  // namespace talvik
