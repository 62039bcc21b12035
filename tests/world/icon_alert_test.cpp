#include <cmath>

#include <gtest/gtest.h>

#include "platform/render/billboard.h"
#include "platform/render/camera.h"
#include "support/scene_test.h"
#include "world/cs_ico_alert.h"

namespace talvik {
namespace {

class icon_alert : public scene_test {
protected:
    icon_alert() {
        lens.add<camera>();
        lens.look_at(vec3{0, 0, 1});
    }

    // The share of the picture's height that an icon this far ahead of the lens covers once it has opened.
    float share_at(float ahead) {
        const object icon = cs_ico_alert::show("zzz", vec3{0, 0, ahead});
        run_seconds(0.5f);
        const float depth = dot(icon.position() - lens.position(), lens.forward());
        const float height = icon.get<billboard>()->size.y * icon.world_scale().y;
        const float view = 2 * depth * std::tan(radians(lens.get<camera>()->field_of_view) / 2);
        icon.destroy();
        run_frames(1);
        return height / view;
    }

    object lens = object::create("lens");
};

// A sleeper's "zzz" drifted up before the lens and filled half the picture: however near, it stays an icon's size,
// and farther off it keeps its own.
TEST_F(icon_alert, an_icon_near_the_lens_covers_no_more_of_the_picture_than_one_at_the_usual_distance) {
    const float usual = share_at(4);
    for (const float ahead : {0.4f, 0.8f, 1.5f, 2.5f}) EXPECT_LE(share_at(ahead), 0.15f) << ahead;
    EXPECT_GT(usual, 0.1f);
    EXPECT_NEAR(share_at(8), usual / 2, 0.01f);
}

}  // namespace
}  // namespace talvik
