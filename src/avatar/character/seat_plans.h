#pragma once

#include "avatar/character/seats.h"
#include "state/codes.h"

namespace talvik {

// How a body gets onto one kind of seat and off it again.
struct seat_plan {
    // Walking in keeps the body's own height. Gliding goes through the furniture, to the seat's height.
    enum class approach { walk, glide };

    seat_kind kind;
    std::string_view sit_clip;
    posture entering;
    approach way;
    vec3 place;   // of the body, along the seat's axes
    vec3 adjust;  // times `bscale`: a shorter body's hips must reach the same spot
    std::string_view rise_clip;
    posture leaving;
    vec3 exit;  // from the place, along the body's axes

    vec3 place_on(object seat, float bscale) const {
        return seat.position() + seat.rotation() * (place + adjust * bscale);
    }
};

// The player's; null for a kind that she cannot use.
const seat_plan* plan_for(object seat);

}  // namespace talvik
