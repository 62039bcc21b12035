// Places of her own: the spots that she is sent to, and her day at home.
#include "appearance/cs_clothes.h"
#include "companion/cs_behavior.h"
#include "companion/cs_chara.h"
#include "companion/places.h"
#include "platform/navigation/nav_agent.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

// Picks an errand for her at home from her wishes, the hour and the furniture in the scene, then
// sees her through it. f_check_apartment stores the chosen place in cs_chara::walk_spot and sets
// the behavior to walktospot; walk_to_spot acts on those two, gets her up if need be, and hands
// over to arrive_at. There the name of the spot's parent, then gui_state, decides whether she sits
// or stands. A desk also starts f_start_pc, which turns to the computer after a delay.
constexpr std::string_view novel = "90009", phone = "90000";

// An unset in_hand and an empty item differ: only the second reaches f_change_hold. A default
// errand has no spot, which f_check_apartment takes as nothing to do.
struct errand {
    object spot;
    std::optional<item_value> in_hand;  // nothing: she keeps what she holds
};

// The order of the tests is the order of priority: a food wish, bedtime, desk, chair, and the
// table last.
errand choose_home_errand(object bed) {
    object table = find_object("trigger_table");
    if (!table) table = find_object("trigger_2table");
    const errand to_table{table.child("trigger_cspot"), item_value{}};

    // A wish whose text begins with 330, such as 33012, sends her to the table; another wish keeps
    // her from an errand, even after bedtime. With no table the wish is passed over and the later
    // choices apply.
    if (const item_value wish = cs_main::partner().reqfood; table && wish) {
        return wish.text().starts_with("330") ? to_table : errand{};
    }
    if (cs_main::player.timecount > cs_chara::bedtime && cs_main::gui_state != "eat")
        return {bed.child("trigger_nspot")};
    if (const object desk = find_object("trigger_desk")) return {desk.child("trigger_nspot"), item_value{}};
    if (const object chair = find_object("trigger_chair")) return {chair.child("trigger_nspot"), novel};
    return to_table;
}

}  // namespace

void cs_behavior::f_check_apartment() {
    // This comes before the choice, as choose_home_errand reads reqfood too.
    if (cs_main::f_check_hungry(cs_main::peckish) && cs_main::partner().reqfood.empty()) cs_main::f_request_food();
    const object bed = find_object("trigger_bed");
    if (!bed || cs_chara::sit_state != posture::free) return;
    const errand chosen = choose_home_errand(bed);
    if (!chosen.spot) return;
    if (chosen.in_hand) sibling<cs_clothes>()->f_change_hold(*chosen.in_hand);
    cs_chara::walk_spot = chosen.spot;
    cs_chara::behavior = companion_behavior::walktospot;
}

void cs_behavior::walk_to_spot() {
    using enum posture;
    constexpr float arrived = 0.05f, near_enough_on_floor = 0.3f;  // m
    constexpr float last_stretch = 1;                              // m that she will go off the mesh
    const object spot = cs_chara::walk_spot;
    if (!spot) {
        cs_chara::behavior = companion_behavior::follow;
        return;
    }
    const posture own = cs_chara::sit_state;
    if (own == free && held_too_long()) return;
    const float left = level_distance(self(), spot.position());
    // She has to be up before she can walk, except that on the floor within 0.3 m of the spot she
    // stays as she is.
    if (is_any(own, seated, at_table, riding) || (own == on_floor && left > near_enough_on_floor))
        return body()->f_sit();
    // Postures between sitting and standing are waited out here. Once she is free, the code goes
    // on only within 0.05 m, or when approach returns false.
    if (own != free || (left >= arrived && approach(spot.position()))) return;

    agent()->enabled = false;
    // Halted 0.6 m short, she still takes the place; at 1.4 m the errand is dropped and she
    // follows again.
    if (left < last_stretch) return arrive_at(spot);
    cs_chara::walk_spot = {};
    cs_chara::behavior = companion_behavior::follow;
}

void cs_behavior::arrive_at(object spot) {
    const std::string& furniture = spot.parent().name();
    const bool desk = is_any(furniture, "trigger_desk", "trigger_deskr");
    const bool seat = desk || is_any(furniture, "trigger_bed", "trigger_deck", "trigger_chair", "trigger_bench",
                                     "trigger_table", "trigger_2table");
    if (seat || cs_main::gui_state == "hair_chara") {
        cs_chara::behavior = companion_behavior::wait;
        body()->f_bench_down();
        if (desk) start(body()->f_start_pc());
    } else if (cs_main::gui_state == "eat") {
        body()->f_walkto_sit(spot.position(), spot.rotation());
    } else if (cs_main::gui_state == "date") {
        body()->f_walkto_spot(spot.position(), spot.rotation());
        cs_chara::behavior = companion_behavior::date;
    } else {
        // A bare spot says which way to stand, as where she waits to watch something.
        body()->f_walkto_spot(spot.position(), spot.rotation());
        cs_chara::behavior = companion_behavior::wait;
        // Only a bare spot is forgotten on arrival; the other branches leave walk_spot set.
        cs_chara::walk_spot = {};
    }
}

routine cs_chara::f_start_pc() {
    co_await seconds(3);
    // She may have risen or changed seats during the three seconds, so seat and posture are looked
    // up afresh.
    const object seat = f_check_bench(false);
    if (!seat || sit_state != posture::at_table) co_return;
    const object computer = seat.parent().parent().find_deep("trigger_pc");
    computer.child("pf_game_flappy").set_active(true);
    if (!computer) sibling<cs_clothes>()->f_change_hold(phone);
}

}  // namespace talvik
