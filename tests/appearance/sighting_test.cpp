#include "appearance/sighting.h"

#include <gtest/gtest.h>

namespace talvik {
namespace {

TEST(sighting, a_body_is_out_of_view_only_when_no_screen_shape_would_show_any_of_her) {
    // The lens at the origin looks along +z with a vertical field of 30 degrees.
    const struct {
        vec3 centre;
        sighting seen;
    } cases[] = {
        {{0, 0, 5}, sighting::near},          {{0, 0, 30}, sighting::far},
        {{0, 0, -5}, sighting::out_of_view},   // behind
        {{0, 0, -1}, sighting::near},          // behind, but her hands could reach into the picture
        {{20, 0, 5}, sighting::out_of_view},   // far to the side
        {{7, 0, 10}, sighting::near},          // past the edge of a 16:9 picture, within a wider one's corner
        {{30, 0, 50}, sighting::distant},      // at the side of a wide picture, far off
        {{0, 30, 10}, sighting::out_of_view},  // high above
    };
    for (const auto& each : cases) {
        EXPECT_EQ(sighting_of(each.centre, vec3{0}, {0, 0, 1}, 30), each.seen)
            << each.centre.x << " " << each.centre.y << " " << each.centre.z;
    }
}

// By her height in the picture: a 30 degree lens shows one 1.7 m tall 19 m off 120 lines tall of 720, and 46 m off 50;
// a lens widened to 62 degrees shows her as tall as that from only 8.5 and 20 m.
TEST(sighting, how_closely_she_is_seen_goes_by_her_height_in_the_picture) {
    const struct {
        float distance;  // m
        float field;     // degrees
        sighting seen;
    } cases[] = {
        {18, 30, sighting::near}, {20, 30, sighting::far}, {45, 30, sighting::far},     {47, 30, sighting::distant},
        {8, 62, sighting::near},  {9, 62, sighting::far},  {21, 62, sighting::distant}, {0, 30, sighting::near},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(sighting_of({0, 0, each.distance}, vec3{0}, {0, 0, 1}, each.field), each.seen)
            << each.distance << " m, " << each.field << " degrees";
    }
}

TEST(sighting, a_wider_field_takes_in_more) {
    EXPECT_EQ(sighting_of({6, 0, 5}, vec3{0}, {0, 0, 1}, 30), sighting::out_of_view);
    EXPECT_EQ(sighting_of({6, 0, 5}, vec3{0}, {0, 0, 1}, 60), sighting::near);
}

}  // namespace
}  // namespace talvik
