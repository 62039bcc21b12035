#include "minigames/baseball/cs_baseball.h"

#include "appearance/cs_clothes.h"
#include "companion/cs_behavior.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "minigames/tennis/partner.h"
#include "platform/audio/audio.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/declare.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "world/cs_action.h"
#include "world/cs_ball.h"

namespace talvik {
namespace {

constexpr std::string_view ball_in_hand = "90705";
constexpr float machine_throw = 27;   // N s
constexpr float machine_lift = 23;    // degrees above level
constexpr float batter_aside = 0.7f;  // m to the left of home plate, where the player is put to bat
// Degrees down: level, so that a pitch at the top of its arc, some 3.5 m up and 14 m out, shows below the boards.
constexpr float batting_view_pitch = 0;
// Degrees: straight behind her, her head would hide the pitcher and her wind-up.
constexpr float batting_view_yaw = 10;

bool running() {
    return cs_main::vr == event_game::baseball;
}

ref<cs_behavior> pitcher(object chara) {
    return chara.get<cs_behavior>();
}

}  // namespace

TALVIK_COMPONENT(cs_baseball) {
    FIELDS(fence_block, pitch_machine, obj_ball, balls_miss, balls_hit, balls_total, baseball_counter);
}

void cs_baseball::f_event_start() {
    if (cs_main::player.gfref == girl_slot::none) return;
    const ball_game_partner partner = ball_game_partner::find();
    obj_chara = partner && !partner.is_pillow() ? partner.self() : object{};
    if (!partner) return;
    cs_hud::f_date_prepare();
    const vec3 mound = self().position() + self().forward() * pitch_distance;

    cs_main::vr = event_game::baseball;
    obj_ball.set_active(false);
    // Thrown by a hand or the machine, it flies on its own.
    if (const auto ball = obj_ball.get<rigid_body>()) ball->set_kinematic(false);
    fence_block.set_active(true);
    cs_main::gui_state = "nogui";
    pitch_machine.set_active(partner.is_pillow());
    partner.place(mound, self(), companion_behavior::baseball, ball_in_hand);
    if (const auto behaviour = pitcher(obj_chara)) behaviour->baseball_search = cs_behavior::pitching::waiting;
    take_stance(self().position() - self().right() * batter_aside, self().rotation(), batting_view_pitch,
                batting_view_yaw);

    cs_hud::f_vr_activate();
    cs_message::f_gui_announce("getready", cs_message::banner::sliding);
    balls_miss = balls_hit = balls_total = baseball_counter = 0;
    ball_was_out = false;
    if (const auto ball = obj_ball.get<cs_ball>()) strokes_seen = ball->strokes;
    cs_hud::f_baseball_update(balls_hit, balls_miss);
    stop_all_routines();
    if (partner.is_pillow()) start(f_pitch_machine());
}

routine cs_baseball::f_pitch_machine() {
    constexpr float before = 2, in_flight = 3, after = 1;  // s: a pitch leaves every 6 s
    for (;;) {
        co_await seconds(before);
        if (!running()) co_return;
        if (const auto whirr = pitch_machine.get<audio_source>()) whirr->play();
        obj_ball.set_active(true);
        const object machine = pitch_machine;
        obj_ball.set_position(machine.position() + machine.up() + machine.forward());
        if (const auto ball = obj_ball.get<rigid_body>()) {
            ball->set_velocity({});
            ball->add_impulse(angle_axis(-machine_lift, machine.right()) * machine.forward() * machine_throw);
        }
        f_ball();
        ball_was_out = true;
        co_await seconds(in_flight);
        obj_ball.set_active(false);
        co_await seconds(after);
    }
}

void cs_baseball::on_step() {
    if (!running()) return;
    notice_pitch_and_stroke();
    if (baseball_counter <= 0 || !running()) return;
    if (--baseball_counter == 1) f_miss();
}

// Her pitch and the player's bat only touch the ball, so the game reads what they did from it.
void cs_baseball::notice_pitch_and_stroke() {
    const bool out = obj_ball.active();
    const bool pitched = out && !ball_was_out && obj_chara;
    ball_was_out = out;
    if (pitched) f_ball();
    const auto ball = obj_ball.get<cs_ball>();
    if (!ball || ball->strokes == strokes_seen) return;
    strokes_seen = ball->strokes;
    f_hit();
}

void cs_baseball::f_ball() {
    if (!running()) return;
    if (baseball_counter > 0) strike();
    if (!running()) return;
    ++balls_total;
    baseball_counter = window_steps;
}

void cs_baseball::f_hit() {
    if (!running() || baseball_counter == 0) return;
    baseball_counter = 0;
    ++balls_hit;
    cs_hud::f_baseball_update(balls_hit, balls_miss);
    if (finished()) return;
    if (const auto behaviour = pitcher(obj_chara)) behaviour->baseball_search = cs_behavior::pitching::fetching;
}

void cs_baseball::f_miss() {
    if (!running()) return;
    obj_ball.set_active(false);
    ball_was_out = false;
    if (const auto behaviour = pitcher(obj_chara)) behaviour->baseball_search = cs_behavior::pitching::waiting;
    strike();
    if (running()) hand_new_ball();
}

void cs_baseball::strike() {
    baseball_counter = 0;
    ++balls_miss;
    cs_hud::f_baseball_update(balls_hit, balls_miss);
    finished();
}

// At ten or more, so that no pitch, however it ended, can carry the game past its tenth.
bool cs_baseball::finished() {
    if (balls_total < pitches) return false;
    f_event_end();
    return true;
}

void cs_baseball::hand_new_ball() const {
    if (!obj_chara) return;
    if (const auto clothes = obj_chara.get<cs_clothes>()) clothes->f_change_hold(item_value{ball_in_hand});
}

void cs_baseball::f_event_end() {
    f_clear();
    cs_main::gui_state = "announce";
    cs_message::f_gui_announce("victory", cs_message::banner::sliding);
    const bool good = balls_hit >= good_hits;
    cs_message::f_gui_message(good ? "scoregood" : "scorebad");
    ui().show(cs_main::f_intimacy_effect(good ? 3.0f : -1.0f));
    ui().show(cs_main::f_skill_effect("sports", good ? 3.0f : -1.0f));
}

void cs_baseball::f_clear() {
    pitch_machine.set_active(false);
    if (const auto point = std::exchange(cs_action::date_spot, {}).get<cs_action>()) point->f_activate();
    cs_main::vr = event_game::none;
    baseball_counter = 0;
    ball_game_partner::find().release();
    obj_ball.set_active(false);
    fence_block.set_active(false);
}

}  // namespace talvik
