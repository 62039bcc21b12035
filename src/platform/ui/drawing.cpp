// Hands the canvases to the renderer.
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/painter.h"

namespace talvik {
namespace {

constexpr float idle_button_opacity = 0.45f;
constexpr float world_density = 1.5f;  // pixels to a unit, for the glyphs of a canvas in the world

// Leaves the centre where it is: with a centre at 100 and a factor of 1.04 the offset is -4, so
// 200 goes to 204. As the right-hand factor it acts in the element's own coordinates, those of its
// box.
void scale_about(ui_transform& transform, vec2 center, float factor) {
    if (factor != 1) transform = transform * ui_transform{glm::mat2{factor}, center * (1 - factor)};
}

// Entrances and button states only change how a control is drawn: the pointer still finds it in its place.
void add_effects(ui_painter::setting& setting, const placement& placed) {
    if (const ui_group* group = part_of<ui_group>(placed.target)) {
        // Fast at first, then slowing down: half-way through, 1 - 0.5 * 0.5 is already 0.75.
        const float eased = 1 - (1 - group->appeared()) * (1 - group->appeared());
        setting.opacity *= clamp01(group->opacity) * eased;
        if (eased < 1) scale_about(setting.transform, placed.box.center(), lerp(group->appear_scale, 1, eased));
    }
    if (const ui_button* button = part_of<ui_button>(placed.target)) {
        setting.brightness *= button->brightness();
        if (!button->interactable) setting.opacity *= idle_button_opacity;
        scale_about(setting.transform, placed.box.center(), button->swell());
    }
}

void paint_graphics(ui_painter& painter, const placement& placed) {
    std::vector<const ui_graphic*> graphics;
    for (const component* each : placed.target.components()) {
        const auto* graphic = dynamic_cast<const ui_graphic*>(each);
        if (!graphic || !graphic->enabled) continue;
        // The upper bound puts a graphic behind those of equal order, so ties are painted in the
        // order of the components.
        graphics.insert(std::ranges::upper_bound(graphics, graphic->paint_order(), {}, &ui_graphic::paint_order),
                        graphic);
    }
    for (const ui_graphic* graphic : graphics) graphic->paint(painter, placed.box);
}

// The setting is passed by value: effects multiply down to the children, while siblings do not see
// each other's changes.
void paint_tree(ui_painter& painter, const placement& placed, ui_painter::setting setting) {
    setting.transform = setting.transform * placed.transform;
    add_effects(setting, placed);
    // Opacity is only ever multiplied on the way down, so below a zero nothing could show.
    if (setting.opacity <= 0) return;
    const ui_box covered = setting.transform.around(placed.box);
    setting.mirrored = placed.mirrored;
    painter.current = setting;
    constexpr float overhang = 50;  // of shadows and outlines
    // Skips this element's own graphics only. Its children may reach outside its box, so the walk
    // goes on.
    if (!setting.clip || !covered.grown(overhang).cut_to(*setting.clip).empty()) paint_graphics(painter, placed);
    // Comes after the element's own painting, so a mask cuts its children and not itself. Nested
    // masks can only narrow the clip.
    if (masks(placed.target)) setting.clip = covered.cut_to(setting.clip.value_or(covered));
    if (setting.clip && setting.clip->empty()) return;
    for (const placement& child : place_children(placed)) paint_tree(painter, child, setting);
}

void paint_screen(ivec2, std::vector<overlay_batch>& batches) {
    ui_painter painter{batches, compose({}, {}, vec3{canvas_scale()}), canvas_scale()};
    for (const auto& canvas : live_canvases(false)) paint_tree(painter, place(canvas->self()), {});
}

// Each canvas needs a painter of its own, because its world matrix is part of the painter; the
// canvases on the screen share one scale and so one painter.
void paint_world(const overlay_view& view, std::vector<overlay_batch>& batches) {
    for (const auto& canvas : live_canvases(true)) {
        if (!view.shows(canvas->self().layer())) continue;
        ui_painter painter{batches, canvas->self().world_matrix(), world_density};
        paint_tree(painter, place(canvas->self()), {});
    }
}

const screen_overlay on_screen{paint_screen};
const world_overlay in_world{paint_world};

}  // namespace
}  // namespace talvik
