/*
 * Describes, one table row for each kind, how the player gets onto a seat, where she rests on it
 * and how she gets off, and finds the row by the kind that the seat's name gives.
 * `character::approach_seat` works from the entering half of a row, and from the exit's x at a
 * desk; `rise_from_seat` works from the clip and exit of the other half.
 */
#include "avatar/character/seat_plans.h"

namespace talvik {
namespace {

using enum seat_kind;
using enum seat_plan::approach;

// The entering posture also decides how the body rests: `character::resting_on` turns `to_table`
// into `at_table`, and `to_water` into one of the postures on the water seats.
constexpr posture to_seat = posture::entering_seat, off_seat = posture::leaving_seat;
constexpr posture to_table = posture::entering_table, off_table = posture::leaving_table;
constexpr posture to_water = posture::entering_water_seat, off_water = posture::leaving_water_seat;

// As an exit, this leaves a sleeper where she lies. For floats and the bicycle `exit_from`
// searches for a free place and does not read it.
constexpr vec3 none{0, 0, 0};
// Scaled before it is added to `place`: at a desk with 0.53, a body of scale 1 sits at z = 0.53 -
// 0.333 = 0.197, one of scale 0.9 at 0.53 - 0.3 = 0.23.
constexpr vec3 at_desk{0, 0, -1 / 3.0f};
constexpr vec3 astride{0, 1 / 2.0f, 1 / 8.0f};
constexpr vec3 in_ring{0, 1 / 2.8f, 0};

// Floats and the bicycle are left wherever there is room.
// clang-format off
constexpr seat_plan plans[] = {
    {bench,          "metarig|SitBench",   to_seat,  walk,  {0, 0, 0.28f},  none,                      "metarig|SitBenchUp",   off_seat,  {0, 0, 0.4f}},
    {chair,          "metarig|SitBench",   to_seat,  walk,  {0, 0, 0.28f},  none,                      "metarig|SitBenchUp",   off_seat,  {0, 0, 0.4f}},
    {gondola,        "metarig|SitBench",   to_seat,  walk,  {0, 0, 0.28f},  none,                      "metarig|SitBenchUp",   off_seat,  {0, 0, 0.4f}},
    {coaster,        "metarig|SitBench",   to_seat,  walk,  {0, 0, 0.28f},  none,                      "metarig|SitBenchUp",   off_seat,  {0, 0, 0.4f}},
    {train,          "metarig|SitTrain",   to_seat,  glide, none,           {0, 1 / 2.1f, 1 / 3.0f},   "metarig|SitTrainUp",   off_seat,  {0, 0, -0.6f}},
    {desk_left,      "metarig|SitCafe",    to_table, walk,  {0, 0, 0.53f},  at_desk,                   "metarig|SitCafeUp",    off_table, {-0.7f, 0, -0.53f}},
    {desk_right,     "metarig|SitCafe",    to_table, walk,  {0, 0, 0.53f},  at_desk,                   "metarig|SitCafeUp",    off_table, {0.7f, 0, -0.53f}},
    {table_for_two,  "metarig|SitCafe",    to_table, walk,  {0, 0, 0.2f},   at_desk,                   "metarig|SitCafeUp",    off_table, {-0.9f, 0, -0.2f}},
    {deck_chair,     "metarig|SitDeck",    to_water, glide, none,           {0, 1 / 3.0f, 0},          "metarig|SitDeckUp",    off_water, {0.8f, 0, 0.5f}},
    {swim_ring,      "metarig|Swimring",   to_water, glide, none,           in_ring,                   "metarig|SwimringUp",   off_water, none},
    {double_ring,    "metarig|Swimring",   to_water, glide, {0, 0, -0.4f},  in_ring,                   "metarig|SwimringUp",   off_water, none},
    {dolphin,        "metarig|SitDolphin", to_water, glide, {0, -0.17f, 0}, astride,                   "metarig|SitDolphinUp", off_water, none},
    {swing,          "metarig|SitBench",   to_seat,  glide, none,           {0, 1 / 2.1f, -1 / 3.0f},  "metarig|SitBenchUp",   off_seat,  {0, 0, 0.4f}},
    {seesaw,         "metarig|SitSaw",     to_seat,  glide, none,           astride,                   "metarig|SitSawUp",     off_seat,  {0, 0, -0.6f}},
    {carousel_horse, "metarig|SitSaw",     to_seat,  glide, none,           astride,                   "metarig|SitSawUp",     off_seat,  {0, 0, -0.85f}},
    {rocking_horse,  "metarig|SitSaw",     to_seat,  glide, none,           astride,                   "metarig|SitSawUp",     off_seat,  {0, 0, -0.85f}},
    {bicycle,        "metarig|SitBicycle", to_seat,  glide, none,           {0, 1 / 20.0f, 1 / 1.65f}, "metarig|SitSawUp",     off_seat,  none},
    {bed,            "metarig|SleepIdle",  posture::asleep, glide, none,    {0, 1 / 2.2f, 0},          "metarig|SleepUp",      posture::leaving_bed, none},
};
// clang-format on

}  // namespace

// The pointer leads into the constant table, so nobody frees it. Test it before use: a low table
// has no row, nor has an object with an unlisted name, whose kind is `unknown`.
const seat_plan* plan_for(object seat) {
    const seat_plan* found = std::ranges::find(plans, kind_of(seat), &seat_plan::kind);
    return found != std::end(plans) ? found : nullptr;
}

}  // namespace talvik
