#pragma once

#include "platform/render/texture.h"

namespace talvik {

// A picture that repeats without a seam: broad swells in red and green, and fine grain in blue.
const texture& smooth_noise();

}  // namespace talvik
