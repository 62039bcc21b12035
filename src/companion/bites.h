// A bite of food or drink, by the player or the companion: its effect, what she says of it, and her face.
#pragma once

#include "state/cs_main.h"

namespace talvik {

void take_bite(const item_value& food, cs_main::eater target);

}  // namespace talvik
