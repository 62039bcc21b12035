// The close-all: whatever owns the screen ends as its activity says.
#include "companion/cs_chara.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "hud/cs_sfx.h"
#include "state/activity.h"
#include "state/cs_main.h"
#include "state/interface.h"

namespace talvik {

void break_off(std::string_view complaint) {
    // A guard who stops them is nobody's fault: she minds only what the player breaks off.
    if (cs_main::chase_agent) return;
    cs_message::f_gui_message(complaint);
    ui().show(cs_main::f_intimacy_effect(-1));
}

void cs_hud::f_close_all() {
    f_restore_all();
    cs_sfx::f_bgm_stop();
    if (cs_chara::behavior == companion_behavior::ufo) cs_chara::behavior = companion_behavior::follow;
    const activity* closed = activity_of_screen(std::exchange(cs_main::gui_state, "none"));
    if (closed && closed->close) closed->close();
}

}  // namespace talvik
