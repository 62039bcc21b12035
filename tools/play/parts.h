#pragma once

#include "platform/core/json.h"

namespace talvik::play {

// Times each part of the frame's logic by the processor's cycle counter, which costs little enough to read at every
// part. Only the frames handed to `keep_frame_parts` count.
void time_frame_parts();
bool timing_frame_parts();
// Ends the frame's last part and adds the frame's parts to the figures, or forgets them.
void keep_frame_parts(bool kept, float logic_ms);
// The mean ms of each part a frame, from most to least, scaled so that they add up to the mean logic.
json frame_part_figures();
// The mean callbacks a frame of each kind, by the type that they went to and in all.
json frame_call_figures();

}  // namespace talvik::play
