/*
 * Decodes clips from JSON text and checks what they give at chosen times, with no scene or object
 * involved. A time first becomes a key_mix, which is then applied to a track's own lists or to the
 * clip's packed rows. Values that change from key to key lie in those rows, and single values lie
 * in the clip's constants. Both must agree exactly with the lists, so these tests compare them
 * without a tolerance.
 */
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
    // A time on a key must give that key's value; 3.2 s wraps to 0.2 s, whose key holds 1.
    EXPECT_NEAR(x_at(wave, 0.7f), -2, 1e-5f);
    EXPECT_NEAR(x_at(wave, 3.2f), 1, 1e-4f);
    constexpr float moment = 1e-3f;
    // The keys at 0 and 1 are the loop's seam: the samples just before 0 and just after 1 wrap
    // round, so a kink there would show too. Slopes taken over 1 ms differ a little even on a
    // smooth curve, hence the tolerance.
    for (const float key : wave.times) {
        const float speed_in = (x_at(wave, key) - x_at(wave, key - moment)) / moment;
        const float speed_out = (x_at(wave, key + moment) - x_at(wave, key)) / moment;
        EXPECT_NEAR(speed_in, speed_out, 0.15f) << "at " << key;
    }
}

TEST(clip, rotations_take_the_short_way) {
    const clip turn = clip::decode(R"({"times": [0, 1], "tracks": {"a": {"rotation": [[0, 350, 0], [0, 30, 0]]}}})");
    // From 350 to 30 degrees the short way is 40 degrees through zero, so the middle is 10; the
    // long way would give 190.
    EXPECT_NEAR(to_euler(turn.mix_at(0.5f).of(turn.tracks.at("a").rotation)).y, 10, 0.01f);
}

// The packed rows must give exactly what each track's own lists give, or a skeleton would move differently.
TEST(clip, the_packed_rows_give_each_track_what_its_lists_give) {
    const clip walk = clip::decode(R"({"times": [0, 0.25, 0.5, 1], "loop": true, "tracks": {
        "hips": {"position": [[0, 1, 0], [0, 1.1, 0.2], [0, 0.9, 0.4], [0, 1, 0]],
                 "rotation": [[0, 0, 0], [5, 10, 0], [0, 350, 3], [0, 0, 0]]},
        "hips/leg": {"rotation": [[20, 0, 0]], "scale": [[1, 1, 1], [1, 2, 1], [1, 1, 3], [1, 1, 1]]},
        "hips/leg/foot": {"weight": [0, 0.5, 1, 0], "position": [[0, 0, 1]]}}})");
    // The hips' position and rotation, the leg's scale and the foot's weight make 11 floats for
    // each key. The leg's rotation and the foot's position have a single value and take no room in
    // a row.
    ASSERT_EQ(walk.row_size, 3 + 4 + 3 + 1);
    const auto& hips = walk.tracks.at("hips");
    const auto& leg = walk.tracks.at("hips/leg");
    const auto& foot = walk.tracks.at("hips/leg/foot");
    EXPECT_EQ(leg.packed_rotation.offset, packed_column::none);  // one value for every key stays in its list
    // These times fall on keys, between keys and, with 1.3, beyond the end, where the loop wraps
    // to 0.3.
    for (const float time : {0.0f, 0.1f, 0.25f, 0.6f, 0.99f, 1.3f}) {
        const key_mix mix = walk.mix_at(time);
        const auto of_vec3 = [&](packed_column column) { return mix.of_vec3(walk.rows, walk.row_size, column); };
        EXPECT_EQ(of_vec3(hips.packed_position), mix.of(hips.position)) << time;
        EXPECT_EQ(mix.of_quat(walk.rows, walk.row_size, hips.packed_rotation), mix.of(hips.rotation)) << time;
        EXPECT_EQ(of_vec3(leg.packed_scale), mix.of(leg.scale)) << time;
        EXPECT_EQ(mix.of_float(walk.rows, walk.row_size, foot.packed_weight), mix.of(foot.weight)) << time;
    }
}

// A list with one value for all keys is read from the clip's constants, which must hold exactly that value.
TEST(clip, the_constants_give_each_single_value_as_its_list_holds_it) {
    const clip idle = clip::decode(R"({"times": [0, 1], "tracks": {
        "a": {"rotation": [[10, 20, 30]], "weight": [0.25], "position": [[0, 1, 0], [0, 2, 0]]},
        "b": {"position": [[1, 2, 3]], "scale": [[0.5, 1, 2]], "rotation": [[0, 0, 0], [0, 90, 0]]}}})");
    const auto& a = idle.tracks.at("a");
    const auto& b = idle.tracks.at("b");
    EXPECT_EQ(idle.fixed_quat(a.fixed_rotation), a.rotation.front());
    EXPECT_EQ(idle.fixed_float(a.fixed_weight), a.weight.front());
    EXPECT_EQ(idle.fixed_vec3(b.fixed_position), b.position.front());
    EXPECT_EQ(idle.fixed_vec3(b.fixed_scale), b.scale.front());
    // The first two have a value for each key and the last two have no list at all; neither kind
    // may point into the constants.
    for (const packed_column per_key : {a.fixed_position, b.fixed_rotation, a.fixed_scale, b.fixed_weight})
        EXPECT_EQ(per_key.offset, packed_column::none);
}

TEST(clip, a_broken_one_is_refused) {
    // In turn: no keys, a repeated time, a first key that is not at 0, two values for three keys,
    // a number too large for a float, and a track entry of an unknown name.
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
