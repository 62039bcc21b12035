// Who a body is, and so which record dresses it: the player's, one of `cs_main::girls`, or a townsperson's own.
#pragma once

#include "platform/scene/object.h"
#include "state/records.h"

namespace talvik {

bool is_player(object body);
bool is_companion(object body);
// Null unless the body stands for one of `cs_main::girls`.
const gstats* girl_record_of(object body);
// Empty places for a body without a record.
const outfit_array& outfit_of(object body);
posture posture_of(object body);

// Sets a body up, or dresses it anew after its record has changed: first the look, then the clothes.
void dress_body(object body);

}  // namespace talvik
