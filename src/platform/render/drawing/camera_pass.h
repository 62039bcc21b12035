#pragma once

#include "platform/render/device/target.h"
#include "platform/render/drawing/scenery.h"
#include "platform/render/drawing/view.h"

namespace talvik {

// Everything that one camera sees, into its area of `canvas`. Leaves that bound, and cut to the area.
void draw_view(const scenery& scene, const view& seen, const gl::target& canvas);

}  // namespace talvik
