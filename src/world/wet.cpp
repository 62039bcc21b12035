/*
 * Chooses whose position is tested for rain: a present companion's, unless she holds an umbrella,
 * or else the pillow's, if that is the player's chosen partner.
 */
#include "world/wet.h"

#include "avatar/shortcuts.h"
#include "state/cs_main.h"
#include "world/cs_weather.h"

namespace talvik {

bool partner_getting_wet() {
    const object her = cs_main::obj_chara;
    if (cs_main::companion_present())
        return held_prop(her).name() != "obj_umbrella" && cs_weather::f_pos_wet(her.position());
    const object pillow = cs_main::player.gfref == girl_slot::pillow ? find_object("pf_pillow") : object{};
    return pillow && cs_weather::f_pos_wet(pillow.position());
}

}  // namespace talvik
