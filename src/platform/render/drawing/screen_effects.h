#pragma once

#include "platform/render/device/target.h"
#include "platform/render/drawing/view.h"

namespace talvik {

// The camera's blur and grayscale, if it has any, over its area of `canvas`.
void apply_screen_effects(const view& seen, const gl::target& canvas);

// After each picture: gives back the targets of the effects if none was applied since the last call.
void give_back_unused_screen_effects();

// Anti-aliasing after the fact, at a fraction of the price of samples. Leaves `smooth` bound.
void smooth_edges(const gl::target& jagged, const gl::target& smooth);

}  // namespace talvik
