/*
 * Reads a clip from JSON and samples it at a moment. Decoding parses the text, checks the tables
 * and then packs them: lists with a value for each key are woven into rows, single values go among
 * the constants, and each track records where its parts lie. Sampling takes two steps: a time
 * becomes four keys with their shares, and that mix then sums up values from a list or from a
 * packed column. Packing relies on the list sizes that the check enforces, and a mix fits the clip
 * whose times it came from.
 */
#include "platform/animation/clip.h"

#include <tuple>

namespace talvik {
namespace {

template <class T>
T weighted_sum(const key_mix& mix, const std::vector<T>& values) {
    // A single value holds for the whole clip, whatever keys the mix names. An empty list must not
    // get here, as the sum below would read past its end.
    if (values.size() == 1) return values.front();
    T sum{0};
    for (size_t i = 0; i < mix.keys.size(); ++i) sum += values[mix.keys[i]] * mix.shares[i];
    return sum;
}

template <class T>
void check_column(const std::string& track, const std::vector<T>& values, size_t key_count) {
    // With 5 times, lists of 0, 1 and 5 values pass and one of 4 is refused. Sampling takes its
    // indices from the times, so a shorter list would be read past its end.
    if (values.size() > 1 && values.size() != key_count) {
        throw data_error(fmt::format("\"{}\" has {} values for {} times", track, values.size(), key_count));
    }
    if constexpr (!std::is_same_v<T, float>) {
        const auto sound = [](const T& value) { return is_finite(value); };
        if (!std::ranges::all_of(values, sound)) throw data_error(fmt::format("\"{}\" is not finite", track));
    }
}

void check(const clip& decoded) {
    const auto& times = decoded.times;
    // Looks for neighbours where the earlier time is not the smaller one, so equal times are
    // refused too. The gap between two keys can then be divided by.
    const bool rising = std::ranges::adjacent_find(times, std::greater_equal{}) == times.end();
    if (times.size() < 2 || times.front() != 0 || !rising || !std::isfinite(times.back())) {
        throw data_error("needs two or more times that rise from 0");
    }
    for (const auto& [name, track] : decoded.tracks) {
        check_column(name, track.position, times.size());
        check_column(name, track.rotation, times.size());
        check_column(name, track.scale, times.size());
        check_column(name, track.weight, times.size());
    }
}

// A cubic through the two middle keys, whose slope at each is that of the line between its neighbours. A clip that
// does not loop starts and ends at rest.
void smooth_out(key_mix& mix, const clip& source, float along) {
    const auto& times = source.times;
    const auto last = static_cast<uint32_t>(times.size() - 1);
    const uint32_t from = mix.keys[1], to = mix.keys[2];
    // In a loop the last row repeats the first, so the key before row 0 is the last but one, and
    // the key after the last row is row 1. Without a loop these are still valid rows, and their
    // shares come out as zero.
    const uint32_t before = from > 0 ? from - 1 : last - 1;
    const uint32_t after = to < last ? to + 1 : 1;
    const float span = times[to] - times[from];
    // The span's part of the stretch between the neighbours, 0.5 for evenly spaced keys. The gap
    // is measured from `before`, not from `from`, because across the seam of a loop it lies at the
    // other end of the table.
    const float entry = from > 0 || source.loop ? span / (span + times[before + 1] - times[before]) : 0;
    const float exit = to < last || source.loop ? span / (span + times[after] - times[after - 1]) : 0;

    const float rest = 1 - along;
    const float eased = along * along * (3 - 2 * along);
    const float lead_in = along * rest * rest * entry;
    const float lead_out = along * along * rest * exit;
    mix.keys = {before, from, to, after};
    // The shares add up to 1. Halfway between evenly spaced keys `eased` is 0.5 and both leads are
    // 0.5 * 0.25 * 0.5 = 0.0625, which gives -0.0625, 0.5625, 0.5625 and -0.0625.
    mix.shares = {-lead_in, 1 - eased + lead_out, eased + lead_in, -lead_out};
}

// How each kind of value lies in a row, float by float.
template <class T>
struct packing;

template <>
struct packing<float> {
    static constexpr size_t width = 1;
    static void put(float* at, float value) { at[0] = value; }
    static float get(const float* at) { return at[0]; }
};

template <>
struct packing<vec3> {
    static constexpr size_t width = 3;
    static void put(float* at, vec3 value) { std::tie(at[0], at[1], at[2]) = std::tuple{value.x, value.y, value.z}; }
    static vec3 get(const float* at) { return {at[0], at[1], at[2]}; }
};

template <>
struct packing<quat> {
    static constexpr size_t width = 4;
    static void put(float* at, quat value) {
        // w goes first, and `get` must read the floats back in the same order.
        std::tie(at[0], at[1], at[2], at[3]) = std::tuple{value.w, value.x, value.y, value.z};
    }
    static quat get(const float* at) { return {at[0], at[1], at[2], at[3]}; }
};

template <class T>
T value_at(std::span<const float> rows, size_t row_size, packed_column column, uint32_t key) {
    // With rows of 7 floats and an offset of 3, key 2 starts at float 2 * 7 + 3 = 17. The column
    // must have a place, since `none` would index far outside the rows.
    return packing<T>::get(&rows[key * row_size + column.offset]);
}

template <class T>
T packed_sum(const key_mix& mix, std::span<const float> rows, size_t row_size, packed_column column) {
    T sum{0};
    for (size_t i = 0; i < mix.keys.size(); ++i)
        sum += value_at<T>(rows, row_size, column, mix.keys[i]) * mix.shares[i];
    return sum;
}

// Columns that have a value for each key get a place in every row.
template <class T>
void place_column(const std::vector<T>& values, size_t key_count, packed_column& column, size_t& row_size) {
    column = {};
    // With a single time, a list of one value would fit both kinds of column; the second test
    // leaves it to the constants.
    if (values.size() != key_count || key_count < 2) return;
    column.offset = static_cast<uint32_t>(row_size);
    // A position followed by a rotation gets the offsets 0 and 3 and leaves the row 7 floats wide.
    row_size += packing<T>::width;
}

// Columns with a single value get a place among the constants.
template <class T>
void place_constant(const std::vector<T>& values, packed_column& column, std::vector<float>& constants) {
    column = {};
    if (values.size() != 1) return;
    column.offset = static_cast<uint32_t>(constants.size());
    constants.resize(constants.size() + packing<T>::width);
    packing<T>::put(&constants[column.offset], values.front());
}

template <class T>
void fill_column(const std::vector<T>& values, packed_column column, std::vector<float>& rows, size_t row_size) {
    // A column with a place has exactly one value for each key, so the writes below stay inside
    // the rows.
    if (column.offset == packed_column::none) return;
    for (size_t key = 0; key < values.size(); ++key)
        packing<T>::put(&rows[key * row_size + column.offset], values[key]);
}

}  // namespace

vec3 key_mix::of_vec3(std::span<const float> rows, size_t row_size, packed_column column) const {
    return packed_sum<vec3>(*this, rows, row_size, column);
}

float key_mix::of_float(std::span<const float> rows, size_t row_size, packed_column column) const {
    return packed_sum<float>(*this, rows, row_size, column);
}

quat key_mix::of_quat(std::span<const float> rows, size_t row_size, packed_column column) const {
    // A quaternion and its negative are the same turn, yet they cancel out in a sum. Values on the
    // far side from the second key are therefore flipped, and the sum is brought back to unit
    // length.
    const quat nearest = value_at<quat>(rows, row_size, column, keys[1]);
    quat sum{0, 0, 0, 0};
    for (size_t i = 0; i < keys.size(); ++i) {
        const quat value = value_at<quat>(rows, row_size, column, keys[i]);
        sum += value * (dot(value, nearest) < 0 ? -shares[i] : shares[i]);
    }
    return glm::normalize(sum);
}

void clip::pack() {
    // Places come first, as the width of a row must be final before the rows are sized and filled.
    // Widths, places and constants start afresh, so packing again leaves nothing behind from the
    // last time.
    row_size = 0;
    for (auto& [name, track] : tracks) {
        place_column(track.position, times.size(), track.packed_position, row_size);
        place_column(track.rotation, times.size(), track.packed_rotation, row_size);
        place_column(track.scale, times.size(), track.packed_scale, row_size);
        place_column(track.weight, times.size(), track.packed_weight, row_size);
    }
    rows.assign(row_size * times.size(), 0);
    for (const auto& [name, track] : tracks) {
        fill_column(track.position, track.packed_position, rows, row_size);
        fill_column(track.rotation, track.packed_rotation, rows, row_size);
        fill_column(track.scale, track.packed_scale, rows, row_size);
        fill_column(track.weight, track.packed_weight, rows, row_size);
    }
    constants.clear();
    for (auto& [name, track] : tracks) {
        place_constant(track.position, track.fixed_position, constants);
        place_constant(track.rotation, track.fixed_rotation, constants);
        place_constant(track.scale, track.fixed_scale, constants);
        place_constant(track.weight, track.fixed_weight, constants);
    }
}

vec3 key_mix::of(const std::vector<vec3>& values) const {
    return weighted_sum(*this, values);
}

float key_mix::of(const std::vector<float>& values) const {
    return weighted_sum(*this, values);
}

quat key_mix::of(const std::vector<quat>& values) const {
    // Unlike a packed column, a list may hold one value for all keys. It is returned as written,
    // without being normalised.
    if (values.size() == 1) return values.front();
    const quat nearest = values[keys[1]];
    quat sum{0, 0, 0, 0};
    for (size_t i = 0; i < keys.size(); ++i) {
        const quat value = values[keys[i]];
        sum += value * (dot(value, nearest) < 0 ? -shares[i] : shares[i]);
    }
    return glm::normalize(sum);
}

clip clip::decode(std::string_view bytes) {
    auto decoded = from_json<clip>(json::parse(bytes));
    // Must come before packing, which takes its row count and places from these sizes.
    check(decoded);
    decoded.pack();
    return decoded;
}

key_mix clip::mix_at(float time) const {
    time = loop ? repeat(time, length()) : std::clamp(time, 0.0f, length());
    // The first and last times are left out of the search, so `to` lies between 1 and the last row
    // even at the ends. With times 0, 0.5 and 2, both 0.5 and 2 give the keys 1 and 2, with
    // `along` at 0 and at 1.
    const auto to = static_cast<uint32_t>(std::upper_bound(times.begin() + 1, times.end() - 1, time) - times.begin());
    const uint32_t from = to - 1;
    float along = inverse_lerp(times[from], times[to], time);
    // Holds the earlier key until `along` reaches 1, as it does at the held end of a clip.
    if (curve == clip_curve::step) along = std::floor(along);

    // Two keys are enough here; the outer places repeat them with no share, so that all four
    // indices are valid rows.
    key_mix mix{{from, from, to, to}, {0, 1 - along, along, 0}};
    if (curve == clip_curve::smooth) smooth_out(mix, *this, along);
    return mix;
}

}  // namespace talvik
