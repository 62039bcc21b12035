#pragma once

#include <functional>

#include "platform/render/device/target.h"
#include "platform/render/drawing/scenery.h"
#include "platform/render/drawing/view.h"

namespace talvik {

// Everything that one camera sees, into its area of `canvas`. Leaves that bound, and cut to the area. `surveyed` is
// called, if given, once the processor has worked out what to draw and before the first draw is sent.
void draw_view(const scenery& scene, const view& seen, const gl::target& canvas,
               const std::function<void()>& surveyed = {});

}  // namespace talvik
