/*
 * Small helpers that other screens call: opening and closing the item screen through registered
 * callbacks, finding whom an interaction point belongs to, and moving a control along one axis.
 * Until `provide_item_screen` has run, `show_item_screen` only switches the inventory panel on.
 */
#include "hud/shortcuts.h"

#include "hud/cs_hud.h"
#include "hud/item_screen.h"
#include "platform/ui/ui.h"
#include "world/cs_action.h"

namespace talvik {

namespace {

item_screen_calls item_screen{};

}  // namespace

void provide_item_screen(item_screen_calls calls) {
    item_screen = calls;
}

void show_item_screen(std::string_view kind) {
    cs_hud::gui_inv.set_active(true);
    if (item_screen.appear) item_screen.appear(kind);
}

void hide_item_screen() {
    if (item_screen.disappear) item_screen.disappear();
}

object owner_of(object point) {
    const auto action = point.get<cs_action>();
    return action ? action->parent_obj : object{};
}

void set_anchored_x(object control, float x) {
    set_anchored_position(control, {x, anchored_position(control).y});
}

void set_anchored_y(object control, float y) {
    set_anchored_position(control, {anchored_position(control).x, y});
}

}  // namespace talvik
