#include "world/cs_trigger_menu.h"

#include "avatar/character/seats.h"
#include "avatar/cs_body.h"
#include "companion/cs_chara.h"
#include "companion/cs_pillow.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/declare.h"
#include "state/activity.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "world/cs_action.h"
#include "world/effort.h"

namespace talvik {
namespace {

// Message keys; an empty one refuses nothing.
using refusal = std::string_view;

bool alone() {
    return cs_main::player.gfref == girl_slot::none;
}

// On the player's seat, in the player's posture.
bool partner_seated() {
    const object seat = cs_body::bench_spot;
    if (cs_main::player.gfref == girl_slot::pillow) return bool{seat.child("pf_pillow")};
    if (!cs_main::companion_present() || cs_chara::sit_state != cs_body::sit_state) return false;
    return cs_main::obj_chara.parent() == seat || seat_in_reach(cs_main::obj_chara.position()) == seat;
}

refusal refuse_date() {
    return cs_body::sit_state == posture::seated && partner_seated() ? "" : "notnow";
}

refusal refuse_coaster() {
    if (alone()) return "needsomebody";
    return partner_seated() ? "" : "needgf";
}

refusal refuse_slide() {
    return alone() || partner_seated() ? "" : "needgf";
}

struct spot_offer {
    std::string_view action;
    std::optional<posture> only_in;  // in any other the spot stays silent
    refusal (*refuse)();
    std::string_view request, title, trains, also_trains;
    std::string_view opens = {};  // an activity begun at once, with no proposal and no request
};

refusal refuse_nothing() {
    return "";
}

// A duet needs her on the other piano chair, or the pillow set there; alone, he plays the solo part.
refusal refuse_duet() {
    constexpr float beside = 2;  // m
    if (alone()) return "";
    if (cs_main::player.gfref == girl_slot::pillow) {
        const auto pillow = find_object("pf_pillow").get<cs_pillow>();
        const object chair = pillow ? pillow->spot.parent() : object{};
        return is_any(chair.name(), "obj_chair_piano", "obj_chair_piano1") ? "" : "needgf";
    }
    const bool at_piano = cs_main::companion_present() && cs_chara::behavior == companion_behavior::follow &&
                          cs_chara::sit_state == posture::at_table &&
                          distance(cs_main::obj_chara.position(), cs_main::obj_player.position()) < beside;
    return at_piano ? "" : "needgf";
}

// Classes are held in the morning, on the days of the timetable.
refusal refuse_class() {
    const float hour = cs_main::player.timecount;
    const int weekday = cs_main::f_check_weekday();
    const bool in_class = hour >= 9 && hour <= 11 && weekday != 3 && weekday != 6 && weekday != 7;
    return in_class ? "" : "notnow";
}

constexpr spot_offer offers[] = {
    {"date", {}, refuse_date, "datereqfw", "dating", "intimacy", "social"},
    {"rc", posture::riding, refuse_coaster, "rcreq", "rollercoaster", "intimacy", ""},
    {"wslide", posture::on_swim_ring, refuse_slide, "wslidereq", "waterslide", "intimacy", ""},
    {"kanji", posture::at_table, refuse_class, "kanjireq", "study", "science", ""},
    {"piano", {}, refuse_duet, "pianoreq", "piano", "intimacy", "arts"},
    {"pianotest", {}, refuse_nothing, "", "", "", "", "piano_test"},
};

}  // namespace

TALVIK_COMPONENT(cs_trigger_menu) {
    FIELDS(action);
}

void cs_trigger_menu::on_start() {
    const bool in_group = self().parent().name() == "trigger_menu";
    if (!in_group && std::exchange(first_run, false)) self().set_active(false);
}

void cs_trigger_menu::on_frame() {
    constexpr float reach = 10;  // m from the camera
    const auto eye = camera::main();
    const auto target = sibling<collider>();
    const bool offered = cs_main::gui_state == "none" && target && target->live();
    self().child("obj_ico").set_active(offered);
    if (!offered || !eye || !input::world_pressed()) return;
    if (target->distance_along(eye->screen_ray(input::primary().position), reach)) f_trigger_action();
}

void cs_trigger_menu::f_trigger_action() {
    const auto* offer = std::ranges::find(offers, action, &spot_offer::action);
    const auto point = sibling<cs_action>();
    if (!cs_body::bench_spot) return;
    // A spot that proposes nothing, such as a cafe table's menu, opens what its point kind opens.
    if (offer == std::end(offers)) {
        const auto* use = point ? use_of(point->action) : nullptr;
        if (use) use->run(*point);
        return;
    }
    const int cost = point ? point->stamina : 0;
    if (const refusal why = effort_refusal(cost); !why.empty()) return ui().say(why);
    if (offer->only_in && cs_body::sit_state != offer->only_in) return;
    if (const refusal why = offer->refuse(); !why.empty()) return ui().say(why, cs_main::partner().name);
    if (!offer->opens.empty()) {
        open_activity(offer->opens);
        return;
    }

    cs_action::date_spot = self();
    cs_main::req_action = offer->request;
    ui().propose(offer->title, cost, offer->trains, offer->also_trains);
}

}  // namespace talvik
