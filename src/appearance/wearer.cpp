/*
 * Works out who a body is from its object's name or the component it carries, and from that finds
 * its outfit and posture. The player's name is tested first, and a body that fits nothing gets an
 * empty outfit and a free posture.
 */
#include "appearance/wearer.h"

#include "appearance/cs_clothes.h"
#include "appearance/cs_customize.h"
#include "avatar/cs_body.h"
#include "companion/cs_chara.h"
#include "state/cs_main.h"
#include "state/cs_ref.h"
#include "world/cs_npc.h"

namespace talvik {

bool is_player(object body) {
    return body.name() == "obj_player";
}

bool is_companion(object body) {
    return body.name() == "obj_chara";
}

const gstats* girl_record_of(object body) {
    const auto marker = body.get<cs_ref>();
    // Guards the index below: an id under 0 or from `girl_slot::count` up means no record.
    if (!marker || marker->ref_id < 0 || marker->ref_id >= girl_slot::count) return nullptr;
    return &cs_main::girls[marker->ref_id];
}

const outfit_array& outfit_of(object body) {
    // Static, because the function returns a reference to it.
    static const outfit_array nothing;
    if (is_player(body)) return cs_main::player.equip;
    if (const gstats* girl = girl_record_of(body)) return girl->equip;
    const auto townsperson = body.get<cs_npc>();
    return townsperson ? townsperson->clothes_array : nothing;
}

posture posture_of(object body) {
    if (is_player(body)) return cs_body::sit_state;
    if (is_companion(body)) return cs_chara::sit_state;
    const auto townsperson = body.get<cs_npc>();
    return townsperson ? townsperson->sit_state : posture::free;
}

void dress_body(object body) {
    const auto look = body.get<cs_customize>();
    const auto clothes = body.get<cs_clothes>();
    // Both components must be present, and both are set up before either is rebuilt.
    look->f_initialize();
    clothes->f_initialize();
    look->f_body_rebuild();
    clothes->f_clothes_update();
}

}  // namespace talvik
