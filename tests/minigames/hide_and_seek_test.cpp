/*
 * Plays rounds of hide and seek against a point built from named child objects, with a pillow as
 * the partner. A round starts through begin, counts down in hs_counter first for hiding and then
 * for searching, and ends when the pillow is used, the time runs out or the screens are closed.
 * All three endings must leave the same state behind, which expect_over checks, so that another
 * round can start. A second fixture checks how a drawn number becomes a spot.
 */
#include "minigames/hide_and_seek/cs_hideseek.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "state/activity.h"
#include "support/hud_test.h"
#include "world/cs_action.h"

namespace talvik {
namespace {

// The point with its return spot and the hiding spots named, and the pillow as the partner, put down beside it.
class hide_and_seek : public hud_test {
protected:
    // The list lets a derived fixture start without hiding spots and place its own.
    explicit hide_and_seek(std::initializer_list<int> spots = {1, 2, 3, 4, 5}) {
        point.add<box_collider>();
        point.add<cs_action>()->action = "hideseek";
        point.add<cs_hideseek>();
        place(point, "trigger_cspot", {-1, 0, 0});
        // Spot n lies 4n metres along z, so no two share a position and the pillow's place tells
        // which was chosen.
        for (const int n : spots) place(point, fmt::format("trigger_cspot{}", n), {0, 0, 4.0f * static_cast<float>(n)});
        cs_main::obj_player = object::create("obj_player");
        player.gfref = girl_slot::pillow;
        pillow.add<rigid_body>();
        place(pillow, "pf_item_obtain", {}).add<cs_action>()->action = "obtain";
    }

    // Sets the parent first, so that `at` is measured from the parent.
    static object place(object parent, std::string name, vec3 at) {
        const object child = object::create(name);
        child.set_parent(parent);
        child.set_local_position(at);
        return child;
    }

    // The end of a round clears date_spot, so it has to be set again before each confirmation.
    void begin() {
        cs_action::date_spot = point;
        confirmation_of("hsreq")->act();
    }
    ref<cs_hideseek> game() const { return point.get<cs_hideseek>(); }
    ref<cs_action> pillow_use() const { return pillow.child("pf_item_obtain").get<cs_action>(); }
    static float intimacy() { return cs_main::partner().score; }

    // Over: nothing runs, and the point is offered again.
    void expect_over() const {
        EXPECT_EQ(cs_main::vr, event_game::none);
        EXPECT_NE(cs_main::gui_state, "nogui");
        EXPECT_TRUE(point.get<box_collider>()->enabled);
        EXPECT_FALSE(cs_action::date_spot);
        EXPECT_FALSE(cs_hud::gui_vr.active());
    }

    object point = object::create("trigger_hs");
    object pillow = object::create("pf_pillow");
};

struct draw_case {
    std::vector<int> spots;
    int draw, spot;  // the number of the spot that a draw gives
};

class hiding_spots : public hide_and_seek, public testing::WithParamInterface<draw_case> {
protected:
    // The base gets an empty list because an initializer_list cannot be made from the parameter's
    // vector; the spots are added here instead.
    hiding_spots() : hide_and_seek({}) {
        for (const int n : GetParam().spots) place(point, fmt::format("trigger_cspot{}", n), {});
    }
};

TEST_P(hiding_spots, a_draw_names_its_spot_or_else_the_first) {
    const auto& [spots, draw, spot] = GetParam();
    // Two, plus one for each spot numbered above 1: {1, 3} gives 3 and all five give 6.
    EXPECT_EQ(game()->spots_drawn_from(),
              2 + static_cast<int>(std::ranges::count_if(spots, [](int n) { return n > 1; })));
    EXPECT_EQ(game()->hiding_spot(draw).name(), fmt::format("trigger_cspot{}", spot));
}

// With {1, 3} a draw of 2 falls back to spot 1 and a draw of 3 gives spot 3: the draw is the
// number in the name, not a position in the list.
INSTANTIATE_TEST_SUITE_P(draws, hiding_spots,
                         testing::Values(draw_case{{1}, 1, 1}, draw_case{{1, 2, 3}, 1, 1}, draw_case{{1, 2, 3}, 3, 3},
                                         draw_case{{1, 3}, 2, 1}, draw_case{{1, 3}, 3, 3},
                                         draw_case{{1, 2, 3, 4, 5}, 5, 5}));

TEST_F(hide_and_seek, with_one_spot_she_always_hides_there) {
    point.child("trigger_cspot2").destroy();
    point.child("trigger_cspot3").destroy();
    point.child("trigger_cspot4").destroy();
    point.child("trigger_cspot5").destroy();
    // Lets the destroyed spots go before a round looks for them.
    run_frames(1);
    // Repeated because the spot is drawn; a single round could land on spot 1 by luck.
    for (int i = 0; i < 5; ++i) {
        begin();
        EXPECT_THAT(pillow.position(), is_near(point.child("trigger_cspot1").position() + vec3{0, 0.4f, 0}));
        cs_hud::f_close_all();
    }
}

// Ten down to one while she hides, then 89 down to one to find her; the last second shown is the end.
TEST_F(hide_and_seek, times_out_and_brings_her_back) {
    begin();
    EXPECT_EQ(cs_main::vr, event_game::hide_and_seek);
    EXPECT_EQ(cs_main::gui_state, "nogui");
    EXPECT_EQ(said(), "hsstart");
    EXPECT_EQ(game()->hs_counter, 10);
    // Kinematic, so that gravity does not pull her from the spot while she hides.
    EXPECT_TRUE(pillow.get<rigid_body>()->kinematic());
    EXPECT_EQ(pillow_use()->action, "hspillow");
    EXPECT_FALSE(point.get<box_collider>()->enabled);

    // Half a second off the tick, so the check cannot fall on a change: eight ticks have passed,
    // and 10 - 8 = 2.
    run_seconds(8.5f);
    EXPECT_EQ(game()->hs_counter, 2);
    EXPECT_EQ(game()->hs_step, 0);
    run_seconds(1);
    EXPECT_EQ(game()->hs_step, 1);
    EXPECT_EQ(game()->hs_counter, cs_hideseek::search_time);
    run_seconds(88);
    EXPECT_EQ(game()->hs_counter, 2);
    EXPECT_EQ(cs_main::vr, event_game::hide_and_seek);
    const float before = intimacy();
    // Stops at the first frame after the end; the cap makes a game that never ends fail below
    // instead of hanging.
    for (int frame = 0; frame < 120 && cs_main::vr != event_game::none; ++frame) run_frames(1);
    expect_over();
    EXPECT_EQ(said(), "hsfail");
    EXPECT_EQ(intimacy(), before + cs_hideseek::lost_intimacy);
    EXPECT_TRUE(cs_hud::gui_announce.active());
    EXPECT_FALSE(pillow.get<rigid_body>()->kinematic());
    EXPECT_EQ(pillow_use()->action, "obtain");
    EXPECT_THAT(pillow.position(), is_near(point.child("trigger_cspot").position() + vec3{0, 1.1f, 0}));
}

TEST_F(hide_and_seek, found_in_the_last_second_still_wins) {
    begin();
    run_seconds(9.5f + 88);
    ASSERT_EQ(game()->hs_counter, 2);
    const float before = intimacy();
    use_of("hspillow")->run(*pillow_use());
    expect_over();
    EXPECT_EQ(said(), "hswin");
    EXPECT_EQ(intimacy(), before + cs_hideseek::found_intimacy);
    EXPECT_EQ(pillow_use()->action, "obtain");
    // Longer than the two seconds left on the counter, so a clock still running would time out and
    // change the score again.
    run_seconds(3);
    EXPECT_EQ(intimacy(), before + cs_hideseek::found_intimacy) << "the clock ended with the game";
}

// Given up, or the partner gone from under it: the game ends all the same, and the next one can start.
TEST_F(hide_and_seek, ends_whatever_became_of_the_partner) {
    // The pillow is destroyed in the second round, as the first still needs it; that second start
    // also shows that giving up left the point usable.
    for (const bool pillow_gone : {false, true}) {
        begin();
        run_seconds(3);
        if (pillow_gone) pillow.destroy();
        run_frames(1);
        // Read just before closing, so the difference is the loss alone.
        const float before = intimacy();
        cs_hud::f_close_all();
        expect_over();
        EXPECT_EQ(said(), "hsfail");
        EXPECT_EQ(intimacy(), before + cs_hideseek::lost_intimacy);
    }
}

}  // namespace
}  // namespace talvik
