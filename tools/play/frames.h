#pragma once

#include <string_view>

#include "platform/core/json.h"

namespace talvik::play {

// Otherwise only pictures that are asked for are drawn. `measured`: now and then one is timed pass by pass.
void draw_every_frame(bool measured);
// Times each frame and picture for run_statistics(); otherwise they are run untimed.
void keep_figures();
// Before each frame's logic, write this many MiB elsewhere, as a picture drawn in software sweeps the caches that all
// cores share: the logic then pays for its cold reads as it does drawn, without the picture's noise. 0: not at all.
void sweep_caches_before_frames(int mib);
// The figures of --stats, over all frames so far.
json run_statistics();
// {"entered", "never"}: the names of the activities that have, and have not, been open at the end of a frame so far.
json activities_entered();
bool was_entered(std::string_view activity);

}  // namespace talvik::play
