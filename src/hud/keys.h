#pragma once

namespace talvik {

// Turns this frame's presses of escape, tab, E, Q and space, and of the keys that pick a talk's answers (1, 2, Enter
// and the arrows or W and S), into the actions of the on-screen buttons.
void read_game_keys();

// Whether the view stands nearer than the zoom button's far place, whatever brought it there.
bool view_zoomed_in();

}  // namespace talvik
