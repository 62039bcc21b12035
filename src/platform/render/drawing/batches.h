#pragma once

#include <span>

#include "platform/core/math.h"
#include "platform/render/overlay.h"

namespace talvik {

// With `in_world` they hide behind what has been drawn; else they heed their scissors.
void draw_batches(std::span<const overlay_batch> batches, const mat4& to_clip, bool in_world);
// Over how many pixels the interface's and the sky's pictures are drawn at half their size on this screen.
int interface_halved_over();

}  // namespace talvik
