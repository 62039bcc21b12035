// Game time. It moves in fixed amounts whatever the machine does, so that a run can be repeated exactly.
#pragma once

#include <cstdint>

namespace talvik {

inline constexpr float frame_time = 1.0f / 60;  // s
inline constexpr float step_time = 0.02f;       // s, of physics

// `step_time` inside a physics step, else `frame_time`.
float delta_time();
bool in_physics_step();
// Seconds since the start.
float game_time();
int64_t frame_count();
int64_t step_count();
// How far this frame lies past the last physics step, 0..1.
float step_fraction();

}  // namespace talvik
