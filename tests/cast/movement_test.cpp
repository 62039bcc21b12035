// The baked clips on the baked body: what the game's rules and furniture rely on.
#include "appearance/animation_layers.h"
#include "platform/animation/animator.h"
#include "platform/scene/spawn.h"
#include "support/scene_test.h"

namespace talvik {
namespace {

class movement_test : public scene_test {
protected:
    // By now `body` and `posed` exist, since members are initialised in the order they are
    // declared; swapping them would add the animator to an object not yet spawned.
    movement_test() { posed->set_controller("controllers/body"); }

    vec3 at(std::string_view bone) const { return body.find_deep(bone).position(); }
    // The mouth is taken as a fixed point in the head's own space, so it follows the head's tilt
    // as well as its place.
    vec3 lips() const { return body.find_deep("head").to_world({0, -0.002f, 0.119f}); }

    // `time` is a fraction of the clip, not seconds. Evaluating at once puts the bones in place
    // without running a frame, so positions can be read straight after.
    void show(const std::string& state, float time = 0, int layer = anim_layer::body) const {
        posed->play("metarig|" + state, layer, time);
        posed->evaluate();
    }

    object body = spawn("cast/body");
    ref<animator> posed = body.add<animator>();
};

TEST_F(movement_test, a_foot_on_the_ground_does_not_slide) {
    struct gait {
        std::string state;
        float speed, first, last;  // m/s; the phases between which the ball of the right foot is down
    };
    for (const gait& each : {gait{"Walk", 1.9f, 0.22f, 0.62f}, {"Run", 6.1f, 0.12f, 0.3f}}) {
        const float stride = each.speed * posed->state_length("metarig|" + each.state);
        // The clip plays on the spot, so the ground that the body would have covered by this phase
        // is added. At 1.9 m/s a clip of one second covers 0.95 m by phase 0.5, and a planted foot
        // must have gone back as far.
        const auto ball_at = [&](float phase) {
            show(each.state, phase);
            return at("toe.R") + world_forward * stride * phase;
        };
        const vec3 planted = ball_at(each.first);
        EXPECT_NEAR(planted.y, 0.02f, 0.01f) << each.state;
        for (float phase = each.first; phase < each.last; phase += 0.01f) {
            EXPECT_THAT(ball_at(phase), is_near(planted, 0.015f)) << each.state << " at " << phase;
        }
    }
}

TEST_F(movement_test, sitting_ends_at_rest_on_the_seat_and_rising_ends_standing) {
    struct seat {
        std::string down, up;
        float height;  // m
    };
    // The bone lies inside the thigh, above the surface sat on: for a seat of 0.5 m it is expected
    // at 0.585 m, give or take 0.035.
    constexpr float thigh_above_seat = 0.085f;  // m
    for (const seat& each : {seat{"SitBench", "SitBenchUp", 0.5f},
                             {"SitCafe", "SitCafeUp", 0.5f},
                             {"SitTrain", "SitTrainUp", 0.476f},
                             {"SitSaw", "SitSawUp", 0.5f},
                             {"SitDolphin", "SitDolphinUp", 0.5f},
                             {"SitDeck", "SitDeckUp", 0.333f},
                             {"Swimring", "SwimringUp", 0.357f},
                             {"Sleep", "SleepUp", 0.455f},
                             {"SitGround", "SitGroundUp", 0.14f}}) {
        show(each.down);
        // Long enough for the clip to finish and pass on to a resting state, which is known by its
        // tag.
        run_seconds(3);
        EXPECT_TRUE(posed->has_tag("tag_idle")) << each.down;
        EXPECT_NEAR(at("thigh.R").y, each.height + thigh_above_seat, 0.035f) << each.down;
        show(each.up);
        run_seconds(3.5f);
        EXPECT_EQ(posed->state(), "metarig|AAAIdle") << each.up;
    }
}

TEST_F(movement_test, every_gesture_ends_in_the_empty_state) {
    // The list comes from the controller itself, so a gesture added there is tested too and has to
    // be over within two seconds.
    for (const std::string& gesture : posed->state_names(anim_layer::gestures)) {
        posed->play(gesture, anim_layer::gestures);
        run_seconds(2);
        EXPECT_EQ(posed->state(anim_layer::gestures), "metarig|RArmNone") << gesture;
    }
}

TEST_F(movement_test, food_is_at_the_mouth_when_the_bite_sounds) {
    struct food {
        std::string hold, bite;
        vec3 edge;  // m from the wrist, while it is held
    };
    for (const food& each : {food{"HoldOrange", "EatOrange", {-0.05f, 0.085f, 0.02f}},
                             {"HoldTaiyaki", "EatTaiyaki", {-0.045f, 0.08f, 0.05f}},
                             {"HoldCup", "DrinkCup", {-0.05f, 0.11f, 0.04f}}}) {
        const object hand = body.find_deep("hand.R");
        show(each.hold, 0, anim_layer::holds);
        // The edge is given along the world's axes in the holding pose. Kept in the hand's space,
        // it turns with the wrist and shows where the same bit of food is in the biting pose.
        const vec3 in_hand = hand.to_local(hand.position() + each.edge);
        // The moment is 0.8 s into the clip, turned into the fraction that `show` takes: 0.4 for a
        // clip of two seconds.
        show(each.bite, 0.8f / posed->state_length("metarig|" + each.bite, anim_layer::holds), anim_layer::holds);
        EXPECT_THAT(hand.to_world(in_hand), is_near(lips(), 0.025f)) << each.bite;
    }
}

TEST_F(movement_test, seated_kisses_meet_half_way) {
    for (const auto& [state, middle] : {std::pair{"SitKiss", vec3{0, 0, 0.3775f}},
                                        {"BenchKiss", vec3{-0.21f, 0, -0.31f}},
                                        {"BenchKissC", vec3{0.21f, 0, -0.31f}}}) {
        // A fraction of 1 is the end of the clip. Height is left out of the comparison below.
        show(state, 1);
        EXPECT_THAT(flattened(lips()), is_near(middle, 0.03f)) << state;
    }
}

}  // namespace
}  // namespace talvik
