#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/storage/assets.h"

namespace talvik {

enum class clip_curve { smooth, linear, step };
TALVIK_ENUM(clip_curve, smooth, linear, step);

// Where one part of a track's pose lies in each of a clip's packed rows, in floats; none for a part that has a value
// for each key. A part with one value for all keys has its place among the clip's constants instead.
struct packed_column {
    static constexpr uint32_t none = UINT32_MAX;
    uint32_t offset = none;
};

// A moment in a clip, as the four keys around it and the share of each.
struct key_mix {
    std::array<uint32_t, 4> keys{};
    std::array<float, 4> shares{0, 1, 0, 0};

    // `values` has one entry for each key, or a single one for all.
    vec3 of(const std::vector<vec3>& values) const;
    quat of(const std::vector<quat>& values) const;
    float of(const std::vector<float>& values) const;
    // The same, from a column of the packed rows, with the same sums in the same order.
    vec3 of_vec3(std::span<const float> rows, size_t row_size, packed_column column) const;
    quat of_quat(std::span<const float> rows, size_t row_size, packed_column column) const;
    float of_float(std::span<const float> rows, size_t row_size, packed_column column) const;
};

// One object's column of the pose table. An empty list leaves that part of its pose alone.
struct clip_track {
    std::vector<vec3> position;
    std::vector<quat> rotation;
    std::vector<vec3> scale;
    std::vector<float> weight;  // 0..1: how far it covers the layers beneath; none means wholly
    TALVIK_RECORD(position, rotation, scale, weight);

    // In the clip's packed rows, where the list has a value for each key; made on decoding.
    packed_column packed_position, packed_rotation, packed_scale, packed_weight;
    // Among the clip's constants, where the list has one value for all keys.
    packed_column fixed_position, fixed_rotation, fixed_scale, fixed_weight;
};

struct clip_event {
    float time = 0;  // s
    json call;       // a binding
    TALVIK_RECORD(time, call);
};

// A table of local poses: a row for each key time, and a column for each object. All columns share the times, so the
// curve is worked out once for the whole skeleton.
struct clip {
    static constexpr std::string_view ending = ".json";
    static clip decode(std::string_view bytes);

    // In seconds.
    float length() const { return times.back(); }
    // Wraps `time` if the clip loops, and else holds the ends.
    key_mix mix_at(float time) const;

    std::vector<float> times;  // s, rising from 0
    bool loop = false;         // then the last row repeats the first
    clip_curve curve = clip_curve::smooth;
    std::map<std::string, clip_track> tracks;  // by name or the end of a path; "." is the animated object itself
    std::vector<clip_event> events;            // in the order of their times
    TALVIK_RECORD(times, loop, curve, tracks, events);

    // The table again, a row for each key with every track's values side by side: a frame poses each skeleton from four
    // rows that lie together, where the lists of each track lie all over the heap, which the picture has just pushed
    // out of the caches. Made on decoding; the lists stay as they were.
    std::vector<float> rows;
    size_t row_size = 0;  // floats
    // The single values of the lists that hold one for all keys, side by side, for the same reason: a list of its own
    // is a cold line for each track of each pose.
    std::vector<float> constants;
    void pack();

    vec3 fixed_vec3(packed_column column) const {
        const float* at = &constants[column.offset];
        return {at[0], at[1], at[2]};
    }
    quat fixed_quat(packed_column column) const {
        const float* at = &constants[column.offset];
        return {at[0], at[1], at[2], at[3]};  // w first, as in the rows
    }
    float fixed_float(packed_column column) const { return constants[column.offset]; }
};

}  // namespace talvik
