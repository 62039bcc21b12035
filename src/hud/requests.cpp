#include "avatar/cs_body.h"
#include "avatar/cs_cart.h"
#include "avatar/shortcuts.h"
#include "companion/cs_chara.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "state/activity.h"
#include "state/cs_main.h"
#include "state/journey.h"
#include "state/kissing.h"
#include "world/cs_action.h"
#include "world/cs_spawn_top.h"
#include "world/displays.h"

namespace talvik {
namespace {

void begin_meal() {
    if (!is_any(cs_body::bench_spot.name(), "trigger_table", "trigger_2table")) return;
    if (cs_body::sit_state == posture::free) cs_main::body()->f_bench_down();
    cs_hud::f_close_all();
    cs_main::gui_state = "eat";
}

void leave_wheel() {
    cs_main::body()->f_fw_end();
    if (cs_main::companion_present()) cs_main::companion()->f_fw_end();
}

void prepare_ride() {
    cs_hud::f_date_prepare();
    cs_action::date_spot.set_active(false);
}

void begin_coaster() {
    prepare_ride();
    if (const auto cart = cs_body::bench_spot.parent().parent().get<cs_cart>()) cart->f_rc_start();
    frame_camera(camera_mode::coaster, cs_main::body()->head_bone);
}

void begin_slide() {
    constexpr float push = 35;  // kg m/s
    prepare_ride();
    const object ring = cs_body::bench_spot.parent();
    if (!is_any(ring.name(), "pf_swimring", "pf_swimring2")) return;
    ring.set_parent({});
    const auto mass = ring.get<rigid_body>();
    mass->set_kinematic(false);
    mass->drag = 0.05f;
    mass->angular_drag = 0.025f;
    mass->add_impulse(ring.forward() * push);
    if (const auto splash = ring.child("ps_splash").get<audio_source>()) splash->play();
    if (const auto seat = cs_body::bench_spot.get<sphere_collider>()) seat->enabled = false;
    frame_camera(camera_mode::water_slide, cs_main::body()->head_bone);
}

// Gives the key that was pending.
std::string close_box() {
    cs_hud::gui_req.set_active(false);
    if (cs_main::gui_state == "request") {
        cs_main::gui_state = "none";
        cs_hud::hide_activity_panels(true);
        kissing::pocky_kind.clear();
    }
    return std::exchange(cs_main::req_action, "none");
}

item_value dish_on_table() {
    if (cs_main::gui_state == "table") return cs_main::storage.racks[rack::dining_table].items[0];
    const auto display = cs_body::action_trigger.parent().child("obj_spawn_top").get<cs_spawn_top>();
    if (cs_main::gui_state != "lunch" || !display) return {};
    const auto table = static_cast<size_t>(display->array_id);
    return table < cs_main::lunch_array.size() ? cs_main::lunch_array[table] : item_value{};
}

}  // namespace

void cs_hud::ask(std::string_view action, std::string_view question) {
    cs_main::req_action = action;
    cs_message::f_gui_req(question.empty() ? action : question, cs_message::request::confirmation);
}

// On a key that no activity declares, OK only closes the box.
void cs_hud::f_req_confirm() {
    const activity::confirmation* found = confirmation_of(close_box());
    if (found) found->act();
}

void cs_hud::f_req_close() {
    close_box();
    cs_action::date_spot = {};
}

void cs_hud::f_day_req() {
    constexpr int still_fresh = 16;  // stamina from which going to bed is a day wasted
    if (journey::is_last_story_day()) return cs_message::f_gui_message("notnow");
    if (cs_main::player.stamina < still_fresh) return ask("bedreq");
    // Only a partner's intimacy pays for an early night: with nobody chosen yet there is nothing to warn of.
    ask("skipreq", cs_main::player.gfref == girl_slot::none ? "skipreq-alone" : "skipreq");
}

void cs_hud::f_req_table() {
    if (cs_main::held()) return cs_message::f_gui_message("handsfull");
    if (dish_on_table().category() != category::dish) return cs_message::f_gui_message("cantdo");
    ask("eatreq");
}

void cs_hud::f_date_prepare() {
    cs_main::kiss_counter = 0;
    cs_chara::mood = companion_mood::std;
    const auto point = cs_action::date_spot.get<cs_action>();
    if (!point) return;
    cs_main::f_stamina_effect(-point->stamina);
    point->f_deactivate();
}

namespace {

// Backing out is a refusal. A date spot left behind would draw to itself whatever is put down near it.
void close_request() {
    kissing::pocky_kind.clear();
    cs_action::date_spot = {};
}

}  // namespace

// The confirmation box, and the kiss chooser that shares its state. Back closes the box, not the preview under it.
TALVIK_ACTIVITY(request) {
    activity.screens = {"request"};
    activity.close = close_request;
    activity.back_keeps_preview = true;
}

namespace {

void close_meal() {
    const bool shared = cs_main::companion_present() && cs_chara::behavior == companion_behavior::eat;
    end_dinner();
    if (shared) break_off("dinnerbreak");
}

}  // namespace

TALVIK_ACTIVITY(meal) {
    activity.screens = {"eat"};
    activity.close = close_meal;
    activity.confirmations = {{"eatreq", begin_meal}};
}

// The wheel's cabin, the coaster and the slide: the request starts the ride.
TALVIK_ACTIVITY(rides) {
    activity.confirmations = {{"fwstopreq", leave_wheel}, {"rcreq", begin_coaster}, {"wslidereq", begin_slide}};
}

}  // namespace talvik
