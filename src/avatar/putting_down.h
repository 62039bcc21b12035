// What the player's hand lets go of: a float, thrown or on the top of the water slide, and the pillow, on a seat or
// thrown. The checks of a put-down that the player asks for are the interface's (`cs_hud::f_put_down`).
#pragma once

#include "platform/scene/object.h"

namespace talvik {

// After the hand's slot has changed: the tool's stance, and what the interface shows of the hand.
void hold_update();
// The seat before the player that could take what the hand holds, or the event point close by.
object seat_ahead();
void put_float_down(object seat);
void put_pillow_down(object seat);
// Forced, as by going into the water: a float or the pillow leaves the hand without a check.
void let_go_of_held();
// A game that stands the pillow somewhere of its own takes it from the hand first, with its pick-up point, also when
// there was no room to put it down before the player. A pillow that is not in the hand is left as it is.
void hand_pillow_to_game(object pillow);
// Raised before the camera, for her panel.
void hold_pillow_for_stats();
// Only the pillow in the player's hand stays.
void keep_one_pillow();
// The pillow that kept the player company at the table is thanked.
void thank_for_dinner();

}  // namespace talvik
