#pragma once

#include "platform/render/drawing/daylight.h"
#include "platform/render/drawing/view.h"

namespace talvik {

// The gradient, stars, sun or moon and clouds, wherever nothing has been drawn yet.
void draw_sky(const view& seen, const daylight& light);

}  // namespace talvik
