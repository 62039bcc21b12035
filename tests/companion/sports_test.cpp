/*
 * Checks the companion's tennis and baseball by placing the ball and setting its velocity
 * directly, with no player taking part. `serve` and `begin_baseball` each build a field, stand her
 * on it and switch her behaviour. The tests then read the ball's flight, her position or her
 * agent's destination to see what she decided.
 */
#include "companion/companion_test.h"
#include "platform/physics/rigid_body.h"

namespace talvik {
namespace {

class sports_test : public companion_test {
protected:
    // The net is at z = -10 and she stands on its +Z side. The ball first waits two seconds at z =
    // -15, across the net, so that she has settled into the game before it is sent from `from`.
    object serve(vec3 from, vec3 velocity) {
        const object ball = make(R"({"name": "obj_tennis_net", "position": [-10, 0, -10], "children": [
            {"name": "pf_tennis_ball", "rigid_body": {}, "sphere_collider": {"radius": 0.05, "bounce": 0.8}}]})")
                                .child("pf_tennis_ball");
        stand_her_at({-10, 0, 0});
        her_body.get<nav_agent>()->angular_speed = 0;
        cs_chara::behavior = companion_behavior::tennis;
        ball.set_position({-10, 0.05f, -15});
        run_seconds(2);
        ball.set_position(from);
        ball.get<rigid_body>()->set_velocity(velocity);
        return ball;
    }

    // She pitches from (10, 0, 10), towards the north-east.
    object begin_baseball() {
        // The field lies 17.678 m from her on both x and z, which is 25 m along the diagonal. The
        // ball starts inactive, and its becoming active is how the tests know that she has
        // pitched.
        const object field =
            make(R"({"name": "baseball", "position": [27.678, 0, 27.678], "rotation": [0, 225, 0], "children": [
            {"name": "pf_baseball_ball", "active": false, "rigid_body": {"drag": 0.6, "angular_drag": 5},
             "sphere_collider": {"radius": 0.05}}]})");
        stand_her_at({10, 0, 10});
        clothes->f_change_hold("90705");
        cs_chara::behavior = companion_behavior::baseball;
        cs_main::vr = event_game::baseball;
        return field.child("pf_baseball_ball");
    }
};

TEST_F(sports_test, she_runs_for_a_ball_on_her_side_and_hits_it_back_over_the_net) {
    const object ball = serve({-7, 2.5f, -9}, {0, 1, 6});
    const auto flight = ball.get<rigid_body>();
    ASSERT_TRUE(run_until([&] { return flight->velocity().z < -10; }, 4));
    // She started at x = -10, so she has run more than a metre towards the ball.
    EXPECT_GT(her_body.position().x, -9);
    EXPECT_GT(flight->velocity().y, 5);
    EXPECT_LE(flight->velocity().x, 0.5f);  // towards the middle
}

// The court's fence stands 15 m behind the net, at (-10, 0, -10), and 8.5 m to each side: she runs for a ball no
// further than she can go inside it, and to where it is headed when that is on the court.
TEST_F(sports_test, she_runs_for_a_ball_only_as_far_as_the_fence) {
    struct chase {
        const char* ball;
        vec3 at, velocity, near;
    };
    // The fence is at z = 5 and, on the ball's side, x = -1.5; the limits 4.4 and -2.1 keep her
    // 0.6 m inside it. The lead shows in z alone: on the court, -4 + 0.8 * 2.5 = -2, while x stays
    // at -8 despite a speed of 1.
    const chase chases[] = {
        {"rolling deep", {-10, 0.05f, 2}, {0, 0, 8}, {-10, 0, 4.4f}},
        {"far behind her", {-9, 0.05f, 6}, {0, 0, 1}, {-9, 0, 4.4f}},
        {"wide of the court", {-1, 1, -5}, {0, 0, 1}, {-2.1f, 0, -4.2f}},
        {"on the court", {-8, 1, -4}, {1, 0, 2.5f}, {-8, 0, -2}},
    };
    const object ball = serve({-10, 0.05f, -15}, {});
    for (const chase& each : chases) {
        SCOPED_TRACE(each.ball);
        ball.set_position(each.at);
        ball.get<rigid_body>()->set_velocity(each.velocity);
        // Called directly, so the destination can be read for each ball without running a frame.
        will->f_tennis_check();
        const std::optional<vec3> going = her_body.get<nav_agent>()->destination();
        ASSERT_TRUE(going);
        EXPECT_THAT(flattened(*going), is_near(each.near, 0.01f));
    }
}

TEST_F(sports_test, she_leaves_a_ball_on_the_players_side_alone) {
    serve({-7, 1, -12}, {});
    run_seconds(2);
    EXPECT_THAT(her_body.position(), is_near({-10, 0, 0}, 0.05f));
}

TEST_F(sports_test, she_pitches_fetches_the_ball_and_pitches_again) {
    const object ball = begin_baseball();
    ASSERT_TRUE(run_until([&] { return ball.active(); }, 6));
    const vec3 pitch = ball.get<rigid_body>()->velocity();
    // Equal parts along x and z mean north-east, straight at the field.
    EXPECT_NEAR(pitch.x, pitch.z, 0.5f);
    EXPECT_GT(pitch.x, 15);

    ball.set_position({0, 1, 20});
    ball.get<rigid_body>()->set_velocity({});
    // Sends her after the ball, now lying still some 14 m away, without waiting for the pitch to
    // play out.
    will->baseball_search = cs_behavior::pitching::fetching;
    ASSERT_TRUE(run_until([&] { return !ball.active(); }, 6));
    EXPECT_EQ(clothes->obj_hold.name(), "obj_baseball_ball");
    EXPECT_TRUE(run_until([&] { return ball.active(); }, 12));
}

TEST_F(sports_test, an_abandoned_pitch_does_not_block_the_next_game) {
    const object ball = begin_baseball();
    // She has begun the pitch but the ball is not out yet; the game is stopped in between.
    ASSERT_TRUE(run_until([&] { return will->baseball_cooldown; }, 4));
    cs_main::vr = event_game::none;
    run_seconds(3);
    EXPECT_FALSE(ball.active());

    cs_main::vr = event_game::baseball;
    EXPECT_TRUE(run_until([&] { return ball.active(); }, 4));
}

}  // namespace
}  // namespace talvik
