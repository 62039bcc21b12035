// The two triggers of a crane machine: the stopper under its floor and the tray of its prize chute.
#include "companion/cs_chara.h"
#include "hud/cs_message.h"
#include "hud/cs_sfx.h"
#include "minigames/crane/cs_ufo.h"
#include "platform/scene/declare.h"
#include "state/cs_main.h"

namespace talvik {

TALVIK_COMPONENT(cs_ufo_stop) {
    FIELDS(ufo_ref);
}

TALVIK_COMPONENT(cs_ufo_assign) {
    OPERATIONS(f_ufo_chara);
}

// A claw's shape is made of its bars, so what enters may be a part of the claw rather than the claw itself.
void cs_ufo_stop::on_trigger_enter(object other) {
    const auto crane = ufo_ref.get<cs_ufo>();
    if (!crane) return;
    if (other.is_within(crane->obj_ufo_clawr) || other.is_within(crane->obj_ufo_clawl)) crane->f_stop();
}

// A toy becomes a thing to pick up once, when it first lands in the tray.
void cs_ufo_assign::on_trigger_enter(object other) {
    const object pick_up = other.child("pf_item_obtain");
    if (!pick_up || pick_up.active_self()) return;
    pick_up.set_active(true);
    cs_sfx::f_gui_sfx("sfx_ufo_win");
    f_ufo_chara();
}

// She says so when she watched, or when the pillow came along.
void cs_ufo_assign::f_ufo_chara() {
    const int partner = cs_main::player.gfref;
    const bool pillow = cs_main::f_check_pillow() == cs_main::pillow_state::carried;
    const bool watched = partner != girl_slot::none && partner != girl_slot::pillow && cs_main::companion_present() &&
                         cs_chara::behavior == companion_behavior::ufo;
    if (pillow || watched) cs_message::f_gui_message("ufowin");
}

}  // namespace talvik
