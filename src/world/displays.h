// What stands on the tables, shelves and racks of a level, drawn from the records.
#pragma once

#include "platform/scene/object.h"

namespace talvik {

// The meal at the player's seat is over: its dish leaves the table, and the companion gets up to follow.
void end_dinner();
// Puts out anew what the displays beside `spot` with that number show.
void respawn_displays(object spot, int id);

}  // namespace talvik
