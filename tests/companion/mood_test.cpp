/*
 * Checks how the companion's mood, words and score answer to her needs, to the player's
 * whereabouts and to what hits her or is in her hand. The tests write the causes straight into the
 * shared record `her` and into static state, run some steps or seconds, and read the effects back.
 */
#include "appearance/cs_customize.h"
#include "companion/companion_test.h"

namespace talvik {
namespace {

using mood_test = companion_test;

TEST_F(mood_test, the_first_feeling_that_holds_is_her_mood_and_shows_on_her_face) {
    struct feeling {
        float food, drink, dayscore;
        std::string mood;
    };
    // Rows where two feelings hold fix their order: food 20 with a dayscore of -5 is hungry, not
    // angry, and food 120 with drink 20 is hungry, not overeat.
    for (const feeling& each : {feeling{20, 55, -5, "hungry"},
                                {55, 55, -5, "angry"},
                                {120, 20, 0, "hungry"},
                                {120, 55, 0, "overeat"},
                                {55, 55, 16, "std"}}) {  // too new a friend for a kiss
        std::tie(her.food, her.drink, her.dayscore) = std::tie(each.food, each.drink, each.dayscore);
        run_steps(6);
        EXPECT_EQ(name_of(cs_chara::mood), each.mood);
        body->idle_counter = 1;
        run_steps(1);
        EXPECT_EQ(her_body.get<cs_customize>()->emotion_state, each.mood);
    }
}

TEST_F(mood_test, the_window_runs_out_silently_on_a_date_but_walking_away_is_always_heard) {
    cs_main::gui_state = "date";
    // Three are left and four steps follow, so the window closes by itself.
    cs_main::kiss_counter = 3;
    run_steps(4);
    EXPECT_EQ(said(), "");
    EXPECT_EQ(her.score, -1);

    cs_chara::behavior = companion_behavior::wait;
    cs_main::kiss_counter = 5000;
    // Some 59 m from where she started, yet still on the floor. With 5000 left on the counter, it
    // is the distance that ends the window.
    cs_main::obj_player.set_position({-38, 0, -38});
    run_steps(1);
    EXPECT_EQ(said(), "baka");
    EXPECT_EQ(cs_main::kiss_counter, 0);
    EXPECT_EQ(cs_chara::behavior, companion_behavior::follow);
}

TEST_F(mood_test, a_shot_of_water_offends_her_once) {
    const object shot =
        make(R"({"name": "obj_wball", "position": [5, 2.2, 3], "rigid_body": {}, "sphere_collider": {"radius": 0.1}})");
    run_seconds(1);
    EXPECT_FALSE(shot);
    EXPECT_EQ(her.score, -1);
}

TEST_F(mood_test, she_bites_only_the_food_that_is_really_in_her_hand) {
    item_value& slot = her.equip[outfit::held];
    slot = "31001/100/2";
    // Changes what she holds but not the slot, so for twelve seconds no bite may be taken from the
    // food recorded there.
    clothes->f_change_hold("90009");
    run_seconds(12);
    EXPECT_EQ(slot, "31001/100/2");

    clothes->f_restore_hold();
    run_seconds(2);
    // One bite lowers the last number from 2 to 1; the next empties both slot and hand.
    EXPECT_EQ(slot, "31001/100/1");
    EXPECT_TRUE(run_until([&] { return slot.empty(); }, 10));
    EXPECT_FALSE(clothes->obj_hold);
}

TEST_F(mood_test, her_head_turns_at_most_twenty_degrees_and_her_body_does_the_rest) {
    cs_chara::behavior = companion_behavior::none;
    body->idle_counter = 10000;
    const auto stand_player_at = [&](float bearing) {
        cs_main::obj_player.set_position(her_body.position() + angle_axis(bearing, world_up) * vec3{0, 0, 1.2f});
        run_seconds(3);
    };
    stand_player_at(40);
    EXPECT_NEAR(body->look.head_rot_current.y, 20, 0.1f);
    stand_player_at(-120);
    EXPECT_NEAR(body->look.head_rot_current.y, 0, 0.1f);

    cs_chara::behavior = companion_behavior::follow;
    run_seconds(3);
    // `delta_angle` compares round the circle, so 240 degrees would count as -120.
    EXPECT_NEAR(delta_angle(her_body.euler().y, -120), 0, 50);
}

}  // namespace
}  // namespace talvik
