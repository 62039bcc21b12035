// The kiss as an activity: where it starts, and how it ends when it is broken off.
#include "state/activity.h"
#include "avatar/cs_body.h"
#include "avatar/shortcuts.h"
#include "companion/cs_chara.h"
#include "hud/actions.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "minigames/kiss/cs_gui_kiss.h"
#include "minigames/kiss/cs_kiss_chooser.h"
#include "state/cs_main.h"
#include "world/cs_action.h"

namespace talvik {
namespace {

void practise_kiss(cs_action& point) {
    if (!require_needs(point)) return;
    const object spot = point.self();
    if (companion_follows()) {
        seat_companion_aside(spot.position() - spot.forward() * 2.2f + spot.right() * 1.2f,
                             spot.rotation() * from_euler(0, -35, 0));
    }
    kissing::kiss_mode = kissing::mode::practice;
    cs_main::body()->f_walkto_spot(spot.position(), cs_main::obj_player.rotation());
    cs_kiss_chooser::f_gui_kiss();
}

void kiss_pillow(cs_action&) {
    if (cs_body::sit_state == posture::free && cs_hud::f_player_space("kiss")) {
        return cs_message::f_gui_message("poslock");
    }
    if (cs_chara::mood != companion_mood::kiss || cs_main::gui_state == "nogui") return;
    kissing::kiss_mode = kissing::mode::pillow;
    cs_kiss_chooser::f_gui_kiss();
}

void close_kiss() {
    // Its dots can be found only while they show.
    cs_gui_kiss::gui_kiss.set_active(true);
    cs_gui_kiss::gui_kiss.get<cs_gui_kiss>()->f_kiss_clear();
    cs_gui_kiss::gui_kiss.set_active(false);
    if (cs_gui_kiss::kiss_mode != cs_gui_kiss::mode::practice) break_off("kissbreak");
}

}  // namespace

// With a fruit in hand at the practice spot, or with the pillow when it is in the mood; with her, from the talk.
TALVIK_ACTIVITY(kiss) {
    activity.screens = {"kiss"};
    activity.panels = {{"panels/gui_kiss", activity::panel::layer::screens, &cs_gui_kiss::gui_kiss},
                       {"panels/hud/gui_pocky", activity::panel::layer::boxes, &cs_kiss_chooser::gui_pocky}};
    activity.open = cs_kiss_chooser::f_gui_pocky;
    activity.close = close_kiss;
    activity.uses = {{"simkiss", practise_kiss}, {"pillow", kiss_pillow, true}};
}

// The moment after the kiss, before the two part.
TALVIK_ACTIVITY(after_kiss) {
    activity.screens = {"afterkiss"};
}

}  // namespace talvik
