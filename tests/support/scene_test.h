#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/loop.h"
#include "platform/storage/files.h"
#include "platform/storage/temporary_folder.h"

namespace talvik {

// A test with an empty scene and an empty data folder. A warning that the test does not take fails it. CTest runs each
// test in a process of its own, so class-wide fields begin at their defaults.
class scene_test : public testing::Test {
protected:
    scene_test() {
        forget_warnings();
        seed_random(1);
        user_files::set_folder(data_folder_.path());
    }

    ~scene_test() override {
        reset_scene();
        EXPECT_THAT(take_warnings(), testing::IsEmpty());
    }

    static std::vector<std::string> take_warnings() {
        auto warnings = logged_warnings();
        forget_warnings();
        return warnings;
    }

    static void run_seconds(float duration) { run_frames(round_to_int(duration / frame_time)); }

    static void run_steps(int count) {
        for (const int64_t last = step_count() + count; step_count() < last;) run_frame();
    }

private:
    temporary_folder data_folder_;
};

// EXPECT_THAT(position, is_near(vec3{0, 1, 0}, 0.01f))
inline auto is_near(vec3 wanted, float tolerance = 1e-4f) {
    return testing::AllOf(testing::ResultOf(
                              "x", [](vec3 v) { return v.x; }, testing::FloatNear(wanted.x, tolerance)),
                          testing::ResultOf(
                              "y", [](vec3 v) { return v.y; }, testing::FloatNear(wanted.y, tolerance)),
                          testing::ResultOf("z", [](vec3 v) { return v.z; }, testing::FloatNear(wanted.z, tolerance)));
}

}  // namespace talvik
