// Her half of tennis and of baseball. A tennis court runs along Z, and her side is beyond the net.
#include <algorithm>

#include "appearance/animation_layers.h"
#include "appearance/cs_clothes.h"
#include "companion/cs_behavior.h"
#include "companion/cs_chara.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/rigid_body.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr float swing_time = 0.3f;  // s from the start of a swing or a throw until the ball flies
constexpr std::string_view baseball = "90705";

vec3 pitched_up(object player, float angle) {
    return angle_axis(-angle, player.right()) * player.forward();
}

void launch(object ball, object player, vec3 impulse) {
    ball.set_position(player.position() + player.up() + player.forward());
    const auto flight = ball.get<rigid_body>();
    flight->set_velocity({});
    flight->add_impulse(impulse);
}

bool baseball_is_on() {
    return cs_main::vr == event_game::baseball;
}

}  // namespace

void cs_behavior::face(float yaw) {
    if (round_to_int(self().euler().y) == round_to_int(yaw)) return;
    self().set_rotation(slerp(self().rotation(), from_euler(0, yaw, 0), 0.1f));
}

void cs_behavior::halt() {
    agent()->angular_speed = 0;
    agent()->enabled = false;
}

void cs_behavior::chase(vec3 point) {
    agent()->angular_speed = 150;
    agent()->speed = running_speed;
    walk_to({point.x, self().position().y, point.z}, 0.2f);
}

void cs_behavior::play_tennis() {
    if (tennis_net && tennis_ball) return f_tennis_check();
    tennis_net = find_object("obj_tennis_net");
    tennis_ball = tennis_net.child("pf_tennis_ball");
}

// Where the ball will be, but inside the fence, which stands 15 m behind the net and 8.5 m to each side of its middle:
// a point beyond it would send her round the net and out through the gate.
vec3 cs_behavior::tennis_chase_point(vec3 net, vec3 ball, float ball_speed, float height) {
    constexpr float court_depth = 14.4f, court_half_width = 7.9f;  // m, clear of the fence by her racket's swing
    const float x = std::clamp(ball.x, net.x - court_half_width, net.x + court_half_width);
    return {x, height, std::min(ball.z + ball_speed / 1.25f, net.z + court_depth)};
}

void cs_behavior::f_tennis_check() {
    constexpr float highest = 3, racket_reach = 2;  // m
    constexpr float returning = -0.5f;              // m/s along Z
    const vec3 net = tennis_net.position(), ball = tennis_ball.position(), own = self().position();
    const float depth = ball.z - net.z;
    const float ball_speed = tennis_ball.get<rigid_body>()->velocity().z;
    if (ball.y - net.y >= highest || depth <= 0 || ball_speed <= returning) return;

    agent()->speed = running_speed;
    walk_to(tennis_chase_point(net, ball, ball_speed, own.y), 0.3f);
    if (distance(ball, own + self().up()) >= racket_reach) return;
    const int inward = own.x < net.x ? random_int(-20, 0) : random_int(0, 20);
    const vec3 way = angle_axis(static_cast<float>(inward), self().up()) * pitched_up(self(), 25);
    start(body()->f_tennis_use(tennis_ball, std::clamp(depth / 10, 1.0f, 1.5f), way));
}

routine cs_chara::f_tennis_use(object ball, float force, vec3 dir) {
    constexpr float impulse = 20;  // N s, at a force of 1
    if (action_cooldown.running()) co_return;
    animator_comp->play("metarig|RHandNone", anim_layer::right_hand);
    animator_comp->play("metarig|UseTennis", anim_layer::tools);
    co_await seconds(swing_time);

    audio_src->play_one_shot("sfx/sfx_tennis");
    if (!ball.active()) co_return;
    launch(ball, self(), dir * impulse * force);
    if (const auto bounce = ball.get<audio_source>()) bounce->play();
    action_cooldown.start(1);
}

void cs_behavior::play_baseball() {
    constexpr float mound_distance = 25;  // m
    if (!baseball_ref || !baseball_ball) {
        baseball_ref = find_object("baseball");
        baseball_ball = baseball_ref.child("pf_baseball_ball");
        baseball_pos = baseball_ref.position() + baseball_ref.forward() * mound_distance;
    }
    if (baseball_ball) f_baseball_check();
}

void cs_behavior::f_baseball_check() {
    if (baseball_cooldown || !baseball_is_on()) return;
    const auto clothes = sibling<cs_clothes>();
    const float from_mound = distance(self().position(), baseball_pos);
    switch (baseball_search) {
        case pitching::waiting:
            if (from_mound >= 1 || round_to_int(self().euler().y) != round_to_int(baseball_yaw)) return;
            if (clothes->obj_hold.name() != "obj_baseball_ball") return;
            halt();
            start(pitch());
            return;
        case pitching::fetching:
            if (distance(self().position(), baseball_ball.position()) > 2) return chase(baseball_ball.position());
            if (!baseball_ball.active()) return;
            baseball_ball.set_active(false);
            clothes->f_change_hold(baseball);
            chase(baseball_pos);
            baseball_search = pitching::returning;
            return;
        case pitching::returning:
            if (from_mound >= 0.5f) return;
            baseball_search = pitching::waiting;
            return halt();
    }
}

// The cooldown ends however the pitch does, or one that was abandoned would be her last.
routine cs_behavior::pitch() {
    baseball_cooldown = true;
    co_await body()->f_baseball_use(baseball_ball);
    baseball_cooldown = false;
}

routine cs_chara::f_baseball_use(object ball) {
    constexpr float wind_up = 2;   // s
    constexpr float impulse = 27;  // N s
    if (action_cooldown.running() || !baseball_is_on()) co_return;
    co_await seconds(wind_up);
    if (!baseball_is_on()) co_return;
    animator_comp->play("metarig|RHandNone", anim_layer::right_hand);
    animator_comp->play("metarig|WBaseball");
    co_await seconds(swing_time);
    if (!baseball_is_on()) co_return;

    sibling<cs_clothes>()->obj_hold.destroy();
    audio_src->play_one_shot("sfx/sfx_tennis");
    ball.set_active(true);
    launch(ball, self(), pitched_up(self(), 23) * impulse);
    action_cooldown.start(1);
}

}  // namespace talvik
