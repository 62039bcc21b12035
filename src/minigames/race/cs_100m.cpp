#include "minigames/race/cs_100m.h"

#include <cmath>

#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "companion/cs_chara.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "platform/core/text.h"
#include "platform/input/input.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/declare.h"
#include "platform/ui/ui.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "world/cs_action.h"

namespace talvik {
namespace {

constexpr float tick = 0.1f;  // s; the clock's step, so times come in tenths

bool running() {
    return cs_main::vr == event_game::race;
}

// The figure stays in the card's own colour, which a filled-in word of a text would not.
std::string seconds_text(float time) {
    return replace_all(cs_message::f_gui_string("raceseconds"), "[[]]", fmt::format("{:.1f}", time));
}

// What a rule raised, signed, as the card shows it; none is a plain 0.
std::string raised_amount(const outcome& result) {
    for (const notice& raised : result.notices())
        if (raised.kind != notice::line) {
            const int amount = parse_int(raised.what).value_or(0);
            return amount > 0 ? fmt::format("+{}", amount) : std::to_string(amount);
        }
    return "0";
}

// The card shows the figures, so their pop-ups would only say the same again beside it; a line still gets said.
void say_lines_of(const outcome& result) {
    outcome lines;
    for (const notice& raised : result.notices())
        if (raised.kind == notice::line) lines.raise(raised);
    ui().show(lines);
}

void follow_from_behind(object runner) {
    if (const auto rig = cs_main::camera_rig()) runner ? rig->f_follow_behind(runner) : rig->f_follow_free();
}

// Past the line the view comes round to her face, and leaves her beside the card of her result.
void turn_to_the_winner() {
    constexpr float to_her_front = 200;  // degrees round from behind her
    if (const auto rig = cs_main::camera_rig()) rig->f_follow_free(to_her_front);
}

// She waits off the lanes, where she would stand in the runner's way and view, and watches from there; a track that
// has no place for her leaves her where she stands.
void watch_from_the_side(object start_point) {
    if (const object watch = start_point.child("spot_watch")) {
        cs_chara::walk_spot = watch;
        cs_chara::behavior = companion_behavior::walktospot;
    } else {
        cs_chara::behavior = companion_behavior::ufo;
    }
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
    watch_from_the_side(self());
    obj_player = cs_main::obj_player;
    if (const auto body = obj_player.get<cs_body>()) body->f_rb_reset();
    obj_player.set_pose(self().position(), self().rotation());
    follow_from_behind(obj_player);
    gui_result.set_active(false);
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

void cs_100m::on_step() {
    if (!running() || !obj_player) return;
    const vec3 across = self().right();
    const float off = dot(obj_player.position() - self().position(), across);
    obj_player.set_position(obj_player.position() - across * off);
    if (const auto body = obj_player.get<rigid_body>()) {
        body->set_velocity(body->velocity() - across * dot(body->velocity(), across));
    }
}

void cs_100m::f_event_end() {
    const int points = sports_points(counter);
    cs_main::gui_state = "announce";  // the time stays up until the next close
    cs_message::f_gui_announce("victory", cs_message::banner::sliding);
    const outcome sports = cs_main::f_skill_effect("sports", static_cast<float>(points));
    const outcome grade = 2 * points > 0 ? cs_main::f_grade_effect(2 * points) : outcome::passed();
    say_lines_of(sports);
    say_lines_of(grade);
    start(f_show_result(raised_amount(sports), raised_amount(grade)));
    turn_to_the_winner();
    f_clear();
}

// Once the banner has gone by, which would cover it, and not after the player has closed the result.
routine cs_100m::f_show_result(std::string sports, std::string grade) {
    constexpr float banner_time = 1.5f;  // s
    co_await seconds(banner_time);
    if (cs_main::gui_state != "announce") co_return;
    set_text(gui_result.child("gui_time"), seconds_text(counter));
    set_text(gui_result.child("gui_sports/gui_text"), std::move(sports));
    set_text(gui_result.child("gui_grade/gui_text"), std::move(grade));
    gui_result.set_active(true);
    cs_hud::f_vr_disable();  // the card's time takes the place of the clock's
}

void cs_100m::f_clear() {
    cs_main::vr = event_game::none;
    if (cs_chara::walk_spot.name() == "spot_watch") cs_chara::walk_spot = {};  // not yet reached
    cs_chara::behavior = companion_behavior::follow;
    cs_run_btns::gui_run.set_active(false);
    follow_from_behind({});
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
