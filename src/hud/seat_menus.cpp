#include "avatar/cs_body.h"
#include "avatar/shortcuts.h"
#include "hud/cs_hud.h"
#include "state/activity.h"
#include "state/cs_main.h"
#include "world/cs_trigger_menu.h"

namespace talvik {

object cs_hud::f_triggers_check() {
    if (const object own = cs_body::bench_spot.child("trigger_menu")) return own;
    // A ring has the menu of whatever it rests on.
    const bool on_ring = is_any(cs_body::bench_spot.name(), "trigger_swimring", "trigger_swimring2");
    return on_ring ? cs_body::bench_spot.parent().parent().child("trigger_menu") : object{};
}

namespace {

// A seat that offers two bubbles answers E with the first.
ref<cs_trigger_menu> seat_menu() {
    const object holder = cs_hud::f_triggers_check();
    return holder.get<cs_trigger_menu>() ? holder.get<cs_trigger_menu>() : holder.child(0).get<cs_trigger_menu>();
}

}  // namespace

void cs_hud::f_triggers_e() {
    const auto menu = seat_menu();
    if (menu && menu->self().active() && cs_main::gui_state == "none") menu->f_trigger_action();
}

// Across a tea room table the companion is always before her, and took E from the menu: a player on keys could not
// order. Whoever sits across is still spoken to by the heart, or Enter; nothing else a seat offers gives way. Only at a
// table: on a bench she sits beside the player, and is before her only when turned to.
bool cs_hud::seat_menu_takes_e() {
    const auto menu = seat_menu();
    if (!menu || !menu->self().active() || cs_body::sit_state != posture::at_table) return false;
    const object point = cs_body::action_trigger;
    return point.tag() == "tag_action_c" || point.name() == "obj_h_dummy";
}

namespace {

// The seat's own marker, hidden while she sits there: beside the menu's bubble, it showed the same sign twice.
object hidden_marker;

}  // namespace

void cs_hud::f_triggers_activate() {
    constexpr std::string_view pencil = "90005";
    const object holder = f_triggers_check();
    if (const auto menu = holder.get<cs_trigger_menu>()) menu->first_run = false;
    holder.set_active(true);
    if (const object marker = cs_body::bench_spot.child("obj_ico"); holder && marker.active()) {
        marker.set_active(false);
        hidden_marker = marker;
    }

    const object survey = cs_body::bench_spot.child("obj_book");
    if (!survey) return;
    open_activity("survey");
    if (cs_main::gui_state != "book_survey") return;  // it is offered only to a new student
    survey.set_active(false);
    cs_body::bench_spot.child("obj_ico").set_active(false);
    hidden_marker = {};  // the survey is done for good, and its marker with it
    show_in_hand(pencil);
}

void cs_hud::f_triggers_reset() {
    f_triggers_check().set_active(false);
    std::exchange(hidden_marker, {}).set_active(true);
}

}  // namespace talvik
