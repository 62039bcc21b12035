// The interface over the finished picture. Software GL pays for every triangle, and a round button is some six hundred
// of them, while the interface seldom changes from one picture to the next: so once it has been the same for two
// pictures it is drawn into a layer of its own, and from then on only what that layer covers is laid over the screen,
// until anything of it changes.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/render/device/target.h"
#include "platform/render/overlay.h"

namespace talvik {

// Before the picture is drawn, with what it will lay over it, so that a layer that needs filling anew is filled ahead;
// leaves any target bound.
void lay_in_interface(const std::vector<overlay_batch>& batches, const mat4& to_clip, ivec2 screen);
// Over `screen`, which stays bound. `to_clip` is from screen pixels.
void draw_interface(const std::vector<overlay_batch>& batches, const mat4& to_clip, const gl::target& screen);

}  // namespace talvik
