/*
 * Turns boxes, rounded shapes, sectors, rings and shadows into triangles in the renderer's
 * batches. Apart from `quad`, each shape becomes a set of contours with an opacity each, and
 * `skin` joins them into bands, so edges fade without any multisampling. `vertex` applies the
 * transform, opacity and brightness in `current`, and `batch_for` its clip, so the caller has to
 * set `current` before it paints. Batches are added in painting order.
 */
#include "platform/ui/painter.h"

namespace talvik {
namespace {

// Enough that a corner never shows its facets.
int corner_steps(float radius_in_pixels) {
    // 16 pixels give 6 steps; from 256 on it stays at 24.
    return std::clamp(round_to_int(std::sqrt(radius_in_pixels) * 1.5f), 1, 24);
}

// At most half the shorter side, so an infinite radius asks for just that: 20 for a box of 100 by
// 40.
float fitting_radius(const ui_box& box, float radius) {
    return std::min({radius, box.size().x / 2, box.size().y / 2});
}

// Anticlockwise, `offset` outside the rounded box.
std::vector<vec2> rounded_outline(const ui_box& box, float radius, float offset, int steps) {
    // Shrinking stops at half the shorter side, where the box would turn inside out.
    const ui_box moved = box.grown(std::max(offset, -fitting_radius(box, INFINITY)));
    // The radius changes with the offset, so corners keep their centres: radius 10 at offset -4
    // becomes 6. At zero the points of a corner coincide but are all kept, because `skin` needs
    // contours of equal length.
    const float moved_radius = std::max(fitting_radius(box, radius) + offset, 0.0f);
    const ui_box centers = moved.grown(-moved_radius);
    std::vector<vec2> points;
    points.reserve(4 * static_cast<size_t>(steps + 1));
    float first_angle = 0;
    for (const vec2 corner : {vec2{1, 1}, vec2{0, 1}, vec2{0, 0}, vec2{1, 0}}) {
        for (int step = 0; step <= steps; ++step) {
            const float angle = first_angle + pi / 2 * static_cast<float>(step) / static_cast<float>(steps);
            points.push_back(centers.at(corner) + vec2{std::cos(angle), std::sin(angle)} * moved_radius);
        }
        first_angle += pi / 2;
    }
    return points;
}

// The part of a convex polygon where `depth` is not negative.
std::vector<vec2> cut(const std::vector<vec2>& points, auto depth) {
    std::vector<vec2> kept;
    for (size_t i = 0; i < points.size(); ++i) {
        const vec2 from = points[i], to = points[(i + 1) % points.size()];
        if (depth(from) >= 0) kept.push_back(from);
        // Where the edge crosses the border: depths of 3 and -1 put the point at 0.75 of the way.
        // A corner exactly on the border has depth 0 and is not added twice.
        if (depth(from) * depth(to) < 0) kept.push_back(lerp(from, to, depth(from) / (depth(from) - depth(to))));
    }
    return kept;
}

}  // namespace

ui_painter::ui_painter(std::vector<overlay_batch>& batches, const mat4& canvas_to_target, float density)
    : batches_(batches), first_batch_(batches.size()), to_target_(canvas_to_target), density_(density) {}

void ui_painter::quad(const ui_box& box, const brush& paint) {
    const auto corner = [&](float x, float y) { return vertex(box.at({x, y}), box, paint, 1); };
    batch_for(paint.picture).add_quad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
}

void ui_painter::shape(const ui_box& box, float radius, const brush& paint, const std::optional<ui_box>& shown) {
    if (box.empty()) return;
    std::vector<vec2> points =
        rounded_outline(box, radius, 0, corner_steps(fitting_radius(box, radius) / pixel_size()));
    for (int axis = 0; shown && axis < 2; ++axis) {
        points = cut(points, [&](vec2 point) { return point[axis] - shown->low[axis]; });
        points = cut(points, [&](vec2 point) { return shown->high[axis] - point[axis]; });
    }
    // A pill's corners meet, and a repeated point would have no direction.
    const auto same = [](vec2 a, vec2 b) { return distance(a, b) < 0.01f; };
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    // `std::unique` compares only neighbours in the list, and the outline is closed.
    if (points.size() > 1 && same(points.front(), points.back())) points.pop_back();
    // The whole box is passed on even after a cut, so a bar's picture and gradient stay in place
    // as it fills.
    polygon(points, box, paint);
}

void ui_painter::sector(const ui_box& box, float fraction, const brush& paint) {
    const int steps = 4 * corner_steps(box.size().x / 2 / pixel_size());
    std::vector<vec2> points{box.center()};
    // From the end of the arc back to the top, which makes the points anticlockwise as `polygon`
    // needs. The centre comes first, so the fan also covers a sector of more than half, which is
    // not convex.
    for (int step = steps; step >= 0; --step) {
        const float angle = 2 * pi * fraction * static_cast<float>(step) / static_cast<float>(steps);
        points.push_back(box.center() + vec2{std::sin(angle), std::cos(angle)} * box.size() * 0.5f);
    }
    polygon(points, box, paint);
}

void ui_painter::ring(const ui_box& box, float radius, float width, const brush& paint) {
    const float soft = pixel_size() / 2;
    const int steps = corner_steps(fitting_radius(box, radius) / pixel_size());
    const auto at = [&](float offset, float opacity) {
        return contour{rounded_outline(box, radius, offset, steps), opacity};
    };
    // At least one pixel, or the two full contours would change places. With pixels of size 1 and
    // a width of 3 the offsets are -3.5, -2.5, -0.5 and 0.5.
    width = std::max(width, 2 * soft);
    skin(std::array{at(-width - soft, 0), at(-width + soft, 1), at(-soft, 1), at(soft, 0)}, false, box, paint);
}

void ui_painter::shadow(const ui_box& box, float radius, float blur, color tint) {
    const int steps = corner_steps(fitting_radius(box, radius) + blur) / 2 + 1;
    const auto at = [&](float reach, float opacity) {
        return contour{rounded_outline(box, radius, reach * blur, steps), opacity};
    };
    // Hollow, since the middle is covered and large shapes are dear in software.
    skin(std::array{at(-0.6f, 1), at(-0.2f, 0.75f), at(0.2f, 0.32f), at(0.6f, 0.08f), at(1, 0)}, false, box, {tint});
}

float ui_painter::pixel_size() const {
    // The scale is read from the x axis alone. The lower limit avoids a division by zero for a
    // control scaled to nothing.
    return 1 / std::max(density_ * length(current.transform.axes[0]), 1e-3f);
}

overlay_batch& ui_painter::batch_for(const texture& picture) {
    std::optional<vec4> scissor;
    if (current.clip) scissor = vec4{current.clip->low, current.clip->high} * density_;
    // Only the last batch is continued, and only if this painter began it: joining an earlier one
    // would put the shape beneath what was painted since. The returned reference holds until
    // another batch is added.
    const bool continues =
        batches_.size() > first_batch_ && batches_.back().picture == picture && batches_.back().scissor == scissor;
    if (!continues) batches_.push_back({.picture = picture, .scissor = scissor, .anchor = vec3{to_target_[3]}});
    return batches_.back();
}

overlay_vertex ui_painter::vertex(vec2 point, const ui_box& box, const brush& paint, float opacity) const {
    // Clamped because soft edges and shadows reach outside the box; there they repeat the colour
    // and picture of its edge.
    const vec2 fraction = glm::clamp((point - box.low) / glm::max(box.size(), 1e-3f), 0.0f, 1.0f);
    const vec2 uv = paint.uv.at(fraction);
    // The factor applies fully at the lower edge and fades to 1 at the top.
    vec4 tint = glm::clamp(paint.tint.rgba(), 0.0f, 1.0f) * glm::mix(paint.bottom_factor.rgba(), vec4{1}, fraction.y);
    tint *= vec4{vec3{current.brightness}, current.opacity * opacity};
    return {vec3{to_target_ * vec4{current.transform(point), 0, 1}},
            {uv.x, 1 - uv.y},
            to_pixel({tint.r, tint.g, tint.b, tint.a})};
}

void ui_painter::skin(std::span<const contour> contours, bool solid, const ui_box& box, const brush& paint) {
    overlay_batch& batch = batch_for(paint.picture);
    const auto first = static_cast<uint32_t>(batch.vertices.size());
    const auto count = static_cast<uint32_t>(contours.front().points.size());
    for (const contour& each : contours) {
        for (const vec2 point : each.points) batch.vertices.push_back(vertex(point, box, paint, each.opacity));
    }
    for (uint32_t i = 2; solid && i < count; ++i)
        batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
    // Each contour is joined to the next, and the loop ends before the last. With 4 points from
    // vertex 100 on, the first pair of triangles is 100, 101, 105 and 100, 105, 104; the remainder
    // closes the band at 103.
    for (uint32_t inner = first; inner + count < batch.vertices.size(); inner += count) {
        for (uint32_t i = 0; i < count; ++i) {
            const uint32_t here = inner + i, next = inner + (i + 1) % count;
            batch.indices.insert(batch.indices.end(), {here, next, next + count, here, next + count, here + count});
        }
    }
}

// Anticlockwise points, all visible from the first.
void ui_painter::polygon(const std::vector<vec2>& points, const ui_box& box, const brush& paint) {
    if (points.size() < 3) return;
    const float soft = pixel_size() / 2;
    std::array contours{contour{{}, 1}, contour{{}, 0}};
    for (size_t i = 0, count = points.size(); i < count; ++i) {
        // The mean direction of the two edges that meet here; turned clockwise it points outward,
        // as the points run anticlockwise. The edge then fades over one pixel, half on each side
        // of the true outline.
        const vec2 along = normalized(normalized(points[i] - points[(i + count - 1) % count]) +
                                      normalized(points[(i + 1) % count] - points[i]));
        const vec2 outward = vec2{along.y, -along.x} * soft;
        contours[0].points.push_back(points[i] - outward);
        contours[1].points.push_back(points[i] + outward);
    }
    skin(contours, true, box, paint);
}

}  // namespace talvik
