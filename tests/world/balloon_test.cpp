/*
 * Ties a fresh balloon to one fixed handle for each offset and checks where cs_balloon leaves it
 * after its first look.
 */
#include "support/scene_test.h"
#include "world/cs_balloon.h"

namespace talvik {
namespace {

using balloon = scene_test;

TEST_F(balloon, goes_back_above_its_handle_when_it_drifts_too_far) {
    struct {
        vec3 offset;  // from the handle
        bool put_back;
    } const cases[] = {
        {{0, 1, 0}, false},
        {{2, 0, 0}, false},  // exactly at the end of its string
        {{0, 2.5f, 0}, true},
        {{-3, 0, 4}, true},
    };
    const vec3 post{1, 0.5f, 3};
    const object handle = object::create("obj_handle");
    handle.set_position(post);
    for (const auto& each : cases) {
        const object tied = object::create("obj_balloon");
        tied.set_position(post + each.offset);
        tied.add<cs_balloon>()->obj_handle = handle;
        // The two runs end 0.1 s before and 0.1 s after that look.
        run_seconds(cs_balloon::every - 0.1f);
        EXPECT_THAT(tied.position(), is_near(post + each.offset)) << "before the first look";
        run_seconds(0.2f);
        // Offset (-3, 0, 4) is 5 from the handle, beyond the 2 allowed, so that balloon ends at
        // (1, 0.5 + above, 3).
        EXPECT_THAT(tied.position(),
                    is_near(each.put_back ? post + vec3{0, cs_balloon::above, 0} : post + each.offset));
        tied.destroy();
    }
}

}  // namespace
}  // namespace talvik
