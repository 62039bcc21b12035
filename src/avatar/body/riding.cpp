/*
 * Moves and poses her while she is on a ride. Horse and swing are pushed by calls of their own, a
 * bicycle takes her feet when she mounts and gives her pose back when she dismounts, and a swim
 * ring throws spray and ripples by its speed. `level_ride` completes a rise that `may_leave` put
 * off because the ride was tilted.
 */
#include "appearance/animation_layers.h"
#include "appearance/cs_clothes.h"
#include "avatar/character/seats.h"
#include "avatar/cs_bicycle.h"
#include "avatar/cs_body.h"
#include "avatar/putting_down.h"
#include "avatar/shortcuts.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_emitter.h"
#include "state/cs_main.h"
#include "world/buoyancy.h"
#include "world/cs_action.h"

namespace talvik {
namespace {

// Degrees that a rider leans back.
float lean_of(object rider) {
    // Wrapped to a signed angle: a pitch of 350 degrees is a lean of 10.
    return delta_angle(rider.euler().x, 0);
}

// Forces do not move a kinematic body, so it is released before the push. Null where the seat's
// parent has no body.
ref<rigid_body> set_going(object seat) {
    const auto ride = seat.parent().get<rigid_body>();
    if (ride) ride->set_kinematic(false);
    return ride;
}

void spray(object ring, float speed) {
    const auto drops = ring.child("ps_splash").get<particle_emitter>();
    if (!drops) return;
    // The speed is signed along the ring's forward: at 1 or less, and so when drifting the other
    // way, no drops fall.
    if (speed > 3) {
        if (random_int(0, 4) == 0) drops->emit(random_int(3, 10));
    } else if (speed > 1 && random_int(0, 5) == 0) {
        drops->emit(random_int(1, 5));
    }
}

}  // namespace

void cs_body::f_horse() {
    constexpr float torque = 100;  // N m
    // The lean picks the sign alone, never the strength: 0 degrees gives +100, -5 gives -100.
    if (const auto horse = set_going(self().parent()))
        horse->add_torque(self().right() * (lean_of(self()) > -1 ? torque : -torque));
}

void cs_body::f_swing() {
    constexpr float impulse = 35;  // N s
    push_swing(impulse);
}

void cs_body::level_ride() {
    if (!swing_stop || !self().parent() || !ease_level(ride_of(self().parent()))) return;
    // Cleared before the rise is tried again, since `may_leave` sets it anew if it still finds the
    // ride tilted.
    swing_stop = false;
    if (sit_state == posture::riding) f_bench_up();
}

void cs_body::mount_bicycle(object seat) {
    animator_comp->set_float("bicycle_speed", 0);
    animator_comp->play("metarig|LegsBicycle", anim_layer::legs);
    if (const auto bicycle = ride_of(seat).get<cs_bicycle>()) {
        bicycle->footl_bone = self().find_deep("foot.L");
        bicycle->footr_bone = self().find_deep("foot.R");
        bicycle->f_activate(bscale);
    }
}

void cs_body::dismount_bicycle(object seat) {
    if (kind_of(seat) != seat_kind::bicycle) return;
    if (const auto bicycle = ride_of(seat).get<cs_bicycle>()) bicycle->f_deactivate();
    // Both layers are emptied: mounting fills the legs, `pose_on_bicycle` the upper body.
    animator_comp->play("metarig|LegsNone", anim_layer::legs);
    animator_comp->play("metarig|UpperNone", anim_layer::upper_body);
}

// A pillow that rode along would be left on a bicycle in the water.
void cs_body::rescue_pillow_from(object seat) {
    const object pillow = kind_of(seat) == seat_kind::bicycle ? seat.child("pf_pillow") : object{};
    const object marker = pillow.child("pf_item_obtain");
    if (!marker) return;
    // Read before the marker that holds it is destroyed. The pillow then passes through her hands,
    // so the held item and `obj_hold` are both set before it is put down.
    cs_main::held() = marker.get<cs_action>()->obtain;
    marker.destroy();
    if (const auto shape = pillow.get<collider>()) shape->set_trigger(false);
    clothes->obj_hold = pillow;
    put_pillow_down({});
}

void cs_body::pose_on_bicycle() {
    const auto bicycle = riding_bicycle() ? ride_of(cs_body::bench_spot).get<cs_bicycle>() : nullptr;
    if (!bicycle) return;
    // Maps steering from -max..max to 0..1: straight ahead is 0.5, half of full lock 0.75.
    animator_comp->play("metarig|Bicycle", anim_layer::upper_body, (bicycle->steer_angle / bicycle->max_steer + 1) / 2);
    animator_comp->set_float("bicycle_speed", bicycle->rpm() / 200);
    // The pedals follow the phase of the leg animation, so that feet and pedals turn together.
    bicycle->f_pedals(animator_comp->phase(anim_layer::legs));
}

void cs_body::splash_round_ring() {
    if (sit_state != posture::on_swim_ring || !self().parent()) return;
    const object ring = self().parent().parent();
    spray(ring, dot(steered_body()->velocity(), ring.forward()));
    // Only the ripples wait for depth, movement and the cooldown; the spray above has its own
    // limits.
    if (sea_level <= 0.05f || walk_state == gait::idle || ps_cooldown.running()) return;

    for (const float hand : {-0.5f, 0.5f}) {
        buoyancy->pf_ripple.set_position(self().to_world({hand, 0, -0.7f}));
        emit_ripples(1);
    }
    // The hands' ripples moved this emitter, so it is brought back to her.
    buoyancy->pf_ripple.set_position(self().position());
    if (const auto ripples = ring.get<cs_buoyancy>()->pf_ripple.get<particle_emitter>()) ripples->emit(1);
    ps_cooldown.start(0.2f);
}

}  // namespace talvik
