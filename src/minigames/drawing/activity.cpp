// The drawing game at an easel: the player stands before it, and a confirmation opens the sheet.
#include "state/activity.h"
#include "avatar/shortcuts.h"
#include "hud/actions.h"
#include "hud/cs_hud.h"
#include "hud/cs_sfx.h"
#include "minigames/drawing/cs_crayon.h"
#include "state/cs_main.h"
#include "world/cs_action.h"

namespace talvik {
namespace {

constexpr std::string_view pencil = "90004";  // what the player holds while drawing

void propose_drawing(cs_action& point) {
    propose(point, "drawreq", "t-arts", "arts");
}

void begin_drawing() {
    cs_hud::f_gui_simple();
    cs_main::gui_state = "crayon";
    cs_sfx::f_gui_sfx("sfx_paper");
    frame_camera(camera_mode::close, cs_main::obj_player);
    show_in_hand(item_value{pencil});
    cs_crayon::gui_crayon.set_active(true);
    if (const auto game = cs_crayon::gui_crayon.get<cs_crayon>()) game->f_activate();
}

}  // namespace

TALVIK_ACTIVITY(drawing) {
    activity.screens = {"crayon"};
    activity.panels = {{"panels/drawing/gui_crayon", activity::panel::layer::screens, &cs_crayon::gui_crayon}};
    activity.uses = {{"draw", propose_drawing}};
    activity.confirmations = {{"drawreq", begin_drawing}};
}

}  // namespace talvik
