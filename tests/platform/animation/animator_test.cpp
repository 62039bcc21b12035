#include "platform/animation/animator.h"

#include <functional>

#include "platform/animation/animation_test.h"

namespace talvik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::map<std::string, std::string> files{
    {"idle", R"({"times": [0, 2], "loop": true,
        "tracks": {"leg": {"position": [[0, 0, 0]], "rotation": [[10, 0, 0]]}, "hand": {"position": [[0, 0, 0]]}}})"},
    {"walk", R"({"times": [0, 0.5, 1], "loop": true, "curve": "linear",
        "tracks": {"leg": {"position": [[0, 0, 0], [1, 0, 0], [0, 0, 0]]}, "hand": {"position": [[0, 1, 0]]}}})"},
    {"wave", R"({"times": [0, 0.5], "tracks": {"leg": {"position": [[9, 9, 9]]}, "hand": {"position": [[0, 5, 0]]}}})"},
    {"strip", R"({"times": [0, 0.5, 1], "curve": "linear",
        "tracks": {"hand": {"position": [[0, 2, 0], [0, 3, 0], [0, 4, 0]], "weight": [0, 1, 1]}}})"},
    {"body", R"({"floats": {"aim": 0, "pace": 1, "zest": 1}, "layers": [
        {"states": {
            "Idle": {"clip": "idle", "tag": "tag_idle", "transitions": [{"trigger": "go", "to": "Walk", "fade": 0.2}]},
            "Walk": {"clip": "walk", "tag": "tag_walk", "speed_parameter": "pace",
                     "transitions": [{"trigger": "hurry", "to": "Run", "fade": 0, "keep_phase": true}]},
            "Run": {"clip": "idle"}}},
        {"mask": ["arm"], "states": {
            "None": {"transitions": [{"trigger": "wave", "to": "Wave", "fade": 0.05}]},
            "Wave": {"clip": "wave", "transitions": [{"to": "None", "fade": 0.1}]},
            "Strip": {"clip": "strip", "speed": 0}}}]})"},
    {"waving", R"({"base": "body", "clips": {"idle": "wave"}})"},
    {"lost", R"({"layers": [{"states": {"Idle": {"transitions": [{"to": "Nowhere"}]}}}]})"},
};

class animator_test : public animation_test {
protected:
    animator_test() : animation_test(files) { posed->set_controller("body"); }

    object body = object::create("body");
    object leg = object::create("leg", body);
    object hand = object::create("hand", object::create("arm", body));
    ref<animator> posed = body.add<animator>();
    // A second body of the same bones, to be posed some other way and compared with the first.
    object twin = object::create("twin");
    object twin_leg = object::create("leg", twin);
    object twin_hand = object::create("hand", object::create("arm", twin));
};

TEST_F(animator_test, a_layer_covers_only_its_mask_and_a_gesture_ends_in_the_empty_state) {
    posed->play("Walk");
    posed->play("Wave", 1);
    run_seconds(0.25f);
    EXPECT_THAT(leg.local_position(), is_near({0.5f, 0, 0}));
    EXPECT_THAT(hand.local_position(), is_near({0, 5, 0}));

    run_seconds(0.35f);
    EXPECT_EQ(posed->state(1), "None");
    EXPECT_THAT(hand.local_position(), is_near({0, 1, 0}));
}

TEST_F(animator_test, playing_the_current_state_restarts_it_only_with_a_time) {
    posed->play("Walk");
    run_seconds(2.5f);
    posed->play("Walk");
    posed->cross_fade("Walk", 0.3f);
    EXPECT_NEAR(posed->normalized_time(), 2.5f, 1e-3f);
    EXPECT_FALSE(posed->in_transition());

    posed->play("Walk", 0, 0.25f);
    EXPECT_FLOAT_EQ(posed->normalized_time(), 0.25f);
}

TEST_F(animator_test, cross_fades_come_in_fractions_and_in_seconds) {
    posed->cross_fade("Walk", 0.5f);  // of the two seconds of "Idle"
    run_seconds(0.5f);
    EXPECT_TRUE(posed->has_tag("tag_idle"));
    EXPECT_NEAR(hand.local_position().y, 0.5f, 1e-3f);
    run_seconds(0.55f);
    EXPECT_TRUE(posed->has_tag("tag_walk"));

    posed->cross_fade_seconds("Idle", 0.2f);
    run_seconds(0.1f);
    EXPECT_NEAR(hand.local_position().y, 0.5f, 1e-3f);
}

TEST_F(animator_test, interrupting_a_fade_does_not_jump) {
    posed->cross_fade_seconds("Walk", 1);
    run_seconds(0.5f);
    posed->cross_fade_seconds("Run", 1);
    run_frame();
    EXPECT_NEAR(hand.local_position().y, 0.5f, 0.05f);
    run_seconds(1.1f);
    EXPECT_EQ(posed->state(), "Run");
    EXPECT_FALSE(posed->in_transition());
}

TEST_F(animator_test, a_trigger_stays_set_until_it_is_used_once) {
    posed->set_trigger("hurry");
    run_seconds(1);
    posed->play("Walk", 0, 0.4f);
    run_frame();
    EXPECT_EQ(posed->state(), "Run");
    EXPECT_NEAR(posed->phase(), 0.4f, 0.02f);

    posed->play("Walk");
    run_seconds(1);
    EXPECT_EQ(posed->state(), "Walk");
}

TEST_F(animator_test, a_parameter_drives_speed_also_backwards) {
    posed->play("Walk");
    posed->set_float("pace", -0.25f);
    run_seconds(1);
    EXPECT_NEAR(posed->phase(), 0.75f, 1e-3f);
    EXPECT_NEAR(leg.local_position().x, 0.5f, 1e-3f);
}

TEST_F(animator_test, each_parameter_and_trigger_is_its_own) {
    posed->play("Walk");
    posed->set_float("aim", 9);  // named before and after the speed's own
    posed->set_float("zest", 4);
    posed->set_float("pace", 0.5f);
    run_seconds(1);
    EXPECT_NEAR(posed->phase(), 0.5f, 1e-3f);
    EXPECT_EQ(posed->get_float("aim"), 9);
    EXPECT_EQ(posed->get_float("zest"), 4);

    posed->play("Idle");
    posed->set_trigger("hurry");
    posed->set_trigger("go");
    posed->reset_trigger("hurry");
    run_seconds(1);
    EXPECT_EQ(posed->state(), "Walk");
}

TEST_F(animator_test, a_strip_is_frozen_does_not_wrap_and_poses_at_once_while_disabled) {
    posed->play("Strip", 1, 0.5f);
    run_seconds(1);
    EXPECT_THAT(hand.local_position(), is_near({0, 3, 0}));

    posed->enabled = false;
    for (const auto& [time, height] : {std::pair{1.0f, 4.0f}, {0.0f, 0.0f}}) {  // the first pose has no weight
        posed->play("Strip", 1, time);
        posed->evaluate();
        EXPECT_THAT(hand.local_position(), is_near({0, height, 0}));
    }
}

struct bend : component {
    void on_after_animation() override { self().turn({5, 0, 0}); }
};

TEST_F(animator_test, corrections_after_animation_do_not_accumulate) {
    leg.add<bend>();
    run_frames(1000);
    EXPECT_NEAR(leg.local_euler().x, 15, 1e-3f);

    posed->play("Walk");  // which has no rotation for the leg
    run_frames(1000);
    EXPECT_NEAR(leg.local_euler().x, 5, 1e-3f);
}

// Walk's leg goes out 1 m and back in each second, so a frame moves it 1/30 m.
TEST_F(animator_test, posed_less_often_its_time_still_runs_in_every_frame_and_asked_it_poses_at_once) {
    posed->play("Walk");
    posed->pose_interval = 2;
    run_frames(4);
    EXPECT_TRUE(posed->posed());
    EXPECT_THAT(leg.local_position(), is_near({4 / 30.0f, 0, 0}));
    run_frame();
    EXPECT_FALSE(posed->posed());
    EXPECT_THAT(leg.local_position(), is_near({4 / 30.0f, 0, 0}));
    EXPECT_NEAR(posed->normalized_time(), 5 / 60.0f, 1e-4f);
    posed->evaluate();
    EXPECT_THAT(leg.local_position(), is_near({5 / 30.0f, 0, 0}));
}

// A body posed in turns takes the steps of the frames between its poses only when asked, or with its pose, and must
// come out of them bit for bit as one that steps in every frame, whatever the orders given meanwhile: a trigger that
// a layer takes in a step put off, a pace that the walk reads, a speed of another length, a fade begun halfway.
TEST_F(animator_test, steps_put_off_between_poses_come_out_as_if_taken_in_every_frame) {
    const ref<animator> turns = twin.add<animator>();
    turns->set_controller("body");
    turns->pose_interval = 4;
    const std::map<int, std::function<void(animator&)>> orders{
        {3, [](animator& each) { each.set_trigger("go"); }},
        {9, [](animator& each) { each.set_float("pace", 1.7f); }},
        {14, [](animator& each) { each.play("Wave", 1); }},
        {17, [](animator& each) { each.set_float("pace", 1.7f); }},
        {21, [](animator& each) { each.set_float("zest", 3); }},  // drives no state
        {24, [](animator& each) { each.set_trigger("wave"); }},   // which the second layer takes
        {26, [](animator& each) { each.set_trigger("hurry"); }},
        {31, [](animator& each) { each.speed = 0.6f; }},
        {35, [](animator& each) { each.cross_fade("Strip", 0.5f, 1, 0.25f); }},
        {43, [](animator& each) { each.set_float("pace", -0.4f); }},
        {47, [](animator& each) { each.set_trigger("go"); }},  // left set: no state of Run takes it
        {52, [](animator& each) { each.play("Walk"); }},
    };
    int posed_in_turn = 0;
    for (int frame = 0; frame < 64; ++frame) {
        if (const auto order = orders.find(frame); order != orders.end()) {
            order->second(*posed);
            order->second(*turns);
        }
        run_frame();
        // As a walker's gait asks after its first layer in a step, which comes in most frames.
        if (frame % 3 == 1) ASSERT_EQ(turns->in_transition(), posed->in_transition()) << "frame " << frame;
        if (!turns->posed()) continue;
        ++posed_in_turn;
        for (const int layer : {0, 1}) {
            ASSERT_EQ(turns->state(layer), posed->state(layer)) << "frame " << frame << ", layer " << layer;
            ASSERT_EQ(turns->normalized_time(layer), posed->normalized_time(layer))
                << "frame " << frame << ", layer " << layer;
            ASSERT_EQ(turns->in_transition(layer), posed->in_transition(layer)) << "frame " << frame;
        }
        for (const auto& [one, other] : {std::pair{leg, twin_leg}, {hand, twin_hand}}) {
            ASSERT_EQ(other.local_position(), one.local_position()) << "frame " << frame << ", " << one.name();
            ASSERT_EQ(other.local_rotation(), one.local_rotation()) << "frame " << frame << ", " << one.name();
        }
    }
    EXPECT_EQ(posed_in_turn, 16);
    EXPECT_EQ(turns->state(), "Walk");
}

// A layer settled in a state that shows nothing and waits for a trigger is not stepped with each pose, and must come
// out bit for bit as one that is asked after in every frame: its time, the trigger that leads out of it, the gesture
// that ends in it again, a strip that does not wait and a wait longer than a pose puts it off.
TEST_F(animator_test, a_layer_that_waits_for_a_trigger_comes_out_as_if_stepped_in_every_frame) {
    const ref<animator> asked = twin.add<animator>();
    asked->set_controller("body");
    const std::map<int, std::function<void(animator&)>> orders{
        {90, [](animator& each) { each.set_trigger("wave"); }},
        {130, [](animator& each) { each.set_float("zest", 2); }},
        {150, [](animator& each) { each.play("Strip", 1, 0.5f); }},
        {160, [](animator& each) { each.cross_fade_seconds("None", 0.1f, 1); }},
        {170, [](animator& each) { each.set_trigger("go"); }},
    };
    double waited = 0;  // s, as the layer's time adds up frame by frame
    for (int frame = 0; frame < 260; ++frame) {
        if (const auto order = orders.find(frame); order != orders.end()) {
            order->second(*posed);
            order->second(*asked);
        }
        run_frame();
        waited += frame_time;
        asked->in_transition(1);  // takes the twin's step in its own frame
        ASSERT_EQ(hand.local_position(), twin_hand.local_position()) << "frame " << frame;
        ASSERT_EQ(leg.local_position(), twin_leg.local_position()) << "frame " << frame;
        if (frame % 7 != 3) continue;
        ASSERT_EQ(posed->state(1), asked->state(1)) << "frame " << frame;
        ASSERT_EQ(posed->normalized_time(1), asked->normalized_time(1)) << "frame " << frame;
        if (frame < 90) ASSERT_EQ(posed->normalized_time(1), static_cast<float>(waited)) << "frame " << frame;
    }
    EXPECT_EQ(posed->state(1), "None");
    EXPECT_EQ(posed->state(), "Walk");
}

// A crowd that goes far off in the same frame is posed in turns: each frame poses an even share of it, and each body
// is posed once in each interval, also once a few have gone and others come in their place.
TEST_F(animator_test, bodies_posed_less_often_take_turns_so_that_each_frame_poses_an_even_share) {
    for (const int interval : {2, 3, 4}) {
        std::vector<object> crowd;
        const auto join = [&](int count) {
            for (int i = 0; i < count; ++i) {
                crowd.push_back(object::create("walker"));
                object::create("leg", crowd.back());
                object::create("hand", object::create("arm", crowd.back()));
                crowd.back().add<animator>()->set_controller("body");
            }
            run_frame();
            for (const object walker : crowd) walker.get<animator>()->pose_interval = interval;
        };
        const auto posed_in_turns = [&](std::string_view when) {
            std::vector<int> poses(crowd.size());
            for (int frame = 0; frame < 2 * interval; ++frame) {
                run_frame();
                int posed_now = 0;
                for (size_t i = 0; i < crowd.size(); ++i) {
                    if (!crowd[i].get<animator>()->posed()) continue;
                    ++posed_now;
                    ++poses[i];
                }
                EXPECT_EQ(posed_now, 12 / interval)
                    << "every " << interval << " frames, " << when << ", frame " << frame;
            }
            EXPECT_THAT(poses, testing::Each(2)) << "every " << interval << " frames, " << when;
        };
        join(12);
        posed_in_turns("all together");
        for (size_t i = 4; i-- > 0;) {
            crowd[3 * i].destroy();
            crowd.erase(crowd.begin() + static_cast<std::ptrdiff_t>(3 * i));
        }
        join(4);
        posed_in_turns("with four come in the place of four");
        for (const object walker : crowd) walker.destroy();
    }
}

// Fine parts keep the pose that they last had while they are not posed, and everything else moves on.
TEST_F(animator_test, fine_parts_are_left_as_they_were_until_posed_again) {
    posed->set_fine_parts({"arm"});
    posed->play("Idle");
    run_frame();
    EXPECT_THAT(hand.local_position(), is_near({0, 0, 0}));
    posed->fine_parts_posed = false;
    posed->play("Walk");
    run_seconds(0.25f);
    EXPECT_THAT(leg.local_position(), is_near({0.5f, 0, 0}));
    EXPECT_THAT(hand.local_position(), is_near({0, 0, 0})) << "left as it was";
    posed->fine_parts_posed = true;
    run_frame();
    EXPECT_THAT(hand.local_position(), is_near({0, 1, 0}));
}

TEST_F(animator_test, another_controller_exchanges_clips_and_keeps_the_rest_pose) {
    run_frame();
    posed->set_controller("waving");
    run_frame();
    EXPECT_THAT(leg.local_position(), is_near({9, 9, 9}));

    posed->set_controller("body");
    posed->play("Walk");
    run_frame();
    EXPECT_NEAR(leg.local_euler().x, 0, 1e-3f);
}

TEST_F(animator_test, bad_input_warns_and_changes_nothing) {
    posed->play("Walk");
    posed->play("Fly");
    posed->set_float("pace", NAN);
    run_seconds(0.25f);
    EXPECT_THAT(leg.local_position(), is_near({0.5f, 0, 0}));

    posed->set_controller("lost");
    posed->play("Idle");
    run_frame();
    EXPECT_THAT(take_warnings(), ElementsAre(HasSubstr("Fly"), HasSubstr("pace"), HasSubstr("lost.json")));
}

}  // namespace
}  // namespace talvik
