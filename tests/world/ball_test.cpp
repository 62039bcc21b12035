/*
 * Rolls a small ball through the physics steps to check that cs_ball ends a slow roll in a full
 * stop and brings a lost ball home.
 */
#include "support/physics_yard.h"
#include "support/scene_test.h"
#include "world/cs_ball.h"

namespace talvik {
namespace {

class ball : public scene_test {
protected:
    ref<rigid_body> roll_from(vec3 home) {
        const ref<rigid_body> body = add_ball(home, 0.05f);
        body->self().add<cs_ball>();
        // This step lets cs_ball run at home before a test moves the ball away.
        run_steps(1);
        return body;
    }
};

TEST_F(ball, stops_dead_when_nearly_at_rest) {
    add_floor();
    const ref<rigid_body> body = roll_from({0, 0.05f, 0});
    run_steps(20);
    for (const float speed : {0.049f, 0.2f}) {
        SCOPED_TRACE(speed);
        body->set_velocity({speed, 0, 0});
        // The spin matches the speed at radius 0.05 (0.2 gives 4 rad/s), so the ball rolls without
        // slipping.
        body->set_angular_velocity({0, 0, -speed / 0.05f});
        run_steps(1);
        EXPECT_EQ(length(body->velocity()) == 0, speed < cs_ball::resting_speed);
    }
}

// Over a fence or through the floor, it comes back to where it began rather than being lost to the game.
TEST_F(ball, comes_back_when_it_leaves_the_ground_it_is_played_on) {
    add_box("floor", {0, -0.5f, 0}, {10, 1, 10});
    for (const vec3 flight : {vec3{0, 0, 0}, vec3{60, 2, 0}}) {
        const ref<rigid_body> body = roll_from({2, 0.05f, 3});
        // The floor ends at x 5, so even the slower flight, at 3 m/s, crosses the edge within
        // about 0.03 s.
        body->self().set_position({4.9f, 0.5f, 0});
        body->set_velocity(flight + vec3{3, 0, 0});
        bool returned = false;
        for (int step = 0; step < 250 && !returned; ++step) {
            run_steps(1);
            returned = distance(body->self().position(), {2, 0.05f, 3}) < 0.01f;
        }
        EXPECT_TRUE(returned);
        // It must stay home, not just pass through.
        run_steps(25);
        EXPECT_THAT(body->self().position(), is_near({2, 0.05f, 3}, 0.01f));
        body->self().destroy();
    }
}

}  // namespace
}  // namespace talvik
