#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "state/item_value.h"

namespace talvik {

// Feedback that needs no answer: one notice at a time in the middle of the screen, and item pictures that pop on cells.
class cs_alerter : public component {
public:
    static inline object obj_ref;

    // Kind "item" with an item's value, "bought" with an item's value and its price, "paid" with the money's value
    // and a day's pay, or "score", "grade" or a skill's name with a signed amount. Waits its turn.
    static void f_alert(std::string_view what, std::string_view kind, std::string_view option = {});
    static void item_notice(const item_value& item) { f_alert(item.text(), "item"); }
    // The notice that stands goes, as its moment is over; one still waiting its turn comes as it would.
    static void f_end_notice();
    // The item swells and shrinks away on the cell, in place of any notice.
    static void f_scale(const item_value& item, object cell);
    // The item swells and fades on the cell, with the sound of a prize.
    static void f_disappear(const item_value& item, object cell);

    void on_create() override;

    static inline object obj_item_alert;  // what holds the one slot
};

}  // namespace talvik
