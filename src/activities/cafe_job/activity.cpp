// Work at the cafe, in its shirt and cap. Asking again while at work offers to stop. At a table the player sits,
// orders from the menu as a guest, or during the job puts the dish that she carries down for the guest there.
#include "state/activity.h"
#include "activities/cafe_job/cs_cafe.h"
#include "activities/notebook/cs_book.h"
#include "avatar/cs_body.h"
#include "avatar/putting_down.h"
#include "avatar/shortcuts.h"
#include "hud/actions.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "state/cs_main.h"
#include "world/cs_spawn_top.h"

namespace talvik {
namespace {

const item_value menu{"90007"};

cs_cafe* cafe_of(object point) {
    return point ? point.get_in_parents<cs_cafe>().get() : nullptr;
}

void propose_cafe_job(cs_action& point) {
    if (cs_main::vr == event_game::cafe_job) return cs_hud::ask("cafestopreq", "eventstopreq");
    // Nothing else at work says what to do, and the first guest orders at once.
    if (require_needs(point)) propose(point, "arubaito1req", "arubaito", "money", "cooking", "arubaitohow");
}

void start_job() {
    if (cs_cafe* cafe = cafe_of(cs_action::date_spot)) cafe->f_event_start();
}

void stop_job() {
    if (cs_cafe* cafe = cafe_of(find_object("trigger_arubaito"))) cafe->f_event_end();
}

void sit_at_table() {
    put_pillow_down();
    if (cs_main::held()) return cs_message::f_gui_message("handsfull");
    if (cs_body::sit_state == posture::free) cs_main::body()->f_sit();
}

// The dish is not checked here: the guest finds out at her first bite.
void serve_dish(cs_action& point) {
    const object table = point.self().parent();
    const auto display = table.child("obj_spawn_top").get<cs_spawn_top>();
    if (!display || !display->shown()) return cs_message::f_gui_message("cantdo");
    *display->shown() = cs_main::held();
    display->f_spawn_top();
    if (const auto screen = table.child("obj_screen").get<cs_screen>()) screen->f_order_complete();
    put_in_hand({});
    hold_update();
    play_on_player("sfx/sfx_knock");
}

void use_table(cs_action& point) {
    const bool serving = cs_main::vr == event_game::cafe_job && cs_main::held().category() == category::dish;
    serving ? serve_dish(point) : sit_at_table();
}

// The menu on a table, read by whoever sits there.
void read_menu(cs_action&) {
    if (cs_body::sit_state != posture::at_table) return sit_at_table();
    // Shown in the hand, not held: it stays the table's.
    show_in_hand(menu);
    cs_book::f_book_open("book_menu");
}

}  // namespace

TALVIK_ACTIVITY(cafe_job) {
    activity.event = event_game::cafe_job;
    // The kitchen's store markers stand ahead of her, where the middle of the top would cover them.
    activity.score_display = activity::scores::corner;
    activity.uses = {{"arubaito1", propose_cafe_job}, {"serve", use_table, true}, {"cafe", read_menu, true}};
    activity.confirmations = {{"arubaito1req", start_job}, {"cafestopreq", stop_job}};
}

}  // namespace talvik
