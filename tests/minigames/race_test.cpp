#include "minigames/race/cs_100m.h"
#include "platform/physics/collider.h"
#include "state/activity.h"
#include "support/hud_test.h"
#include "world/cs_action.h"

namespace talvik {
namespace {

// The start point as the track has it, the player confirming its request.
class race : public hud_test {
protected:
    race() {
        start_point.add<box_collider>();
        start_point.add<cs_action>()->action = "100m";
        start_point.add<cs_100m>();
        cs_action::date_spot = start_point;
        confirmation_of("100mreq")->act();
    }

    static int sports() { return player.skills[skill::sports]; }
    static int grade() { return player.grades[static_cast<size_t>(cs_main::f_check_weekday() - 1)]; }
    ref<cs_100m> clock() const { return start_point.get<cs_100m>(); }

    object start_point = object::create("trigger_race");
};

// A time is a whole number of the clock's tenths, however long the race runs; the grade follows only a gain.
TEST_F(race, pays_by_the_tenths_that_the_clock_has_counted) {
    struct finish {
        int tenths, sports, grade;
    };
    const finish cases[] = {{20, 10, 20}, {105, 1, 2},  {110, 1, 2},   {111, 0, 0},  {120, 0, 0},
                            {121, -1, 0}, {153, -4, 0}, {211, -10, 0}, {300, -10, 0}};
    player.skills[skill::sports] = 50;
    for (const finish& each : cases) {
        SCOPED_TRACE(each.tenths);
        ASSERT_EQ(cs_main::gui_state, "100m");
        // Half a tick past the last one, so that the frame on which it falls does not matter.
        run_seconds((static_cast<float>(each.tenths) + 0.5f) / 10);
        ASSERT_EQ(clock()->counter, static_cast<float>(each.tenths) / 10);
        const int sports_before = sports(), grade_before = grade();
        clock()->f_event_end();
        EXPECT_TRUE(cs_hud::gui_announce.active());
        run_frames(1);
        EXPECT_TRUE(cs_hud::gui_announce.active());
        EXPECT_EQ(sports() - sports_before, each.sports);
        EXPECT_EQ(grade() - grade_before, each.grade);
        EXPECT_EQ(cs_main::gui_state, "announce");
        EXPECT_EQ(cs_main::vr, event_game::none);
        EXPECT_TRUE(start_point.get<box_collider>()->enabled);
        cs_hud::f_close_all();
        cs_action::date_spot = start_point;
        confirmation_of("100mreq")->act();
    }
}

TEST_F(race, broken_off_pays_nothing_and_offers_the_race_again) {
    EXPECT_TRUE(cs_run_btns::gui_run.active());
    EXPECT_FALSE(start_point.get<box_collider>()->enabled);
    const int before = sports();
    run_seconds(3);
    cs_hud::f_close_all();
    EXPECT_EQ(cs_main::vr, event_game::none);
    EXPECT_EQ(cs_main::gui_state, "none");
    EXPECT_EQ(sports(), before);
    EXPECT_TRUE(start_point.get<box_collider>()->enabled);
    EXPECT_FALSE(cs_action::date_spot);
    EXPECT_FALSE(cs_hud::gui_vr.active());
    EXPECT_FALSE(cs_run_btns::gui_run.active());
    run_seconds(1);
    EXPECT_FLOAT_EQ(clock()->counter, 3);
}

}  // namespace
}  // namespace talvik
