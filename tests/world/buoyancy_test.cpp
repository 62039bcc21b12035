/*
 * Drops rafts of chosen density into a wide box of water and, once they settle, compares their
 * height or drift with what cs_buoyancy should give.
 */
#include "world/buoyancy.h"

#include "support/physics_yard.h"
#include "support/scene_test.h"

namespace talvik {
namespace {

class floating : public scene_test {
protected:
    // Its surface is at height 0.
    static void add_water(std::string_view name) {
        // The box is 10 high and its centre lies 5 down, which puts its top at 0.
        add_box(name, {}, {200, 10, 200}, true).get<box_collider>()->set_center({0, -5, 0});
    }

    static object drop_raft(float x, float density) {
        const object raft = add_box("raft", {x, 0.5f, 0}, {2, 0.4f, 2});
        // Drag damps the bobbing, so that the raft is at rest when measured.
        raft.add<rigid_body>()->drag = 3;
        raft.add<cs_buoyancy>([&](cs_buoyancy& lift) { lift.Density = density; });
        return raft;
    }
};

// The lower points alone carry up to half the water's density, each by the root of how deep it lies.
TEST_F(floating, things_lie_as_deep_as_their_density_gives) {
    add_water("obj_pool");
    const object light = drop_raft(0, 300), heavy = drop_raft(5, 850), stone = drop_raft(10, 1500);
    run_seconds(12);
    // 300 is 0.6 of the 500 that the lower points can carry, so they lie 0.6 squared of 0.2 deep.
    EXPECT_NEAR(light.position().y, 0.2f - 0.2f * 0.6f * 0.6f, 0.01f);
    EXPECT_NEAR(heavy.position().y, -0.2f * 0.7f * 0.7f, 0.01f);
    EXPECT_LT(stone.position().y, -2);
}

TEST_F(floating, a_river_carries_things_the_way_of_the_nearest_waypoint_until_still_water) {
    add_water("obj_river");
    const object course = object::create("wp_river");
    object::create("east", course).set_pose({0, 0, 0}, from_euler(0, 90, 0));
    // Pitched upright, it points nowhere along the water; it becomes the nearest past x 5, and the
    // raft coasts to about 6.
    object::create("still", course).set_pose({10, 0, 0}, from_euler(-90, 0, 0));
    const object raft = drop_raft(0, 500);
    run_seconds(20);
    EXPECT_NEAR(raft.position().x, 6, 1.2f);
    EXPECT_NEAR(raft.position().z, 0, 0.1f);
}

}  // namespace
}  // namespace talvik
