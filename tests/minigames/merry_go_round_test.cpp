#include <fmt/format.h>

#include "avatar/cs_body.h"
#include "minigames/merry_go_round/cs_mgr.h"
#include "platform/physics/rigid_body.h"
#include "support/physics_yard.h"
#include "support/scene_test.h"

namespace talvik {
namespace {

// A platform with its six horses at 1 m, and the volume that carries loose things.
class merry_go_round : public scene_test {
protected:
    static constexpr float saddle = 1;  // m

    merry_go_round() {
        const object horses = object::create("horses");
        horses.set_parent(platform);
        for (int i = 0; i < cs_mgr::horse_count; ++i) {
            const object horse = object::create(fmt::format("obj_horse{}", i));
            horse.set_parent(horses);
            const float angle = radians(60.0f * static_cast<float>(i));
            horse.set_position({3 * std::sin(angle), saddle, 3 * std::cos(angle)});
        }
        platform.add<cs_mgr>();
    }

    ref<cs_mgr> ride() const { return platform.get<cs_mgr>(); }
    object horse(int number) const { return platform.child(fmt::format("horses/obj_horse{}", number)); }

    object platform = object::create("mgr_rot");
};

// One turn: the horses rise and fall against each other, the riders may not get off, and at 360 degrees it stops,
// the music faded out again, and lets them go.
TEST_F(merry_go_round, turns_once_with_the_two_groups_bobbing_against_each_other_and_stops_at_a_whole_turn) {
    const auto mgr = ride();
    const vec3 flat{1, 0, 1};
    const vec3 ground_plan = horse(3).position() * flat;
    mgr->f_activate();
    EXPECT_EQ(cs_body::ride_under_way, platform);
    float highest = 0, loudest = 0;
    int steps = 0;
    while (mgr->turning() && steps < 3000) {
        run_steps(1);
        ++steps;
        highest = std::max(highest, horse(0).position().y - saddle);
        loudest = std::max(loudest, mgr->bgm_vol);
        ASSERT_NEAR(horse(0).position().y - saddle, saddle - horse(1).position().y, 1e-4f);
        ASSERT_NEAR(horse(2).position().y, horse(4).position().y, 1e-4f);
    }
    // 350 degrees at 0.2 and the last 10 at 0.1: 1,850 steps, give or take the rounding of the sums.
    EXPECT_NEAR(steps, 1850, 3);
    EXPECT_NEAR(highest, cs_mgr::bob_reach, cs_mgr::bob_step);
    EXPECT_FLOAT_EQ(loudest, 1);
    EXPECT_FLOAT_EQ(mgr->bgm_vol, 0);
    EXPECT_EQ(mgr->rot_y, 0);
    EXPECT_FALSE(cs_body::ride_under_way);
    EXPECT_THAT(horse(3).position() * flat, is_near(ground_plan, 1e-3f));  // a whole turn brings it back
}

// A second start while it turns changes nothing; the bob is kept between rides.
TEST_F(merry_go_round, a_start_during_a_ride_is_ignored_and_the_next_ride_bobs_on_from_where_it_stopped) {
    const auto mgr = ride();
    mgr->f_activate();
    run_steps(100);
    const float turned = mgr->rot_y;
    mgr->f_activate();
    EXPECT_EQ(mgr->rot_y, turned);
    mgr->f_deactivate();
    const float bob = mgr->horse_y;
    EXPECT_NE(bob, 0);
    mgr->f_activate();
    EXPECT_EQ(mgr->horse_y, bob);
    EXPECT_EQ(mgr->rot_y, 0);
}

// A ball dropped on the platform goes round with it; the riders are left to their seats.
TEST_F(merry_go_round, carries_a_loose_ball_round_but_not_a_rider) {
    add_floor();
    platform.add<rigid_body>()->set_kinematic(true);
    const object volume = add_box("mgr_carried", {0, 0.5f, 0}, {8, 1, 8}, true);
    volume.set_parent(platform);
    volume.add<cs_mgr_trigger>();
    const ref<rigid_body> ball = add_ball({2, 0.3f, 0});
    const ref<rigid_body> rider = add_ball({-2, 0.3f, 0});
    rider->self().set_name("obj_player");
    run_steps(3);
    EXPECT_EQ(ball->self().parent(), platform);
    EXPECT_FALSE(rider->self().parent());
}

}  // namespace
}  // namespace talvik
