/*
 * Puts the player to bed and gets her up again. f_begin_sleep changes her clothes, fixes her in
 * the bed's pose and lays a carried pillow beside her; f_restore_sleep removes that pillow, waits,
 * then dresses her and steps her off.
 */
#include "appearance/cs_clothes.h"
#include "appearance/cs_customize.h"
#include "avatar/character/seat_plans.h"
#include "avatar/cs_body.h"
#include "companion/cs_pillow.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "state/cs_main.h"

namespace talvik {

void cs_body::f_begin_sleep() {
    const object bed = find_object("trigger_bed");
    if (sit_state != posture::free || !bed) return;
    dress_for_bed();
    f_enable_kinematic();
    begin_walk({}, 0);
    self().set_pose(plan_for(bed)->place_on(bed, bscale), bed.rotation());
    sit_state = posture::asleep;

    // Before the hand is emptied: lay_pillow_in takes the pillow out of obj_hold, so f_change_hold
    // doesn't find it there.
    const bool with_pillow = lay_pillow_in(bed);
    clothes->f_change_hold({});
    animator_comp->play(with_pillow ? "metarig|SleepPIdle" : "metarig|SleepIdle");
}

// It stays in the hand's slot, and so is back in the hand in the morning.
bool cs_body::lay_pillow_in(object bed) {
    const object place = bed.child("trigger_pillow");
    const bool carried = cs_main::f_check_pillow() == cs_main::pillow_state::carried && clothes->obj_hold;
    // A pillow already in place keeps a second one out, and the carried one is then put away like
    // any other held thing.
    if (!carried || !place || place.child("pf_pillow")) return false;

    const object pillow = std::exchange(clothes->obj_hold, {});
    pillow.child("trigger_pillow").set_active(false);
    pillow.set_parent(place);
    pillow.set_local_scale(vec3{1});
    pillow.set_layer(layer::companion);
    if (const auto shape = pillow.get<cs_pillow>()) {
        shape->mode = 1;
        shape->f_reset();
    }
    pillow.set_pose(place.position() + place.right() * bscale / 4.0f, place.rotation());
    // As a trigger on a kinematic body, it neither pushes the sleeper nor falls.
    if (const auto volume = pillow.get<collider>()) {
        volume->set_trigger(true);
        volume->enabled = true;
    }
    if (const auto body = pillow.get<rigid_body>()) body->set_kinematic(true);
    return true;
}

routine cs_body::f_restore_sleep(object bed) {
    bed.child("trigger_pillow/pf_pillow").destroy();
    co_await seconds(2.5f);
    dress_for_day();
    step_off_bed();
}

}  // namespace talvik
