// The crane games: the point before a machine opens the crane screen, and closing it ends a paid try unplayed.
#include "state/activity.h"
#include "avatar/cs_camera.h"
#include "hud/cs_hud.h"
#include "minigames/crane/cs_ufo.h"
#include "state/cs_main.h"
#include "world/cs_action.h"

namespace talvik {
namespace {

void open_crane(cs_action& point) {
    const object machine = point.self().parent();
    cs_hud::f_gui_simple();
    cs_main::gui_state = "ufo";
    cs_gui_ufo::gui_ufo.set_active(true);
    if (const auto screen = cs_gui_ufo::gui_ufo.get<cs_gui_ufo>()) screen->f_activate(machine);
    const auto rig = cs_main::camera_rig();
    if (rig && cs_camera::camera_lock == camera_mode::follow) rig->f_zoom_spot(machine.child("zoom_target"));
}

void close_crane() {
    const auto screen = cs_gui_ufo::gui_ufo.get<cs_gui_ufo>();
    if (const auto crane = screen ? screen->ufo_spot.get<cs_ufo>() : ref<cs_ufo>{}) crane->f_give_up();
}

}  // namespace

TALVIK_ACTIVITY(crane) {
    activity.screens = {"ufo"};
    activity.panels = {{"panels/crane/gui_ufo", activity::panel::layer::screens, &cs_gui_ufo::gui_ufo}};
    activity.close = close_crane;
    activity.uses = {{"ufo", open_crane}};
}

}  // namespace talvik
