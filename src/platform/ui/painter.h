#pragma once

#include <span>
#include <vector>

#include "platform/render/overlay.h"
#include "platform/ui/placement.h"

namespace talvik {

// How a shape is coloured in.
struct brush {
    color tint;
    color bottom_factor;  // on the tint, at the shape's lower edge
    texture picture;
    ui_box uv{{0, 0}, {1, 1}};  // of the picture, from its bottom left corner
};

// Turns a control's shapes, given in its own space, into batches for the renderer.
class ui_painter {
public:
    // What a control inherits from those above it.
    struct setting {
        ui_transform transform;  // into the canvas
        std::optional<ui_box> clip;
        float opacity = 1;
        float brightness = 1;
        bool mirrored = false;  // the control is laid out right to left
    };

    // `canvas_to_target` leads to screen pixels or into the world; `density` is pixels to a canvas unit.
    ui_painter(std::vector<overlay_batch>& batches, const mat4& canvas_to_target, float density);

    float density() const { return density_; }

    // With hard edges.
    void quad(const ui_box& box, const brush& paint);
    // A rounded box, of which only what lies in `shown` is drawn.
    void shape(const ui_box& box, float radius, const brush& paint, const std::optional<ui_box>& shown = {});
    // This fraction of the ellipse in the box, clockwise from the top.
    void sector(const ui_box& box, float fraction, const brush& paint);
    // A band inside a rounded box's edge.
    void ring(const ui_box& box, float radius, float width, const brush& paint);
    void shadow(const ui_box& box, float radius, float blur, color tint);

    setting current;

private:
    struct contour {
        std::vector<vec2> points;
        float opacity = 1;
    };

    // One screen pixel in the control's units: the width over which an edge fades.
    float pixel_size() const;
    overlay_batch& batch_for(const texture& picture);
    overlay_vertex vertex(vec2 point, const ui_box& box, const brush& paint, float opacity) const;
    // Joins contours of equal length, from the inside out; a solid one also fills the first as a fan.
    void skin(std::span<const contour> contours, bool solid, const ui_box& box, const brush& paint);
    void polygon(const std::vector<vec2>& points, const ui_box& box, const brush& paint);

    std::vector<overlay_batch>& batches_;
    size_t first_batch_;
    mat4 to_target_;
    float density_;
};

}  // namespace talvik
