#include "platform/audio/audio.h"
#include "support/scene_test.h"
#include "world/cs_door.h"

namespace talvik {
namespace {

using door = scene_test;

// A door with a sound of its own sounds each time it sets off, also when it is shut by a write to its state, as the
// cafe job's end does; it is silent at rest, and its travel ends exactly where it began.
TEST_F(door, sounds_as_it_sets_off_whoever_moves_it_and_comes_back_to_where_it_began) {
    const object leaf = object::create("obj_door");
    leaf.set_position({2, 0, 3});
    const auto voice = leaf.add<audio_source>([](audio_source& source) { source.clip = "sfx/sfx_door_glide"; });
    const auto slider = leaf.add<cs_door>([](cs_door& each) { each.move_target = 1.6f; });
    run_steps(2);
    EXPECT_FALSE(voice->playing());

    slider->f_door();
    run_steps(1);
    EXPECT_TRUE(voice->playing());
    run_steps(40);
    EXPECT_EQ(slider->door_state, cs_door::state::open);
    EXPECT_THAT(leaf.position(), is_near({3.6f, 0, 3}));
    run_seconds(1.5f);
    EXPECT_FALSE(voice->playing());

    slider->door_state = cs_door::state::closing;
    run_steps(1);
    EXPECT_TRUE(voice->playing());
    run_steps(40);
    EXPECT_EQ(slider->door_state, cs_door::state::closed);
    EXPECT_THAT(leaf.position(), is_near({2, 0, 3}));
}

}  // namespace
}  // namespace talvik
