#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/component.h"
#include "state/item_value.h"

namespace talvik {

struct cell_group;

// The item screen: the bag beside whatever is being used, a shop's goods, or a capsule machine. Each view is built from
// the records when it opens, as data/item_views.json lays it out. The bag's own rules are here too.
class cs_gui_inv : public component {
public:
    // ---- The bag: bag.cpp

    // Stores the item, on a stack if it can. Gives its place, or -1 when there is no room.
    static int f_find_empty(const item_value& item);
    static bool f_inv_find(const item_value& id);
    // Takes out the first item with exactly this value.
    static bool f_inv_delete(const item_value& item);
    // Draws a prize; nothing for a capsule that lists none.
    static std::optional<item_value> f_gacha_open(const item_value& capsule);
    static std::vector<item_value> prizes_of(const item_value& capsule);

    // ---- Views: cs_gui_inv.cpp

    void f_inv_appear(std::string_view kind);
    void f_inv_disappear();
    // Furniture that is too wide for a place locks the cells of the places beside it.
    static void f_house_lock();
    // Sells what lies in the sell cell.
    static void f_sell();

    // ---- Describing what a cell holds: infobox.cpp

    // The box beside the cell, or a close look at a model of the item.
    static void f_infobox(object cell);

    // ---- The salon: salon/salon.cpp

    // Lists the styles of the hair catalogue, and shows the record's style and colour at no price.
    void f_hair_list();
    void f_hair_color(std::string_view hex_color);
    // Shows the style `hair_current`, on the body too.
    void f_hair_load();
    void f_hair_next();
    void f_hair_prev();
    // Writes what is shown into the record, if the money covers it.
    void f_hair_buy();

    std::vector<std::string> hair_array;  // the styles, in the catalogue's order
    int hair_current = 0;
    std::string hcolor_current = "brown";
    int hair_price = 1000;    // ¥; 0 for the record's own style
    int hcolor_price = 1000;  // ¥; 0 for the record's own colour
    object gui_col_active;    // the ring on the chosen colour
    object gui_hairstyle;     // the salon's panel

    static inline object drag_cell;
    static inline object target_cell;  // the one under the pointer

    object gui_house;
    object parent_left, parent_right;  // hold the cells of the two halves
    std::vector<object> panels;        // all that a view may show

private:
    void add_cells(const cell_group& group) const;
    void show_goods(std::span<const item_value> goods) const;
    void show_capsule(const item_value& capsule) const;
};

}  // namespace talvik
