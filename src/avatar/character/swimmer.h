#pragma once

#include <optional>

#include "avatar/character/character.h"

namespace talvik {

// A character who goes into the water: the player's body and the companion's. Townspeople keep to dry land. What the
// water does to a swimmer is written here once; how each goes under and comes out again is its own.
class swimmer : public character {
public:
    // Back to free physics, from whatever carried or held the body.
    virtual void f_rb_reset() = 0;

protected:
    // `shallow` is too shallow for the posture: the body must stand up.
    enum class depth { bearable, shallow, deep };

    // For a trigger that the body enters: water begins to carry it, unless it swims already.
    void touch_water(object water);
    // For each step in a trigger: deep water takes the body in, and shallow water stands it up. Gives how deep the
    // water felt; nothing for a trigger that is not water, and nothing during a kiss.
    std::optional<depth> heed_water(object water);
    // Once the water no longer holds a swimmer up.
    void end_swim_out_of_water();

    // Into the water, off whatever seat or walk the body was on.
    virtual void f_swim_down() = 0;
    // Standing where the water has grown too shallow to swim.
    virtual routine f_swim_cancel() = 0;

    // Swimming, or on the way into or out of the water or a ring: the water leaves these alone.
    static bool at_home_in_water(posture pose) {
        return pose >= posture::swimming && pose <= posture::leaving_water_seat;
    }
    void sound_splash();
    // Into a swim from wherever the body was, out of any walk and off any carrier, with a splash and a push under.
    void plunge();
    // Out of a swim onto the feet, likewise, with a splash, `fade` s into standing and half a second to find the
    // footing.
    routine wade_out(float fade);
    // A swimmer makes for the foot of the ladder in `target_bench`, if it has one.
    void swim_to_ladder();
    // Climbs it, and ends standing at its top, free, unless something else changes the posture first.
    routine climb_ladder();

private:
    // For each step in a water volume.
    depth feel_water(object water);
    // Out of any walk and off any carrier, in `next`.
    void stop_in(posture next);
};

}  // namespace talvik
