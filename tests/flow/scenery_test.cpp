/*
 * Spawns objects from JSON, lets game time run and measures where their components have moved or
 * turned them.
 */
#include "flow/flow_test.h"
#include "platform/scene/spawn.h"

namespace talvik {
namespace {

using scenery = flow_test;

TEST_F(scenery, the_track_stays_joined_as_it_goes_round) {
    constexpr int blocks = 7;
    constexpr float length = 138.799f;
    json track = json::parse(R"({"children": []})");
    for (int i = 0; i < blocks; ++i) {
        json block = json::parse(fmt::format(R"({{"name": "block{}", "position": [0, 0, {}]}})", i, (3 - i) * length));
        for (int k = 0; k < blocks; ++k) block["cs_scroll"][fmt::format("rail_block{}", k)] = fmt::format("block{}", k);
        track["children"].items().push_back(block);
    }
    const object root = spawn_described(track);
    run_seconds(170);
    std::set<float> places;
    for (const object block : root.children()) places.insert(block.position().z);
    // The lowest block must lie within one length above -500, give or take 1: between -501 and
    // about -360.2.
    EXPECT_NEAR(*places.begin(), -500 + length / 2, length / 2 + 1);
    // The set is sorted, so place i must lie i lengths from the lowest: 277.598 for i = 2.
    for (int i = 0; const float place : places) EXPECT_NEAR(place - *places.begin(), length * i++, 0.05f);
}

TEST_F(scenery, the_wall_clock_shows_the_games_time) {
    player.timecount = 16.5f;
    const object clock = spawn_described(
        json::parse(R"({"cs_clock": {}, "children": [{"name": "obj_arrow_hour"}, {"name": "obj_arrow_minute"}]})"));
    // At 16.5 the hour arrow stands at 4 x 30 = 120, without the half hour's 15, and the minute
    // arrow at 0.5 x 360 = 180.
    EXPECT_NEAR(clock.child(0).local_euler().z, 120, 0.01f);
    EXPECT_NEAR(clock.child(1).local_euler().z, 180, 0.01f);
    player.timecount = 8.25f;
    run_seconds(10.1f);
    EXPECT_NEAR(clock.child(1).local_euler().z, 90, 0.01f);
}

}  // namespace
}  // namespace talvik
