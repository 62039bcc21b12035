#include "world/effort.h"

#include "state/cs_main.h"
#include "world/wet.h"

namespace talvik {

std::string_view effort_refusal(int stamina, bool feeds_them) {
    constexpr int costly = 2;  // stamina from which a hungry or wet partner refuses
    if (cs_main::player.stamina < stamina && cs_main::vr == event_game::none) return "tootired";
    if (stamina < costly) return {};
    if (!feeds_them && cs_main::companion_present() && cs_main::f_check_hungry(cs_main::peckish)) return "toohungry";
    return partner_getting_wet() ? "raintalk" : "";
}

}  // namespace talvik
