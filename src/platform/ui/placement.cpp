/*
 * Works out where each control lies: its box about its pivot, the transform that leads out of it,
 * and whether it is mirrored. `place` climbs from a control to its canvas and combines the
 * transforms on the way back, while `place_children` goes one level down and gives transforms
 * relative to the parent. A child's box comes either from a slot of the parent's layout or from
 * its own anchors. Sizes that depend on content come from `fitted` and `wanted_size`, which call
 * each other down through nested layouts.
 */
#include "platform/ui/placement.h"

#include "platform/ui/scroll.h"
#include "platform/ui/text.h"

namespace talvik {
namespace {

constexpr int x_axis = 0, y_axis = 1;

// Whatever is not a row runs downwards, so fitting a grid changes its height and leaves its width.
int axis_of(const ui_layout& layout) {
    return layout.kind == ui_layout::flow::row ? x_axis : y_axis;
}

// Slots are matched to children by order alone, so `place_children` has to apply this same test.
// An object without a `ui_rect` takes part too.
bool is_laid_out(object child) {
    const ui_rect* rect = part_of<ui_rect>(child);
    return child.active_self() && !(rect && rect->ignore_layout);
}

std::vector<object> laid_out_children(object parent) {
    std::vector<object> children;
    std::ranges::copy_if(parent.children_view(), std::back_inserter(children), is_laid_out);
    return children;
}

int grid_columns(const ui_layout& grid, float width) {
    if (grid.columns > 0) return grid.columns;
    // The last column needs no gap after it, hence the one added to the width: 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. Even a narrow grid has one column.
    return std::max(1, floor_to_int((width + grid.gap.x) / (grid.cell.x + grid.gap.x)));
}

vec2 grid_size(const ui_layout& grid, int count, int columns) {
    // Rows are rounded up: 7 cells in 3 columns make 3. A fixed number of columns keeps its full
    // width when there are fewer cells.
    const vec2 cells{ivec2{grid.columns > 0 ? columns : std::min(count, columns), (count + columns - 1) / columns}};
    return glm::max(cells * (grid.cell + grid.gap) - grid.gap, 0.0f);
}

vec2 fitted(object target, vec2 size);

// What a child asks for in a row or column of this inner size, before spare room is shared out.
vec2 wanted_size(object child, int axis, vec2 room) {
    const ui_rect* rect = part_of<ui_rect>(child);
    vec2 size = rect ? rect->size : vec2{0};
    // Across the line, a size of zero means all the room. This comes before the text is measured,
    // since its height in a column depends on that width.
    if (size[1 - axis] == 0) size[1 - axis] = room[1 - axis];
    // A child that grows is not measured; it starts from its own size and gets a share of the
    // spare room.
    const ui_text* text = size[axis] == 0 && !(rect && rect->grow > 0) ? part_of<ui_text>(child) : nullptr;
    if (text) size[axis] = text->measure(axis == y_axis ? size.x : INFINITY)[axis];
    return fitted(child, size);
}

// The size, lengthened or shortened to the content if the object's layout asks for that.
vec2 fitted(object target, vec2 size) {
    const ui_layout* layout = part_of<ui_layout>(target);
    if (!layout || !layout->fit) return size;
    const int axis = axis_of(*layout);
    const vec2 room = size - layout->padding.total();
    const std::vector<object> children = laid_out_children(target);
    float content = 0;
    if (layout->kind == ui_layout::flow::grid) {
        content = grid_size(*layout, static_cast<int>(children.size()), grid_columns(*layout, room.x)).y;
    } else if (!children.empty()) {
        // Every child adds a gap, so one is taken off first: three of 50 with gaps of 10 make -10
        // + 180 = 170.
        content = -layout->gap[axis];
        for (const object child : children) content += wanted_size(child, axis, room)[axis] + layout->gap[axis];
    }
    size[axis] = content + layout->padding.total()[axis];
    return size;
}

bool keeps_direction(object target) {
    const ui_group* group = part_of<ui_group>(target);
    return group && group->keeps_direction;
}

// Where a rectangle is pinned, as it applies: in a mirror, left and right change places.
struct pinning {
    vec2 anchor_min{0.5f}, anchor_max{0.5f}, pivot{0.5f}, position{0};
    ui_insets margin;
};

pinning pinning_of(const ui_rect* rect, bool mirrored) {
    if (!rect) return {};
    pinning pinned{rect->anchor_min, rect->anchor_max, rect->pivot, rect->position, rect->margin};
    if (!mirrored) return pinned;
    // Both ends are read from the rectangle, not from `pinned`, as each replaces the other:
    // anchors 0 and 0.25 become 0.75 and 1.
    pinned.anchor_min.x = 1 - rect->anchor_max.x;
    pinned.anchor_max.x = 1 - rect->anchor_min.x;
    pinned.pivot.x = 1 - rect->pivot.x;
    pinned.position.x = -rect->position.x;
    pinned.margin = rect->margin.mirrored();
    return pinned;
}

vec2 mirrored_fraction(ui_align align, bool mirrored) {
    const vec2 fraction = align_fraction(align);
    return mirrored ? vec2{1 - fraction.x, fraction.y} : fraction;
}

// `low` is the bottom left corner, before the rectangle's own position is added.
placement settle(object target, vec2 low, vec2 size, bool mirrored) {
    const pinning pinned = pinning_of(part_of<ui_rect>(target), mirrored);
    const vec2 to_pivot = size * pinned.pivot;
    // The box is laid around the pivot, so rotation and scale act about that point. Only the x and
    // y of the turned axes are kept, so a control turned about its vertical axis looks narrower.
    const mat3 turn = glm::mat3_cast(target.local_rotation());
    const vec3 scale = target.local_scale();
    const glm::mat2 axes{vec2{turn[0]} * scale.x, vec2{turn[1]} * scale.y};
    return {target, {-to_pivot, size - to_pivot}, {axes, low + to_pivot + pinned.position}, mirrored};
}

placement anchor(object target, const ui_box& parent, bool mirrored) {
    const ui_rect* rect = part_of<ui_rect>(target);
    if (!rect) return settle(target, parent.low, parent.size(), mirrored);
    const pinning pinned = pinning_of(rect, mirrored);
    const ui_box room = pinned.margin.inside(parent);
    const ui_box span{room.at(pinned.anchor_min), room.at(pinned.anchor_max)};
    // The size is added to the span between the anchors: in a parent 400 wide, anchors 0 and 1
    // with a size of -20 give 380. When the anchors coincide, it is the size itself.
    const vec2 size = fitted(target, span.size() + rect->size);
    // The pivot goes to the same fraction of the span, so content that lengthens a fitted control
    // extends it about its pivot. In the example above a pivot of 0.5 starts it at 200 - 190 = 10.
    return settle(target, span.at(pinned.pivot) - size * pinned.pivot, size, mirrored);
}

// In a mirror the cells fill each line from the right.
std::vector<ui_box> grid_slots(const ui_layout& grid, const ui_box& room, int count, bool mirrored) {
    const int columns = grid_columns(grid, room.size().x);
    const int across = grid.columns > 0 ? columns : std::min(count, columns);
    const vec2 size = grid_size(grid, count, columns);
    const vec2 top_left = room.low + (room.size() - size) * mirrored_fraction(grid.align, mirrored) + vec2{0, size.y};
    std::vector<ui_box> slots;
    for (int i = 0; i < count; ++i) {
        // With 3 columns across, the first cell of a mirrored line goes to column 2.
        const int column = mirrored ? across - 1 - i % columns : i % columns;
        const vec2 corner = top_left + vec2{ivec2{column, -(i / columns)}} * (grid.cell + grid.gap);
        slots.push_back(ui_box{{0, -grid.cell.y}, {grid.cell.x, 0}}.moved(corner));
    }
    return slots;
}

// In a mirror a row runs from the right.
std::vector<ui_box> line_slots(const ui_layout& line, const ui_box& room, const std::vector<object>& children,
                               bool mirrored) {
    const int axis = axis_of(line);
    const auto grow_of = [](object child) { return part_of<ui_rect>(child) ? part_of<ui_rect>(child)->grow : 0; };
    std::vector<vec2> sizes;
    // The extra gap makes up for the one that the last child takes off: 300 of room with three of
    // 50 and gaps of 10 leaves 310 - 180 = 130.
    float spare = room.size()[axis] + line.gap[axis], growth = 0;
    for (const object child : children) {
        spare -= sizes.emplace_back(wanted_size(child, axis, room.size()))[axis] + line.gap[axis];
        growth += grow_of(child);
    }
    const vec2 align = mirrored_fraction(line.align, mirrored);
    // Measured from the line's first end: the left, the right in a mirror, or the top.
    const float ahead = axis == y_axis ? 1 - align.y : mirrored ? 1 - align.x : align.x;
    // Growing children use up the spare room, so the line then starts at its end. Otherwise the
    // room goes before the line according to the alignment; if it is negative, a centred line
    // overflows equally on both sides.
    float along = growth > 0 ? 0 : spare * ahead;
    std::vector<ui_box> slots;
    for (size_t i = 0; i < children.size(); ++i) {
        vec2 size = sizes[i];
        // Shared in proportion: 80 spare between children that grow by 1 and 3 gives 20 and 60. A
        // shortage is not shared out, so children keep the size they asked for and overflow.
        if (growth > 0) size[axis] += std::max(spare, 0.0f) * grow_of(children[i]) / growth;
        // This aligns both axes, but the one along the line is replaced just below.
        vec2 low = room.low + (room.size() - size) * align;
        if (axis == y_axis)
            low.y = room.high.y - along - size.y;
        else
            low.x = mirrored ? room.high.x - along - size.x : room.low.x + along;
        slots.push_back({low, low + size});
        along += size[axis] + line.gap[axis];
    }
    return slots;
}

std::vector<ui_box> layout_slots(const placement& parent) {
    const ui_layout* layout = part_of<ui_layout>(parent.target);
    if (!layout) return {};
    const ui_box room = layout->padding.mirrored(parent.mirrored).inside(parent.box);
    const std::vector<object> children = laid_out_children(parent.target);
    if (layout->kind == ui_layout::flow::grid) {
        return grid_slots(*layout, room, static_cast<int>(children.size()), parent.mirrored);
    }
    return line_slots(*layout, room, children, parent.mirrored);
}

}  // namespace

vec2 ui_transform::undo(vec2 point) const {
    // A control scaled to nothing has no inverse; the infinite point lies in no finite box, so it
    // cannot be hit.
    return glm::determinant(axes) == 0 ? vec2{INFINITY} : inverse(axes) * (point - origin);
}

ui_box ui_transform::around(const ui_box& box) const {
    // The upright box around a turned one: 100 by 40 turned by 90 degrees gives half sizes of 20
    // and 50.
    const vec2 half = (glm::abs(axes[0]) * box.size().x + glm::abs(axes[1]) * box.size().y) * 0.5f;
    return ui_box{-half, half}.moved((*this)(box.center()));
}

std::vector<placement> place_children(const placement& parent) {
    const std::vector<ui_box> slots = layout_slots(parent);
    auto slot = slots.begin();
    std::vector<placement> placed;
    for (const object child : parent.target.children_view()) {
        const bool mirrored = parent.mirrored && !keeps_direction(child);
        if (slot != slots.end() && is_laid_out(child)) {
            placed.push_back(settle(child, slot->low, slot->size(), mirrored));
            ++slot;
        } else if (child.active_self()) {
            // Children that ignore the layout are pinned in the parent's whole box, without the
            // layout's padding.
            placed.push_back(anchor(child, parent.box, mirrored));
        }
    }
    return placed;
}

placement place(object target) {
    const ui_canvas* canvas = part_of<ui_canvas>(target);
    // A canvas in the world is the origin of its own space: its position and rotation are left out
    // here, and it is never mirrored.
    if (canvas && canvas->in_world) return {target, anchor(target, {}, false).box};
    if (canvas || !target) {
        const bool mirrored =
            target && current_ui_direction() == ui_direction::right_to_left && !keeps_direction(target);
        // The box is centred, but its origin is half the canvas, so canvas coordinates start from
        // zero at the bottom left. An object whose ancestors hold no canvas ends here too,
        // unmirrored.
        return {target, {canvas_size() * -0.5f, canvas_size() * 0.5f}, {.origin = canvas_size() * 0.5f}, mirrored};
    }
    const placement parent = place(target.parent());
    // This stands unless the layout gives the child a slot; an inactive child gets none and keeps
    // it.
    placement placed = anchor(target, parent.box, parent.mirrored && !keeps_direction(target));
    if (part_of<ui_layout>(parent.target)) {
        for (const placement& sibling : place_children(parent)) {
            if (sibling.target == target) placed = sibling;
        }
    }
    // The parent's transform already leads to the canvas, so one product per level is enough.
    placed.transform = parent.transform * placed.transform;
    return placed;
}

std::vector<ref<ui_canvas>> live_canvases(bool in_world) {
    std::vector<ref<ui_canvas>> canvases;
    for_each_live<ui_canvas>([&](ui_canvas& canvas) {
        if (canvas.in_world == in_world) canvases.emplace_back(&canvas);
    });
    // The serial settles canvases of equal order, so their sequence does not depend on how they
    // were visited.
    std::ranges::sort(canvases, {},
                      [](const auto& canvas) { return std::pair{canvas->order, canvas->self().serial()}; });
    return canvases;
}

// The same answer as the flag from `place`, without computing any box: the nearest canvas decides,
// unless the control or something on the way up keeps its direction.
bool laid_out_mirrored(object control) {
    if (current_ui_direction() == ui_direction::left_to_right) return false;
    for (object at = control; at; at = at.parent()) {
        if (keeps_direction(at)) return false;
        if (const ui_canvas* canvas = part_of<ui_canvas>(at)) return !canvas->in_world;
    }
    return false;
}

bool masks(object target) {
    return part_of<ui_mask>(target) || part_of<ui_scroll>(target);
}

}  // namespace talvik
