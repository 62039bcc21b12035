#include "hud/shortcuts.h"

#include "activities/cs_gui_inv.h"
#include "hud/cs_hud.h"
#include "platform/ui/ui.h"
#include "world/cs_action.h"

namespace talvik {

void show_item_screen(std::string_view kind) {
    cs_hud::gui_inv.set_active(true);
    if (const auto screen = cs_hud::gui_inv.get<cs_gui_inv>()) screen->f_inv_appear(kind);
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
