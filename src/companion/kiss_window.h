// After a good day together the partner, a person or the pillow, waits a while for a kiss. `cs_main::kiss_counter` is
// the number of steps that she has left to wait.
#pragma once

#include "platform/scene/object.h"

namespace talvik::kiss_window {

// She is in the mood for as long as this holds.
bool is_open();
// Once a day, when the day's intimacy is high enough.
void open_if_earned();
// One step of waiting. She takes offence when the time runs out, or when the player walks far away from `partner`.
void count_down(object partner);
// Costs intimacy, and ends her waiting.
void take_offence(bool aloud = true);

// A date or a kiss decides her mood and her face while it lasts.
bool scene_sets_mood();

}  // namespace talvik::kiss_window
