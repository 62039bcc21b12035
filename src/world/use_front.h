#pragma once

#include <optional>

#include "platform/physics/collider.h"
#include "platform/scene/object.h"

namespace talvik {

// Where a body on foot feels for interaction points, and how squarely it must face one. The scan that chooses the use
// button's point asks here, and so do the tools that check and play a level, so that the three agree.
namespace use_reach {
constexpr float height = 0.5f;         // m above the feet, round the knees
constexpr float radius = 0.45f;        // m
constexpr float facing_within = 50;    // degrees between the way one faces and the way to a point's origin
constexpr float body_radius = 0.42f;   // m; the player's capsule keeps her this far from what she walks up to
constexpr float eye_ahead = 0.05f;     // m; the head marker stands a little before the feet
constexpr float standing_gap = 0.05f;  // m left between the body and a thing that she has walked up to
// Degrees: a point already offered stays offered this far round, unless another is faced more squarely, so that the
// use button does not flicker at the edge of facing it as her head sways where she stands.
constexpr float facing_kept = 60;
// Degrees between the way one faces and the nearest end of a thing's front, for one who stands close before it and is
// offered nothing else: at the end of a wide counter, held there by a post, she turns toward the post and still has
// the end of the display beside her.
constexpr float front_within = 80;
// Degrees, the same for one pressed against the pier beside a wide display, round its corner and behind its face: come
// up to the fruit by the keys, she is pushed into the pier turned toward it, with the display's end at her shoulder.
// Farther round, it is behind her.
constexpr float shoulder_within = 100;
// m; a point already offered stays within reach this much farther out, as it stays faced farther round.
constexpr float reach_kept = 0.1f;
// m; in a talk, while she stands still, the one spoken to stays within reach this much farther out.
constexpr float talk_kept = 0.5f;
// m from a thing's front to her eyes within which she stands against it, where the keys leave her; farther back, the
// way to a point's origin is no longer enough, and she must be turned to the thing itself.
constexpr float close_against = 0.6f;
// Degrees between the way she faces and the nearest end of a thing's front, for one who stands back from it; a point
// already offered stays so this much farther round.
constexpr float thing_within = 15;
constexpr float thing_kept = 10;
// Degrees between the way she faces and facing a front squarely, beyond which she is turned along it rather than to
// it, as she is who walks along a wall past a door.
constexpr float square_within = 60;
// Degrees: a person faced this squarely is spoken to rather than offered the seat beside her, which one who walks up
// to her never means; turned farther toward the seat, she is offered the seat.
constexpr float talk_within = 35;
// m, level, from her eyes to the head of a townsperson who sits: her knees and the bench hold one who walks up to her
// a step farther off than one who stands, so that from the middle of a train's aisle, turned to her, she is spoken to.
constexpr float seated_talk = 1.45f;
// m, level, to the head of a townsperson who sits, for one turned to her within `talk_within`: walking straight at her,
// the seat beside her comes within reach a step before she does.
constexpr float seated_talk_faced = 1.8f;

// Whether a point's volume is within reach of feet there.
bool touches(vec3 feet, object point);
// Whether one who looks from `eye`, turned to `yaw` degrees, faces the point's origin.
bool faces(vec3 eye, float yaw, vec3 origin);
}  // namespace use_reach

// The face of the thing whose use a point offers, on the side that people come from: the point's +Z. The thing is the
// point's parent, with the solid box that a player walks up to, or the parent's parent for a point that rides on a
// part of it, as a wardrobe's on its sliding door; a point without one is of a place, such as a date spot.
struct use_front {
    object thing;
    vec3 middle;       // on the point's floor, at the middle of the face
    vec3 along;        // unit, across the face
    vec3 out;          // unit, away from the thing
    float half_width;  // m
    float top;         // m; the height of the thing's box above the point's floor

    // The feet of one who stands squarely before the face, `aside` m along it from its middle.
    vec3 stand(float aside) const;
    // The yaw, in degrees, of one who faces the thing.
    float facing_yaw() const;
    // Whether a place is over the thing, as seen from above, or within `margin` m of it.
    bool is_over(vec3 place, float margin) const;

    // The thing's box in the point's frame: x along the face, y up from the point's floor, z out from the point.
    vec3 origin;
    vec3 low{INFINITY}, high{-INFINITY};
};

std::optional<use_front> front_of(object point);

// The solid box that `front_of` measures, found once by one who asks again and again: finding it reads every
// component of the point's parent, and of its parent's.
struct used_box {
    object thing;
    ref<box_collider> box;
};
std::optional<used_box> used_box_of(object point);
// Measured from a box that `used_box_of` found for the point, which must still be there.
use_front front_of(object point, const used_box& used);

}  // namespace talvik
