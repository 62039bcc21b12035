#pragma once

#include <optional>

#include "avatar/character/seat_plans.h"

namespace talvik {

// On a seat of any kind but the bed.
bool rests_on_seat(posture pose);

// How the companion gets onto a seat and off it. Nothing for one that she never takes.
std::optional<seat_plan> companion_plan_for(object seat);

}  // namespace talvik
