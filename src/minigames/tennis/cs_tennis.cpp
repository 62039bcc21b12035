#include "minigames/tennis/cs_tennis.h"

#include <algorithm>

#include "appearance/animation_layers.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "minigames/tennis/partner.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/declare.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "world/cs_action.h"

namespace talvik {
namespace {

constexpr float ball_rest_height = 0.075f;  // m over the net's foot, where the waiting ball sits
constexpr float serve_distance = 0.8f;      // m behind the ball that the player is put, facing the net
constexpr float fewest_seconds = 10;        // s in her half; fewer, and it was no match at all
constexpr float narrow_loss = 5;            // s; a partner who loves the game forgives a loss by less
constexpr std::string_view racket = "90701";
// Degrees down: a little flatter than the usual view, so that a lob at the top of its arc shows below the boards.
constexpr float rally_view_pitch = 5;

bool running() {
    return cs_main::vr == event_game::tennis;
}

bool likes_sports(const gstats& partner) {
    return std::ranges::find(partner.topics, "sports") != partner.topics.end();
}

void hold_racket(object chara) {
    const auto body = chara.get<cs_chara>();
    if (!body || !body->animator_comp) return;
    body->animator_comp->play("metarig|RHandNone", anim_layer::right_hand);
    body->animator_comp->cross_fade_seconds("metarig|HoldTennis", 0.2f, anim_layer::tools);
}

}  // namespace

TALVIK_COMPONENT(cs_tennis) {
    FIELDS(obj_tennis_ball, timer_match, timer_player, timer_chara);
}

cs_tennis::verdict cs_tennis::f_verdict(float player, float partner, bool likes_sports) {
    if (player < fewest_seconds) return {"scorebreak", -3, -3, false};
    if (likes_sports && player > partner - narrow_loss) return {"playerwin", 7, 7, true};
    if (likes_sports) return {"scorebad", -1, -1, false};
    // Beaten by the player at a game she cares little for: glad of it, a little less than she would be of a long rally.
    if (player > partner) return {"outplayed", -1, 3, true};
    return {"charawin", 7, -1, true};
}

void cs_tennis::on_create() {
    ball_start_pos = self().position() - self().forward() * half_court + self().up() * ball_rest_height;
}

void cs_tennis::f_event_start() {
    const ball_game_partner partner = ball_game_partner::find();
    if (!partner) return;
    show_parts(true);
    cs_hud::f_date_prepare();
    partner.place(self().position() + self().forward() * half_court, self(), companion_behavior::tennis, racket);
    if (!partner.is_pillow()) hold_racket(partner.self());
    park_ball();
    take_stance(ball_start_pos - self().forward() * serve_distance, self().rotation(), rally_view_pitch);

    cs_main::vr = event_game::tennis;
    cs_main::gui_state = "nogui";
    cs_hud::f_vr_activate();
    cs_message::f_gui_announce("getready", cs_message::banner::sliding);
    timer_chara = timer_match = timer_player = 0;
    cs_hud::f_tennis_update(timer_player, timer_chara);
    // A clock of a match that ended within its last tick would still be waiting, and run on in this one.
    stop_all_routines();
    start(f_action());
}

routine cs_tennis::f_action() {
    while (running()) {
        co_await seconds(tick);
        if (!running()) co_return;
        score_tick();
    }
}

// The clock runs only while the ball is live: until the first stroke, nobody scores and the match waits.
void cs_tennis::score_tick() {
    const auto ball = obj_tennis_ball.get<rigid_body>();
    if (!ball || ball->kinematic()) return;
    float& scorer = obj_tennis_ball.position().z > self().position().z ? timer_player : timer_chara;
    scorer += tick;
    cs_hud::f_tennis_update(timer_player, timer_chara);
    timer_match += tick;
    if (timer_match <= match_length) return;
    cs_main::vr = event_game::none;
    f_event_end();
}

void cs_tennis::f_event_end() {
    f_clear();
    cs_main::gui_state = "announce";  // the board stays up until the next close
    cs_message::f_gui_announce("victory", cs_message::banner::sliding);
    cs_hud::f_tennis_update(timer_player, timer_chara);
    const gstats& partner = cs_main::partner();
    const verdict said = f_verdict(timer_player, timer_chara, likes_sports(partner));
    // A tie goes to her, as the board has it.
    const std::string& winner = timer_player > timer_chara ? cs_main::player.pname : partner.name;
    said.names_winner ? cs_message::f_gui_message(said.message, winner) : cs_message::f_gui_message(said.message);
    ui().show(cs_main::f_intimacy_effect(static_cast<float>(said.intimacy)));
    ui().show(cs_main::f_skill_effect("sports", static_cast<float>(said.sports)));
}

void cs_tennis::f_clear() {
    if (const auto point = std::exchange(cs_action::date_spot, {}).get<cs_action>()) point->f_activate();
    cs_main::vr = event_game::none;
    ball_game_partner::find().release();
    show_parts(false);
    park_ball();
}

void cs_tennis::show_parts(bool shown) const {
    for (const object part : self().children()) part.set_active(shown);
}

void cs_tennis::park_ball() const {
    obj_tennis_ball.set_position(ball_start_pos);
    const auto ball = obj_tennis_ball.get<rigid_body>();
    if (!ball) return;
    ball->set_velocity({});
    ball->set_angular_velocity({});
    ball->set_kinematic(true);
}

}  // namespace talvik
