#include "platform/animation/clip.h"

#include "support/scene_test.h"

namespace talvik {
namespace {

float x_at(const clip& source, float time) {
    return source.mix_at(time).of(source.tracks.at("a").position).x;
}

TEST(clip, a_smooth_loop_passes_through_its_keys_and_has_no_kink) {
    const clip wave = clip::decode(R"({"times": [0, 0.2, 0.7, 1], "loop": true,
        "tracks": {"a": {"position": [[0, 0, 0], [1, 0, 0], [-2, 0, 0], [0, 0, 0]]}}})");
    EXPECT_NEAR(x_at(wave, 0.7f), -2, 1e-5f);
    EXPECT_NEAR(x_at(wave, 3.2f), 1, 1e-4f);
    constexpr float moment = 1e-3f;
    for (const float key : wave.times) {
        const float speed_in = (x_at(wave, key) - x_at(wave, key - moment)) / moment;
        const float speed_out = (x_at(wave, key + moment) - x_at(wave, key)) / moment;
        EXPECT_NEAR(speed_in, speed_out, 0.15f) << "at " << key;
    }
}

TEST(clip, rotations_take_the_short_way) {
    const clip turn = clip::decode(R"({"times": [0, 1], "tracks": {"a": {"rotation": [[0, 350, 0], [0, 30, 0]]}}})");
    EXPECT_NEAR(to_euler(turn.mix_at(0.5f).of(turn.tracks.at("a").rotation)).y, 10, 0.01f);
}

TEST(clip, a_broken_one_is_refused) {
    for (const char* broken : {
             R"({"times": []})",
             R"({"times": [0, 1, 1]})",
             R"({"times": [0.5, 1]})",
             R"({"times": [0, 1, 2], "tracks": {"a": {"position": [[0, 0, 0], [1, 0, 0]]}}})",
             R"({"times": [0, 1], "tracks": {"a": {"position": [[1e99, 0, 0]]}}})",
             R"({"times": [0, 1], "tracks": {"a": {"colour": []}}})",
         }) {
        EXPECT_THROW(clip::decode(broken), data_error) << broken;
    }
}

}  // namespace
}  // namespace talvik
