#pragma once

#include "platform/core/json.h"

namespace talvik::play {

// Otherwise only pictures that are asked for are drawn.
void draw_every_frame();
// The figures of --stats, over all frames so far.
json run_statistics();

}  // namespace talvik::play
