#pragma once

#include <initializer_list>

#include "platform/scene/object.h"

namespace talvik {

// Of the children that exist, the one nearest to `point`; the first wins a tie.
inline object nearest_child(object parent, vec3 point, std::initializer_list<std::string_view> names) {
    object nearest;
    for (const std::string_view name : names) {
        const object child = parent.child(name);
        if (!child) continue;
        if (!nearest || distance(child.position(), point) < distance(nearest.position(), point)) nearest = child;
    }
    return nearest;
}

// Whatever their heights.
inline float level_distance(object from, vec3 to) {
    return length(flattened(to - from.position()));
}

}  // namespace talvik
