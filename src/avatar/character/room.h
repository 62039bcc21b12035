// Whether the player has room for a pose that needs space about her. Each is true when there is NO room, so that a
// caller refuses on it. With the companion there, the check for the kiss also measures `cs_main::shoe_diff`, which the
// standing kiss reads.
#pragma once

namespace talvik {

// Before the companion, or before the player when she is alone: level floor, no water, nobody in the way.
bool no_room_to_kiss();
// Beside the player, for the companion to stand in a selfie.
bool no_room_for_selfie();
// Before the player's face, for the phone's camera; whatever she carries does not count.
bool no_room_ahead();

}  // namespace talvik
