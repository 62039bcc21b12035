#include "avatar/character/seats.h"
#include "avatar/cs_body.h"
#include "companion/cs_chara.h"
#include "companion/cs_pillow.h"
#include "flow/cs_gui_btns.h"
#include "hud/cs_message.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

bool partner_rides_too() {
    if (cs_main::player.gfref != girl_slot::pillow) return cs_chara::sit_state == posture::riding;
    const auto pillow = find_object("pf_pillow").get<cs_pillow>();
    return pillow && pillow->spot.name() == cs_body::bench_spot.name();
}

}  // namespace

void cs_gui_btns::show_push_button() {
    self()
        .child("btn_left")
        .set_active(is_any(kind_of(cs_body::bench_spot), seat_kind::swing, seat_kind::rocking_horse));
}

void cs_gui_btns::f_swing() {
    const seat_kind kind = kind_of(cs_body::bench_spot);
    if (kind == seat_kind::rocking_horse) return cs_main::body()->f_horse();
    if (kind != seat_kind::swing) return;
    if (cs_main::player.gfref == girl_slot::none || partner_rides_too()) return cs_main::body()->f_swing();
    cs_message::f_gui_message("needgf", cs_main::partner().name);
}

}  // namespace talvik
