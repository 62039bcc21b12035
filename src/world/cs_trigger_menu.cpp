#include "world/cs_trigger_menu.h"

#include "avatar/character/seats.h"
#include "avatar/cs_body.h"
#include "companion/cs_chara.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/declare.h"
#include "state/activity.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "world/cs_action.h"
#include "world/effort.h"
#include "world/markers.h"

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

// Classes are held in the morning, on the days of the timetable.
refusal refuse_class() {
    const float hour = cs_main::player.timecount;
    const int weekday = cs_main::f_check_weekday();
    const bool in_class = hour >= 9 && hour <= 11 && weekday != 3 && weekday != 6 && weekday != 7;
    return in_class ? "" : "notnow";
}

// The seats' own activities; a ride or a game of its own folder declares its offer there.
const activity::offer offers[] = {
    {"date", {}, refuse_date, "datereqfw", "dating", "intimacy", "social"},
    {"rc", posture::riding, refuse_coaster, "rcreq", "rollercoaster", "intimacy", ""},
    {"wslide", posture::on_swim_ring, refuse_slide, "wslidereq", "waterslide", "intimacy", ""},
    {"kanji", posture::at_table, refuse_class, "kanjireq", "study", "science", ""},
};

// The bubble may be drawn away from its volume, clear of a touch control, and is tapped where it shows.
bool on_bubble(object bubble, const camera& eye, vec2 finger) {
    const vec3 seen = eye.world_to_screen(bubble.position());
    if (!bubble.active() || seen.z <= 0) return false;
    const float screen_height = static_cast<float>(input::screen_size().y);
    const float radius = markers::radius_on_screen(bubble.world_scale().x, seen.z, eye.field_of_view, screen_height);
    return distance(vec2{seen}, finger) < radius;
}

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
    if (!offered || !eye || !input::world_clicked()) return;
    const vec2 finger = input::primary().position;
    if (target->distance_along(eye->screen_ray(finger), reach) || on_bubble(self().child("obj_ico"), *eye, finger))
        f_trigger_action();
}

void cs_trigger_menu::f_trigger_action() {
    const activity::offer* offer = std::ranges::find(offers, action, &activity::offer::action);
    if (offer == std::end(offers)) offer = offer_of(action);
    const auto point = sibling<cs_action>();
    if (!cs_body::bench_spot) return;
    // A spot that proposes nothing, such as a cafe table's menu, opens what its point kind opens.
    if (!offer) {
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
