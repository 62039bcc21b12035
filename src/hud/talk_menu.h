#pragma once

#include <optional>

namespace talvik::talk_menu {

// The buttons beside a talk, of what the player may do next with whoever is talking, as the keys reach them. A
// marker shows the one that E takes; a touch takes a button at once, so there is none when the game is played by touch.
bool shown();
// A step of -1 moves the marker up and 1 down; a number takes that button at once. False while it is not shown.
bool read_keys(int step, std::optional<int> number);
void take_highlighted();

}  // namespace talvik::talk_menu
