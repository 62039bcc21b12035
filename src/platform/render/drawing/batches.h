#pragma once

#include <span>

#include "platform/core/math.h"
#include "platform/render/overlay.h"

namespace talvik {

// With `in_world` they hide behind what has been drawn; else they heed their scissors.
void draw_batches(std::span<const overlay_batch> batches, const mat4& to_clip, bool in_world);

}  // namespace talvik
