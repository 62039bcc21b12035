#pragma once

namespace talvik {

// Turns this frame's presses of escape, tab, E, Q and space into the actions of the on-screen buttons.
void read_game_keys();

}  // namespace talvik
