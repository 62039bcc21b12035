/*
 * Runs one cell of the item screen: it draws an item, follows a pointer from press to release, and
 * takes in what is dropped on it. A bound cell holds a copy of a place in a store; store() writes
 * to both and redraws, while catch_up() fetches changes made to the place meanwhile. A press may
 * claim cs_gui_inv::drag_cell, which the cells share, so that one item is dragged at a time. On
 * release the cell under the pointer pulls the item over through f_drop_receive.
 */
#include "activities/cs_inv_cell.h"

#include "activities/cs_gui_inv.h"
#include "activities/item_moves.h"
#include "avatar/cs_body.h"
#include "companion/cs_chara.h"
#include "platform/input/input.h"
#include "platform/scene/declare.h"
#include "platform/ui/ui.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr int longest_tap = 9;       // physics steps
constexpr float trembles_from = 10;  // canvas units that a stuck item is pulled
constexpr float slips_at = 100;      // and where it slips out of the grip
constexpr float lifted_scale = 1.15f;
constexpr float hint_opacity = 0.16f;

// The order decides: a missing icon puts the id ahead of any count, and a stack of one goes on to
// the later checks instead of showing a number.
std::string corner_text(const item_value& item) {
    if (!item) return "";
    if (!asset_exists(item.icon())) return item.id();
    if (item.listed_in(cs_main::stack_allow) && stack_size(item) >= 2) return std::to_string(stack_size(item));
    if (item.category() == category::photo) return std::to_string(item.count());
    return item.listed_in(cs_main::zoom_allow) ? "<color='line'>◥</color>" : "";
}

}  // namespace

TALVIK_COMPONENT(cs_inv_cell) {
    FIELDS(cell_slot, cell_value, cell_ref, cell_lock);
}

void cs_inv_cell::on_start() {
    f_set_sprite(cell_value);
}

// Keeps the address, so the place must stay where it is for as long as the cell is in use.
void cs_inv_cell::stand_for(item_value& stored) {
    stored_ = &stored;
    store(stored);
}

// Life goes on behind an open screen: a meal is eaten, a charm wears out.
void cs_inv_cell::catch_up() {
    // The place wins over the cell's copy. The comparison avoids a redraw on each frame.
    if (stored_ && *stored_ != cell_value) store(*stored_);
}

// Changes to a bound cell must go through here; a cell_value set alone would be undone by the next
// catch_up.
void cs_inv_cell::store(const item_value& item) {
    cell_value = item;
    if (stored_) *stored_ = cell_value;
    f_set_sprite(cell_value);
}

// Food in the hand is being eaten, a seated body's hand is busy, and the day's fortune cannot be put away.
void cs_inv_cell::lock_for(const item_value& item) {
    if (kind() == cell_kind::hand) {
        const posture pose = cs_main::gui_state == "inv_chara" ? cs_chara::sit_state : cs_body::sit_state;
        // Assigned both ways, so the hand opens again at the first redraw after the food is gone
        // or the body is free.
        cell_lock = is_any(item.category(), category::drink, category::snack) || pose != posture::free ? locked : free;
    }
    if (kind() == cell_kind::accessory && item.category() == category::day_charm) cell_lock = locked;
}

void cs_inv_cell::f_set_sprite(const item_value& item) {
    if (!item) cell_value.clear();
    // Has to precede the next line, which shows the result.
    lock_for(item);
    self().child("cell_lock").set_active(cell_lock == locked);
    const object picture = self().child("cell_img");
    set_sprite(picture, !item ? hint : asset_exists(item.icon()) ? item.icon() : std::string{cs_main::spr_no_item});
    // An empty cell without a hint gets opacity 0, which hides its picture altogether.
    set_tint(picture, item ? color{} : color{0.3f, 0.25f, 0.3f, hint.empty() ? 0 : hint_opacity});
    if (const auto label = self().child("cell_text").get<ui_text>()) {
        const bool photo = item.category() == category::photo;
        label->text = corner_text(item);
        label->align = photo ? ui_align::center : ui_align::top_right;
        label->size = photo ? 60 : 30;
    }
}

void cs_inv_cell::on_pointer_enter(const pointer_event&) {
    cs_gui_inv::target_cell = self();
}

void cs_inv_cell::on_pointer_exit(const pointer_event&) {
    // The next cell's enter may come before this exit, and its claim must not be wiped.
    if (cs_gui_inv::target_cell == self()) cs_gui_inv::target_cell = {};
}

void cs_inv_cell::on_pointer_down(const pointer_event& event) {
    if (pointer_ || cs_gui_inv::drag_cell || !cell_value || cell_lock == display_only) return;
    // In the equipment view a locked cell still records the press, so that a tap can open its info
    // box.
    if (is_locked() && !in_equipment_view() && stands_for_item()) return;
    pointer_ = event.pointer_id;
    pressed_at_ = step_count();
    remember_pos = event.position;
    if (is_locked() || !stands_for_item()) return;
    cs_gui_inv::drag_cell = self();
    // In front of all the other cells.
    for (object level = self(); level.parent() && !level.get<cs_gui_inv>(); level = level.parent()) {
        // Each ancestor below the screen moves too; raising the cell alone would put it in front
        // of its own siblings only.
        level.set_sibling_index(level.parent().child_count());
    }
}

void cs_inv_cell::on_pointer_drag(const pointer_event& event) {
    if (pointer_ != event.pointer_id || cs_gui_inv::drag_cell != self()) return;
    pull_ = screen_to_canvas(event.position - remember_pos);
    // Ending the drag here forgets the pointer, so the later release neither drops nor taps.
    if (cell_lock == stuck && length(pull_) > slips_at) f_drag_end();
}

void cs_inv_cell::on_pointer_up(const pointer_event& event) {
    if (pointer_ != event.pointer_id) return;
    const auto target = event.over.get_in_parents<cs_inv_cell>();
    const bool dragged = cs_gui_inv::drag_cell == self();
    const bool tapped = target.get() == this && step_count() - pressed_at_ <= longest_tap;
    // The drop must come before f_drag_end, which clears the drag_cell that f_drop_receive takes
    // its source from.
    if (target && dragged && cell_lock != stuck) target->f_drop_receive();
    f_drag_end();
    if (tapped) cs_gui_inv::f_infobox(self());
}

// Also runs when nothing is dragged, hence the check that the shared drag_cell is this one.
void cs_inv_cell::f_drag_end() {
    pointer_.reset();
    pull_ = {};
    if (cs_gui_inv::drag_cell == self()) cs_gui_inv::drag_cell = {};
}

void cs_inv_cell::on_disable() {
    // A drag_cell left behind by a hidden cell would make on_pointer_down refuse further presses.
    f_drag_end();
}

// The picture goes with the pointer while the empty slot stays behind.
void cs_inv_cell::on_frame() {
    catch_up();
    const bool dragged = cs_gui_inv::drag_cell == self();
    const float strain = cell_lock == stuck ? std::max(length(pull_) - trembles_from, 0.0f) : 0;
    // A stuck item pulled 60 units has a strain of 50 and shakes by up to 5 units along each axis.
    const vec2 tremble = vec2{std::sin(game_time() * 91), std::cos(game_time() * 73)} * strain * 0.1f;
    const object picture = self().child("cell_img");
    // The picture moves in the cell's own scale: at 0.5, a pull of 30 needs an offset of 60 to
    // keep up with the pointer.
    vec2 offset = (pull_ + tremble) / self().world_scale().x;
    // In a mirrored panel a position counts from the right.
    if (laid_out_mirrored(picture)) offset.x = -offset.x;
    set_anchored_position(picture, offset);
    picture.set_local_scale(vec3{dragged ? lifted_scale : 1});
    const bool pointed_at = cs_gui_inv::target_cell == self() && cell_lock != display_only;
    self().child("cell_glow").set_active(pointed_at && (cell_value || cs_gui_inv::drag_cell));
}

void cs_inv_cell::f_drop_receive() {
    const auto source = cs_gui_inv::drag_cell.get<cs_inv_cell>();
    if (!source || source.get() == this || (!stands_for_item() && kind() != cell_kind::recycle)) return;
    // Refreshing both cells also renews their locks, so the test below and move_item work from
    // what the places hold now.
    source->catch_up();
    catch_up();
    if (!source->is_locked()) move_item(*source, *this);
    cs_gui_inv::drag_cell = {};
}

}  // namespace talvik
