#include "minigames/race/cs_100m.h"

#include <cmath>

#include "avatar/cs_body.h"
#include "companion/cs_chara.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "platform/input/input.h"
#include "platform/scene/declare.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "world/cs_action.h"

namespace talvik {
namespace {

constexpr float tick = 0.1f;  // s; the clock's step, so times come in tenths

bool running() {
    return cs_main::vr == event_game::race;
}

}  // namespace

TALVIK_COMPONENT(cs_100m) {
    FIELDS(counter);
}

TALVIK_COMPONENT(cs_100m_finish) {}

TALVIK_COMPONENT(cs_run_btns) {
    FIELDS(btn_a, btn_d);
    OPERATIONS(f_btn_a, f_btn_d);
}

int cs_100m::sports_points(float time) {
    constexpr float par = 12;          // s; a slower race costs points
    constexpr float most_points = 10;  // either way
    return static_cast<int>(std::clamp(std::floor(par - time), -most_points, most_points));
}

void cs_100m::f_event_start() {
    cs_hud::f_date_prepare();
    cs_chara::behavior = companion_behavior::ufo;  // she stays and watches
    obj_player = cs_main::obj_player;
    if (const auto body = obj_player.get<cs_body>()) body->f_rb_reset();
    obj_player.set_pose(self().position(), self().rotation());
    counter = 0;
    cs_main::gui_state = "100m";
    cs_main::vr = event_game::race;
    cs_hud::f_vr_activate();
    cs_hud::f_hs_update(fmt::format("{:.1f}", counter), cs_main::player.pname);
    cs_hud::f_gui_simple();
    cs_run_btns::gui_run.set_active(true);
    cs_message::f_gui_announce("getready", cs_message::banner::sliding);
    // A clock of a race ended within its last tick would still be waiting, and would run on in this one at twice
    // the pace.
    stop_all_routines();
    start(f_action());
}

// The clock runs from the start, not from the first stride, and keeps one decimal so that the result depends only
// on the number of its steps.
routine cs_100m::f_action() {
    while (running()) {
        co_await seconds(tick);
        if (!running()) co_return;
        counter = static_cast<float>(round_to_int(10 * (counter + tick))) / 10;
        cs_hud::f_hs_update(fmt::format("{:.1f}", counter), cs_main::player.pname);
    }
}

void cs_100m::f_event_end() {
    const int points = sports_points(counter);
    cs_main::gui_state = "announce";  // the time stays up until the next close
    cs_message::f_gui_announce("victory", cs_message::banner::sliding);
    ui().show(cs_main::f_skill_effect("sports", static_cast<float>(points)));
    if (2 * points > 0) ui().show(cs_main::f_grade_effect(2 * points));
    f_clear();
}

void cs_100m::f_clear() {
    cs_main::vr = event_game::none;
    cs_chara::behavior = companion_behavior::follow;
    cs_run_btns::gui_run.set_active(false);
    if (const auto point = std::exchange(cs_action::date_spot, {}).get<cs_action>()) point->f_activate();
}

void cs_100m_finish::on_trigger_enter(object other) {
    if (other != cs_main::obj_player || !running()) return;
    if (const auto race = self().parent().get<cs_100m>()) race->f_event_end();
}

void cs_run_btns::on_frame() {
    if (input::key_pressed("a")) f_btn_a();
    if (input::key_pressed("d")) f_btn_d();
}

void cs_run_btns::f_btn_a() {
    press(btn_a);
}

void cs_run_btns::f_btn_d() {
    press(btn_d);
}

// Either button is a stride, so that pressing them in turn runs.
void cs_run_btns::press(object button) {
    if (!cs_main::obj_player || !button || cs_main::gui_state == "disable") return;
    start(f_btn_reset(button));
    if (cs_main::gui_state != "100m") return;
    if (const auto body = cs_main::body()) body->f_run();
}

routine cs_run_btns::f_btn_reset(object button) {
    button.child("gui_flash").set_active(true);
    co_await seconds(tick);
    button.child("gui_flash").set_active(false);
}

}  // namespace talvik
