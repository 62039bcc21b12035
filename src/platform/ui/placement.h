// Works out where rectangles are. Nothing is stored, so the answer is never out of date.
#pragma once

#include <vector>

#include "platform/ui/rect.h"

namespace talvik {

// A flat transform.
struct ui_transform {
    glm::mat2 axes{1};
    vec2 origin{0};

    vec2 operator()(vec2 point) const { return axes * point + origin; }
    ui_transform operator*(const ui_transform& inner) const { return {axes * inner.axes, (*this)(inner.origin)}; }
    // A flattened transform maps everything to infinity, where no box contains it.
    vec2 undo(vec2 point) const;
    // The upright box round a transformed one.
    ui_box around(const ui_box& box) const;
};

struct placement {
    object target;
    ui_box box;              // in its own space, whose origin is its pivot
    ui_transform transform;  // from that space
    bool mirrored = false;   // laid out right to left
};

// The active children, with transforms into the parent's space.
std::vector<placement> place_children(const placement& parent);
// With the transform into its canvas.
placement place(object target);
// The live canvases, lowest first.
std::vector<ref<ui_canvas>> live_canvases(bool in_world);

// An enabled component of exactly this class. It is asked of every control in every frame, so it avoids casts.
template <class T>
T* part_of(object target) {
    const component_type* wanted = &component_type::of<T>();
    for (component* each : target.components()) {
        if (&each->type() == wanted && each->enabled) return static_cast<T*>(each);
    }
    return nullptr;
}

// Whether it cuts its descendants off at its rectangle.
bool masks(object target);

}  // namespace talvik
