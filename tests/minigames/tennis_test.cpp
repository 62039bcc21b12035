/*
 * Plays tennis matches without any strokes: the tests put the ball down in one half, let time run,
 * and check who is credited with it. The fixture builds the court and confirms a match, which then
 * ends by its clock, by a direct call to f_event_end(), or by closing the GUI. Whichever way it
 * ends, the match must release the start point, the companion and the ball, which expect_over()
 * checks. Scores, skills and messages are shared state, so the tests compare them with values read
 * just before the end.
 */
#include "companion/cs_chara.h"
#include "minigames/tennis/cs_tennis.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "state/activity.h"
#include "support/hud_test.h"
#include "support/physics_yard.h"
#include "world/cs_action.h"
#include "world/cs_ball.h"

namespace talvik {
namespace {

// A court with its net at (0, 0, 20), facing +Z, the ball waiting on the player's half, and the companion there to
// play; the player has confirmed a match at the ball cart.
class tennis : public hud_test {
protected:
    tennis() {
        add_floor();
        ball.add<sphere_collider>()->set_radius(0.05f);
        ball.add<rigid_body>()->set_kinematic(true);
        ball.add<cs_ball>();
        net.set_position({0, 0, 20});
        ball.set_parent(net);
        // The ball stays off until a match begins; the match switches it on and sets it on its
        // waiting spot.
        ball.set_active(false);
        net.add<cs_tennis>()->obj_tennis_ball = ball;
        point.add<box_collider>();
        point.add<cs_action>()->action = "tennis";
        // With no topics she does not care for sports, which decides how a result is judged. The
        // fixed names let the tests look for the winner in the message.
        her.topics.clear();
        her.name = "Aino";
        player.pname = "Mika";
        player.skills[skill::sports] = 50;
        // Comes last, because the match needs the net, the ball, the point and the companion in
        // place.
        start_match();
    }

    void start_match() {
        // The end of a match clears date_spot, so it has to be set again before each confirmation.
        cs_action::date_spot = point;
        confirmation_of("tennisreq")->act();
    }

    ref<cs_tennis> match() const { return net.get<cs_tennis>(); }

    // As a stroke leaves it: in play, at `where`.
    void put_in_play(vec3 where) const {
        // The waiting ball is kinematic, so it is released before it is moved. Callers give a
        // height of 0.05, the collider's radius, so that it is laid down rather than dropped.
        ball.get<rigid_body>()->set_kinematic(false);
        ball.set_position(where);
    }

    // Checks that nothing of the match is left behind.
    void expect_over() const {
        // The GUI state is left to the callers, since a match that ran its time still has its
        // announcement open here.
        EXPECT_EQ(cs_main::vr, event_game::none);
        EXPECT_TRUE(point.get<box_collider>()->enabled);
        EXPECT_FALSE(cs_action::date_spot);
        EXPECT_EQ(cs_chara::behavior, companion_behavior::follow);
        EXPECT_FALSE(ball.active());
    }

    object net = object::create("obj_tennis_net");
    object ball = object::create("pf_tennis_ball");
    object point = object::create("trigger_tennis");
    object chara = object::create("obj_chara");
};

TEST_F(tennis, stands_her_in_the_far_half_and_waits_for_the_first_stroke) {
    EXPECT_EQ(cs_main::vr, event_game::tennis);
    EXPECT_EQ(cs_main::gui_state, "nogui");
    EXPECT_EQ(cs_chara::behavior, companion_behavior::tennis);
    // The net is at z = 20, so she stands 10 behind it at 30, and the ball waits 10 in front of it
    // at 10, in the player's half.
    EXPECT_THAT(chara.position(), is_near({0, 0, 30}));
    EXPECT_TRUE(ball.active());
    EXPECT_THAT(ball.position(), is_near({0, 0.075f, 10}));
    EXPECT_FALSE(point.get<box_collider>()->enabled);
    // Longer than a whole match, to show that the clock does not start before the first stroke.
    run_seconds(120);
    EXPECT_EQ(cs_main::vr, event_game::tennis);
    EXPECT_EQ(match()->timer_match, 0);
    EXPECT_EQ(text_of("gui_tennis/gui_img/gui_text"), "0/90");
}

// Each half scores the time that the ball lies in the other's; the match ends after 90 s of live ball.
TEST_F(tennis, scores_where_the_ball_lies_and_ends_after_ninety_seconds) {
    // z = 25 is beyond the net, in her half, so this time goes to the player. The extra 0.05 s
    // ends the wait between two tenths, so the frame on which a tick falls does not matter.
    put_in_play({2, 0.05f, 25});
    run_seconds(30.05f);
    EXPECT_NEAR(match()->timer_player, 30, 0.01f);
    put_in_play({-2, 0.05f, 15});
    run_seconds(20);
    EXPECT_NEAR(match()->timer_chara, 20, 0.01f);
    EXPECT_EQ(cs_main::vr, event_game::tennis);

    const float score_before = her.score;
    const int sports_before = player.skills[skill::sports];
    // About 50 s are counted by now, so 41 more pass the limit. The match ends at 90.1, which
    // leaves her 20 + 40.1 = 60.1.
    run_seconds(41);
    expect_over();
    EXPECT_NEAR(match()->timer_match, 90.1f, 0.01f);
    EXPECT_EQ(cs_main::gui_state, "announce");
    EXPECT_TRUE(cs_hud::gui_announce.active());
    EXPECT_EQ(text_of("gui_announce/gui_text"), "Finished!");
    // 30 against 60.1, and she does not care for sports: her game.
    EXPECT_EQ(said(), "charawin");
    EXPECT_THAT(text_of("gui_mess_text"), testing::HasSubstr(literal_text(her.name)));
    EXPECT_EQ(her.score - score_before, 7);
    EXPECT_EQ(player.skills[skill::sports] - sports_before, -1);
    cs_hud::f_close_all();
    EXPECT_EQ(cs_main::gui_state, "none");
    EXPECT_FALSE(cs_hud::gui_vr.active());
}

TEST_F(tennis, judges_a_match_by_both_scores_and_what_she_likes) {
    struct result {
        float player, partner;
        bool likes_sports;
        std::string_view message;
        int intimacy, sports;
        bool names_player;
    };
    // Under 10 the player has not really played, whatever her score or taste. If she likes sports,
    // a win or a close loss (40 to 44) pleases her, and a clear loss (30 to 44) does not. If she
    // does not, beating her costs intimacy but still earns 3 in sports, and a tie counts as her
    // win. The last field follows the higher score, so 40 to 44 is "playerwin" but names her.
    const result cases[] = {
        {9.9f, 0, true, "scorebreak", -3, -3, false}, {9.9f, 80, false, "scorebreak", -3, -3, false},
        {40, 44, true, "playerwin", 7, 7, false},     {50, 40, true, "playerwin", 7, 7, true},
        {30, 44, true, "scorebad", -1, -1, false},    {50, 40, false, "outplayed", -1, 3, true},
        {45, 45, false, "charawin", 7, -1, false},    {20, 70, false, "charawin", 7, -1, false},
    };
    for (const result& each : cases) {
        SCOPED_TRACE(testing::Message() << each.player << " to " << each.partner);
        // Her topics change after the match has started, so her taste must be read when it ends.
        her.topics = each.likes_sports ? word_list{"cooking", "sports"} : word_list{"cooking"};
        match()->timer_player = each.player;
        match()->timer_chara = each.partner;
        const float score_before = her.score;
        const int sports_before = player.skills[skill::sports];
        said();
        match()->f_event_end();
        expect_over();
        EXPECT_EQ(said(), each.message);
        EXPECT_EQ(her.score - score_before, each.intimacy);
        EXPECT_EQ(player.skills[skill::sports] - sports_before, each.sports);
        // The other two messages are not checked for a winner's name.
        if (each.message != "scorebreak" && each.message != "scorebad") {
            const std::string winner = each.names_player ? player.pname : her.name;
            EXPECT_THAT(text_of("gui_mess_text"), testing::HasSubstr(literal_text(winner)));
        }
        cs_hud::f_close_all();
        start_match();
        ASSERT_EQ(cs_main::vr, event_game::tennis);
    }
}

TEST_F(tennis, broken_off_frees_everything_even_when_she_has_gone) {
    // Only 5 s go to the player, below the 10 that count as playing, so breaking off brings
    // "scorebreak".
    put_in_play({0, 0.05f, 25});
    run_seconds(5);
    cs_hud::f_close_all();
    expect_over();
    EXPECT_EQ(said(), "scorebreak");
    EXPECT_THAT(ball.position(), is_near({0, 0.075f, 10}));
    EXPECT_TRUE(ball.get<rigid_body>()->kinematic());

    start_match();
    ASSERT_EQ(cs_main::vr, event_game::tennis);
    // She is destroyed in mid-match, with a frame for her to be gone, so that the closing has to
    // manage without her. Her behavior is therefore not checked afterwards.
    chara.destroy();
    run_frames(1);
    cs_hud::f_close_all();
    EXPECT_EQ(cs_main::vr, event_game::none);
    EXPECT_TRUE(point.get<box_collider>()->enabled);
    EXPECT_EQ(said(), "scorebreak");
}

}  // namespace
}  // namespace talvik
