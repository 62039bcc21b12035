// How a float or the pillow turns from a model in the hand into a thing of the level.
#pragma once

#include "platform/scene/object.h"

namespace talvik {

class cs_action;
class rigid_body;

// Frees the prop from the player's hand and empties the hand's slot. The item lives on in the pick-up point that this
// leaves on the prop and returns.
ref<cs_action> release_from_hand(object prop, int on_layer);
// Switches its collider on, and gives it a rigid body if it has none.
ref<rigid_body> make_solid(object prop, float mass, float drag);
void make_buoyant(object prop);
// The pillow as a free body.
ref<rigid_body> loosen_pillow(object pillow);

}  // namespace talvik
