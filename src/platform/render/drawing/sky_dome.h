#pragma once

#include <string>
#include <vector>

#include "platform/render/drawing/daylight.h"
#include "platform/render/drawing/view.h"

namespace talvik {

// The gradient, stars, sun or moon and clouds, wherever nothing has been drawn yet.
void draw_sky(const view& seen, const daylight& light);

// What a sky draws by day, for decoding ahead of its first picture.
std::vector<std::string> day_sky_pictures();

}  // namespace talvik
