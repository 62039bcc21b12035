#pragma once

#include <string_view>

#include "platform/core/json.h"

namespace talvik::play {

// Otherwise only pictures that are asked for are drawn. `measured`: now and then one is timed pass by pass.
void draw_every_frame(bool measured);
// The figures of --stats, over all frames so far.
json run_statistics();
// {"entered", "never"}: the names of the activities that have, and have not, been open at the end of a frame so far.
json activities_entered();
bool was_entered(std::string_view activity);

}  // namespace talvik::play
