#include <cstring>

#include "platform/animation/animation_test.h"
#include "platform/animation/animator.h"

namespace talvik {
namespace {

// Clips of every curve, with single values and values for each key, weights, a scale and a masked layer, so that a
// change in how a rig is swept shows in the bones' poses bit for bit.
const std::map<std::string, std::string> files{
    {"rig_stride", R"({"times": [0, 0.3, 0.55, 1], "loop": true, "tracks": {
        "spine": {"rotation": [[4, 0, 0], [-6, 3, 0], [2, -4, 1], [4, 0, 0]]},
        "arm": {"rotation": [[30, 0, 10], [-25, 5, 0], [10, 0, -10], [30, 0, 10]], "position": [[0, 1.4, 0]]},
        "hand": {"rotation": [[0, 0, 0], [0, 40, 0], [0, -20, 5], [0, 0, 0]]},
        "zeta": {"position": [[0, 0, 0], [0.1, 0, 0], [0, 0.2, 0], [0, 0, 0]]},
        "alpha": {"scale": [[1, 1, 1], [1.2, 1, 1], [1, 0.9, 1], [1, 1, 1]]}}})"},
    {"rig_stand", R"({"times": [0, 0.5, 2], "curve": "linear", "tracks": {
        "spine": {"rotation": [[0, 0, 0], [8, 0, 0], [0, 0, 0]]},
        "alpha": {"position": [[0.5, 0, 0]], "rotation": [[0, 90, 0]]}}})"},
    {"rig_reach", R"({"times": [0, 0.4, 0.8], "curve": "step", "tracks": {
        "arm": {"rotation": [[-80, 0, 0], [-90, 10, 0], [-70, 0, 0]]},
        "hand": {"rotation": [[0, 0, 45]], "weight": [0, 0.5, 1]}}})"},
    {"rig_body", R"({"floats": {"pace": 1}, "layers": [
        {"states": {"Stride": {"clip": "rig_stride", "speed_parameter": "pace"}, "Stand": {"clip": "rig_stand"}}},
        {"mask": ["arm"], "states": {"None": {}, "Reach": {"clip": "rig_reach", "transitions": [{"to": "None"}]}}}]})"},
};

struct pose_digest {
    void add(object bone) {
        const vec3 position = bone.local_position(), scale = bone.local_scale();
        const quat rotation = bone.local_rotation();
        // The world too, as a bone posed before its parent must still be marked out of date.
        add_bytes(&bone.world_matrix(), sizeof(mat4));
        add_bytes(&position, sizeof position);
        add_bytes(&rotation, sizeof rotation);
        add_bytes(&scale, sizeof scale);
    }
    void add_bytes(const void* bytes, size_t size) {
        for (size_t i = 0; i < size; ++i) sum = (sum ^ static_cast<const unsigned char*>(bytes)[i]) * 0x100000001b3;
    }
    uint64_t sum = 0xcbf29ce484222325;
};

class rig_test : public animation_test {
protected:
    rig_test() : animation_test(files) {
        // Made out of order: a hand before its arm, a child named before its parent, a bone moved to a parent made
        // after it, and one that no clip names.
        hand.set_parent(arm, keep::local);
        arm.set_parent(spine, keep::local);
        for (const object bone : {spine, arm, hand, zeta, alpha, loose}) bone.set_local_pose({0, 0.3f, 0}, {});
        alpha.set_local_scale({1, 2, 1});
        posed->set_controller("rig_body");
    }

    object body = object::create("body");
    object hand = object::create("hand", body);
    object zeta = object::create("zeta", body);
    object alpha = object::create("alpha", zeta);
    object arm = object::create("arm", body);
    object spine = object::create("spine", body);
    object loose = object::create("loose", spine);
    ref<animator> posed = body.add<animator>();
};

// Pinned from the rig before its bones were kept in one packed list in the order of the tree: the picture's pose must
// be the same to the bit, through a walk, a fade under a masked gesture, a fade broken off, speeds and a pose of one
// frame in three.
TEST_F(rig_test, poses_through_fades_masks_and_intervals_are_as_they_were) {
    pose_digest digest;
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            run_frame();
            for (const object bone : {spine, arm, hand, zeta, alpha, loose}) digest.add(bone);
        }
    };
    posed->play("Stride");
    frames(40);
    posed->cross_fade_seconds("Stand", 0.4f);
    posed->play("Reach", 1);
    frames(15);
    posed->cross_fade_seconds("Stride", 0.3f, 0, 0.25f);
    frames(10);
    posed->set_float("pace", -0.7f);
    posed->pose_interval = 3;
    posed->cross_fade_seconds("Reach", 0.2f, 1);
    frames(50);
    EXPECT_EQ(fmt::format("{:016x}", digest.sum), "4779b4385c9dad39");
}

// Rigs of the same bones under the same controller share what they read of each bone, but only where it is the same to
// the bit: a bone that no clip of the state covers is put back to its own rest, a zero's sign and all.
TEST_F(rig_test, a_body_like_another_keeps_its_own_rest_pose) {
    const auto twin_with_zeta_at = [&](vec3 rest) {
        const object twin = object::create("twin");
        const object twin_hand = object::create("hand", twin), twin_zeta = object::create("zeta", twin);
        object::create("alpha", twin_zeta);
        const object twin_arm = object::create("arm", twin), twin_spine = object::create("spine", twin);
        object::create("loose", twin_spine);
        twin_hand.set_parent(twin_arm, keep::local);
        twin_arm.set_parent(twin_spine, keep::local);
        twin_zeta.set_local_position(rest);
        twin.add<animator>()->set_controller("rig_body");
        return twin_zeta;
    };
    const object same = twin_with_zeta_at({0, 0.3f, 0}), higher = twin_with_zeta_at({0, 0.7f, 0});
    const object signed_zero = twin_with_zeta_at({-0.0f, 0.3f, 0});
    run_frame();
    for (const object twin : {body, same.parent(), higher.parent(), signed_zero.parent()})
        twin.get<animator>()->play("Stand");
    run_frames(5);
    EXPECT_EQ(zeta.local_position(), vec3(0, 0.3f, 0));
    EXPECT_EQ(same.local_position(), vec3(0, 0.3f, 0));
    EXPECT_EQ(higher.local_position(), vec3(0, 0.7f, 0));
    EXPECT_TRUE(std::signbit(signed_zero.local_position().x));
    EXPECT_FALSE(std::signbit(zeta.local_position().x));
}

// A rig keeps its bones' nodes from one pose to the next: one whose object was destroyed is left alone, and so is the
// object made next, which takes the freed node.
TEST_F(rig_test, a_destroyed_bone_and_the_object_made_in_its_place_are_left_alone) {
    posed->play("Stride");
    run_frames(3);
    hand.destroy();
    run_frame();
    const object newcomer = object::create("newcomer");
    newcomer.set_local_pose({5, 0, 0}, {});
    run_frames(3);
    EXPECT_EQ(newcomer.local_position(), vec3(5, 0, 0));
    EXPECT_EQ(newcomer.local_rotation(), quat{});
    EXPECT_TRUE(take_warnings().empty());
}

}  // namespace
}  // namespace talvik
