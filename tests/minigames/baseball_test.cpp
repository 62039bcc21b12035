#include "minigames/baseball/cs_baseball.h"
#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "state/activity.h"
#include "support/hud_test.h"
#include "support/physics_yard.h"
#include "world/cs_action.h"
#include "world/cs_ball.h"

namespace talvik {
namespace {

// A diamond with home plate at the origin, facing +Z, the machine 25 m out facing it, and a bat rack's point.
class baseball : public hud_test {
protected:
    baseball() {
        add_floor(200);
        ball.add<sphere_collider>()->set_radius(0.06f);
        ball.add<rigid_body>()->set_kinematic(true);  // as the level keeps it between games
        ball.add<cs_ball>();
        machine.set_position({0, 0, 25});
        machine.set_euler({0, 180, 0});
        machine.add<audio_source>();
        for (const object part : {ball, machine, fence}) {
            part.set_parent(field);
            part.set_active(false);
        }
        const auto game = field.add<cs_baseball>();
        game->obj_ball = ball;
        game->pitch_machine = machine;
        game->fence_block = fence;
        point.add<box_collider>();
        point.add<cs_action>()->action = "baseball";
        player.skills[skill::sports] = 50;
    }

    void start_game() {
        cs_action::date_spot = point;
        confirmation_of("baseballreq")->act();
    }

    // Her side of it, as her behaviour plays it: the ball leaves her hand, and she takes it back after its outcome.
    void she_pitches() const {
        ball.set_active(true);
        run_steps(1);
    }
    void bat() const {
        ball.get<cs_ball>()->f_struck();
        run_steps(1);
    }
    void she_takes_the_ball_back() const {
        ball.set_active(false);
        run_steps(1);
    }

    ref<cs_baseball> game() const { return field.get<cs_baseball>(); }

    void expect_over() const {
        EXPECT_EQ(cs_main::vr, event_game::none);
        EXPECT_EQ(cs_main::gui_state, "announce");
        EXPECT_EQ(text_of("gui_announce/gui_text"), "Finished!");
        EXPECT_TRUE(point.get<box_collider>()->enabled);
        EXPECT_FALSE(cs_action::date_spot);
        EXPECT_FALSE(machine.active());
        EXPECT_FALSE(fence.active());
        EXPECT_FALSE(ball.active());
    }

    object field = object::create("baseball");
    object ball = object::create("pf_baseball_ball");
    object machine = object::create("obj_pitch_machine");
    object fence = object::create("obj_fence_block");
    object point = object::create("trigger_baseball");
};

// Against the pillow the machine pitches every 6 s; a pitch nobody bats is a strike, and the tenth ends the game.
TEST_F(baseball, the_machine_pitches_ten_strikes_against_the_pillow) {
    player.gfref = girl_slot::pillow;
    const object pillow = object::create("pf_pillow");
    pillow.add<rigid_body>();
    start_game();
    EXPECT_EQ(cs_main::vr, event_game::baseball);
    EXPECT_TRUE(machine.active());
    EXPECT_TRUE(fence.active());
    EXPECT_TRUE(pillow.get<rigid_body>()->kinematic());
    EXPECT_THAT(pillow.position(), is_near({0, 0.4f, 25}));

    run_seconds(2.1f);
    ASSERT_TRUE(ball.active());
    EXPECT_EQ(game()->balls_total, 1);
    const vec3 flight = ball.get<rigid_body>()->velocity();
    EXPECT_LT(flight.z, -15);  // towards home plate
    EXPECT_GT(flight.y, 5);    // and up

    run_seconds(52.9f);
    EXPECT_EQ(game()->balls_total, 9);
    EXPECT_EQ(game()->balls_miss, 8);
    EXPECT_EQ(cs_main::vr, event_game::baseball);
    const float score_before = cs_main::partner().score;
    run_seconds(7.1f);
    expect_over();
    EXPECT_EQ(game()->balls_total, 10);
    EXPECT_EQ(game()->balls_miss, 10);
    EXPECT_EQ(said(), "scorebad");
    EXPECT_EQ(cs_main::partner().score - score_before, -1);
    EXPECT_EQ(player.skills[skill::sports], 49);
    EXPECT_FALSE(pillow.get<rigid_body>()->kinematic());
}

TEST_F(baseball, eight_hits_of_ten_make_a_good_game) {
    struct result {
        int hits;
        std::string_view message;
        int intimacy, sports;
    };
    [[maybe_unused]] const object chara = object::create("obj_chara");  // who pitches
    for (const result& each : {result{10, "scoregood", 3, 3}, result{8, "scoregood", 3, 3},
                               result{7, "scorebad", -1, -1}, result{0, "scorebad", -1, -1}}) {
        SCOPED_TRACE(each.hits);
        start_game();
        ASSERT_EQ(cs_main::vr, event_game::baseball);
        EXPECT_FALSE(machine.active());
        EXPECT_FALSE(ball.get<rigid_body>()->kinematic());  // or her pitch would hang in the air
        const float score_before = her.score;
        const int sports_before = player.skills[skill::sports];
        for (int pitch = 0; pitch < cs_baseball::pitches; ++pitch) {
            she_pitches();
            pitch < each.hits ? bat() : run_steps(cs_baseball::window_steps);
            she_takes_the_ball_back();
        }
        expect_over();
        EXPECT_EQ(game()->balls_hit, each.hits);
        EXPECT_EQ(game()->balls_miss, cs_baseball::pitches - each.hits);
        EXPECT_EQ(said(), each.message);
        EXPECT_EQ(her.score - score_before, each.intimacy);
        EXPECT_EQ(player.skills[skill::sports] - sports_before, each.sports);
        cs_hud::f_close_all();
    }
}

// A pitch is settled once: a second stroke at it, or a pitch thrown over an open one, cannot carry the game past ten.
TEST_F(baseball, settles_every_pitch_once_and_ends_at_ten) {
    [[maybe_unused]] const object chara = object::create("obj_chara");  // who pitches
    start_game();
    she_pitches();
    bat();
    bat();
    EXPECT_EQ(game()->balls_hit, 1);
    she_takes_the_ball_back();
    for (int pitch = 1; pitch < cs_baseball::pitches; ++pitch) {
        she_pitches();
        she_takes_the_ball_back();
        EXPECT_EQ(game()->balls_total, pitch + 1);
        EXPECT_EQ(game()->balls_miss, pitch - 1);
    }
    EXPECT_EQ(cs_main::vr, event_game::baseball);
    game()->f_ball();  // the tenth is still open: this settles it
    expect_over();
    EXPECT_EQ(game()->balls_total, 10);
    EXPECT_EQ(game()->balls_hit, 1);
    EXPECT_EQ(game()->balls_miss, 9);
}

TEST_F(baseball, broken_off_frees_the_point_even_without_a_partner) {
    player.gfref = girl_slot::pillow;
    const object pillow = object::create("pf_pillow");
    pillow.add<rigid_body>();
    start_game();
    ASSERT_EQ(cs_main::vr, event_game::baseball);
    pillow.destroy();
    run_seconds(3);
    cs_hud::f_close_all();
    EXPECT_EQ(cs_main::vr, event_game::none);
    EXPECT_EQ(said(), "scorebreak");
    EXPECT_TRUE(point.get<box_collider>()->enabled);
    EXPECT_FALSE(machine.active());
    EXPECT_FALSE(fence.active());
    // The machine stops with the game.
    const int pitched = game()->balls_total;
    run_seconds(12);
    EXPECT_EQ(game()->balls_total, pitched);
}

}  // namespace
}  // namespace talvik
