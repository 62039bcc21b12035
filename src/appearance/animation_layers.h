// The layers of the two controllers that every body uses. A later layer covers an earlier one on the bones of its
// mask, except while it rests in its empty state.
#pragma once

namespace talvik::anim_layer {

inline constexpr int body = 0;
inline constexpr int holds = 1;       // also arm poses and eating; rests in "metarig|HoldNone"
inline constexpr int right_hand = 2;  // rests in "metarig|RHandNone"
inline constexpr int gestures = 3;
inline constexpr int tools = 4;       // rests in "metarig|HoldSNone"
inline constexpr int upper_body = 5;  // rests in "metarig|UpperNone"
inline constexpr int legs = 6;        // rests in "metarig|LegsNone"

}  // namespace talvik::anim_layer
