#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/pointer.h"
#include "state/item_value.h"

namespace talvik {

// One place of an item screen. It shows its item, tells about it when tapped, and lets it be dragged to another cell;
// item_moves.h has the rules of that.
class cs_inv_cell : public component, public pointer_listener {
public:
    // Anything above `stuck` is locked too, until that intimacy.
    enum lock : int { display_only = -1, free = 0, locked = 1, stuck = 2 };

    // Makes this the cell of a stored item. One that stands for none can only be looked at.
    void stand_for(item_value& stored);
    bool stands_for_item() const { return stored_ != nullptr; }
    // Writes the stored item, and shows it.
    void store(const item_value& item);
    void f_set_sprite(const item_value& item);
    // Runs the move rules for the cell that is being dragged.
    void f_drop_receive();

    // The first of `cell_slot`: "0" for the bag, one of `outfit::codes`, or one of `cell_kind`.
    std::string_view kind() const { return cell_slot.empty() ? "0" : std::string_view{cell_slot.front()}; }
    bool typed() const { return kind() != "0"; }
    bool is_locked() const { return cell_lock == locked || cell_lock > stuck; }

    std::vector<std::string> cell_slot{"0"};  // the categories and ids that it accepts
    item_value cell_value;
    int cell_ref = 0;  // its place in the array that it stands for
    int cell_lock = free;
    std::string hint;  // a picture that shows faintly while it is empty

private:
    void on_start() override;
    void on_frame() override;
    void on_disable() override;
    void on_pointer_enter(const pointer_event&) override;
    void on_pointer_exit(const pointer_event&) override;
    void on_pointer_down(const pointer_event& event) override;
    void on_pointer_drag(const pointer_event& event) override;
    void on_pointer_up(const pointer_event& event) override;

    void catch_up();
    void lock_for(const item_value& item);
    void f_drag_end();

    item_value* stored_ = nullptr;  // in one of `cs_main`'s records, which never move
    std::optional<int> pointer_;    // the one that is pressing it
    int64_t pressed_at_ = 0;        // physics step
    vec2 remember_pos;              // pixels, where the press began
    vec2 pull_;                     // canvas units from there to the pointer
};

namespace cell_kind {
inline constexpr std::string_view hand = "900";
inline constexpr std::string_view accessory = "903";
inline constexpr std::string_view shelf = "995";     // takes all but furniture and `shelf_disallow`
inline constexpr std::string_view wardrobe = "996";  // takes anything
inline constexpr std::string_view recycle = "999";
}  // namespace cell_kind

}  // namespace talvik
