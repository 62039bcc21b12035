#include "appearance/cs_skirt.h"

#include "appearance/body_motion.h"
#include "appearance/cs_clothes.h"
#include "platform/animation/animator.h"
#include "platform/scene/declare.h"

namespace talvik {
namespace {

// Degrees for each rad/s of turning: the front, side and back of one ring of bones.
constexpr vec3 short_swing{5, 4, -4};
constexpr vec3 long_swing{1, 2, -2};
constexpr vec3 hem_swing{2, 3, -3};

// The cloth trails round the body; it is never lifted.
void swing_ring(const std::array<object, 3>& left, const std::array<object, 3>& right, vec3 angles) {
    for (const auto* ring : {&left, &right}) {
        (*ring)[0].turn({0, 0, angles.x});
        (*ring)[1].turn({ring == &left ? angles.y : -angles.y, 0, 0});
        (*ring)[2].turn({0, 0, angles.z});
    }
}

}  // namespace

TALVIK_COMPONENT(cs_skirt) {
    FIELDS(plain_skirt);
    type.order(10);
}

void cs_skirt::on_after_animation() {
    if (!clothes_) clothes_ = sibling<cs_clothes>();
    if (motion_.body() != self()) motion_ = body_motion_source{self()};
    const body_rig& rig = clothes_->rig();
    if (!rig.motion || !rig.motion->live()) return;
    swing_ = lerp(swing_, rig.motion->has_tag("tag_run") ? 0 : motion_.now().turn_rate, 10 * frame_time);
    // A body that is posed only now and then keeps its last pose between, swing and all: turned again, the skirt would
    // creep until the next pose and then snap back.
    if (!rig.motion->posed()) return;
    swing_ring(rig.left.skirt, rig.right.skirt, (plain_skirt ? short_swing : long_swing) * swing_);
    if (!plain_skirt) swing_ring(rig.left.lower_skirt, rig.right.lower_skirt, hem_swing * swing_);
}

}  // namespace talvik
