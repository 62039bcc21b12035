#pragma once

#include "platform/core/json.h"

namespace talvik::play {

// Otherwise only pictures that are asked for are drawn. `measured`: now and then one is timed pass by pass.
void draw_every_frame(bool measured);
// The figures of --stats, over all frames so far.
json run_statistics();

}  // namespace talvik::play
