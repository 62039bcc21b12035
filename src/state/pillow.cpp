/*
 * Tells where the pillow companion is: a pillow in hand counts as carried before the scene is
 * searched for one laid down.
 */
#include "state/cs_main.h"

namespace talvik {

cs_main::pillow_state cs_main::f_check_pillow() {
    if (player.gfref != girl_slot::pillow) return pillow_state::none;
    if (held().category() == category::pillow) return pillow_state::carried;
    if (!find_object("pf_pillow")) return pillow_state::none;
    return held() ? pillow_state::put_down_hands_full : pillow_state::put_down;
}

}  // namespace talvik
