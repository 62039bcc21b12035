/*
 * Declares the fields of the sky and wind components, and restores the global fog's defaults on
 * reset.
 */
#include "platform/render/sky.h"

#include "platform/scene/declare.h"
#include "platform/scene/loop.h"

namespace talvik {
namespace {

const loop_hook clearing_fog{phase::reset, [] { fog = {}; }};

}  // namespace

TALVIK_COMPONENT(sky) {
    FIELDS(hour, brightness, contrast, cloud_coverage, fogginess, ambient_multiplier);
    // Fog is one global rather than a member, so every sky sets the same range.
    type.shared("fog_start", fog.start);
    type.shared("fog_end", fog.end);
}

TALVIK_COMPONENT(wind_zone) {
    FIELDS(strength);
}

}  // namespace talvik
