/*
 * Puts the companion on a seat or a bed and gets her off again. f_sit chooses between rising and
 * sitting down; f_bench_down tests the seat, keeps it in target_bench and passes it to sit_on, and
 * f_bench_up later reads it from there. A swing or seesaw that is not level puts her leaving off:
 * swing_stop remembers the wish, and level_ride calls f_bench_up again. The bed has its own way
 * out through f_restore_sleep, which runs on over several seconds and checks her state again after
 * its waits.
 */
#include "appearance/cs_clothes.h"
#include "appearance/cs_customize.h"
#include "avatar/character/measures.h"
#include "avatar/cs_cart.h"
#include "companion/cs_behavior.h"
#include "companion/cs_chara.h"
#include "companion/seat_plans.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/rigid_body.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr int settle_steps = 60;

// Has to pass before sit_on, which uses the seat's plan unchecked. The low table is judged by its
// spot alone, because f_bench_down walks her there and never reaches sit_on.
bool can_be_taken(object seat) {
    const seat_kind kind = kind_of(seat);
    if (kind == seat_kind::low_table) return static_cast<bool>(seat.child("trigger_cspot"));
    if (kind == seat_kind::bed && cs_main::player.timecount < cs_chara::bedtime) return false;
    // A tilt of exactly steepest_seat still passes.
    if ((is_float(seat) || kind == seat_kind::bicycle) && angle_between(seat.up(), world_up) > steepest_seat)
        return false;
    return companion_plan_for(seat) && (!is_float(seat) || float_is_ready(seat));
}

// On the other kinds f_bench_down hides her tail.
bool leaves_back_free(seat_kind kind) {
    using enum seat_kind;
    return is_any(kind, bench, swing, seesaw, carousel_horse, dolphin, low_table, bicycle);
}

bool leaves_hands_free(seat_kind kind) {
    return is_any(kind, seat_kind::bench, seat_kind::chair, seat_kind::gondola, seat_kind::deck_chair);
}

}  // namespace

// Rising is tested first and needs the idle tag; sitting down needs a free body that idles, walks
// or turns. Under other tags the call does nothing, so it cannot break into a movement halfway.
void cs_chara::f_sit() {
    using enum posture;
    const std::string& tag = animator_comp->state_tag();
    if (tag == "tag_idle" && sit_state == on_floor) return rise_from_floor();
    if (tag == "tag_idle" && (rests_on_seat(sit_state) || sit_state == asleep)) return f_bench_up();
    if (sit_state != free || !is_any(tag, "tag_idle", "tag_walk", "tag_rotate")) return;
    if (f_check_bench(false)) return f_bench_down();
    if (std::abs(sea_level) < dry_depth && floor_is_flat()) f_ground_down();
}

// Looks for the seat again, since it may have gone since f_sit saw it. A seat that is there but
// cannot be taken leaves her hold, her agent and her behaviour as they were.
void cs_chara::f_bench_down() {
    const object seat = f_check_bench(true);
    if (!seat) return give_up_seat();
    if (!can_be_taken(seat)) return;

    target_bench = seat;
    navmesh_comp->enabled = false;
    const seat_kind kind = kind_of(seat);
    if (!leaves_back_free(kind)) clothes->f_hide_tail();
    // The low table ends here: she walks to its spot and keeps what she holds.
    if (const object spot = seat.child("trigger_cspot"); kind == seat_kind::low_table) {
        return f_walkto_sit(spot.position(), spot.rotation());
    }
    if (!leaves_hands_free(kind)) clothes->f_change_hold({});
    if (is_any(kind, seat_kind::swing, seat_kind::seesaw)) steady_ride(seat);
    sit_on(seat);
}

void cs_chara::give_up_seat() {
    target_bench = {};
    clothes->f_restore_hold();
    // Only behaviours that were bringing her to a seat, or keeping her waiting, turn back to
    // following; another one, such as swimming, is left alone.
    if (is_any(behavior, companion_behavior::walktospot, companion_behavior::walktobench, companion_behavior::wait))
        behavior = companion_behavior::follow;
    sit_state = posture::free;
}

void cs_chara::sit_on(object seat) {
    const seat_plan plan = *companion_plan_for(seat);
    approach_seat(seat, plan);
    // Half a turn from the seat's own yaw: a seat at 90 degrees has her face -90.
    if (plan.kind == seat_kind::table_for_two) target_rot = from_euler(0, seat.euler().y - 180, 0);
    if (plan.kind == seat_kind::gondola) target_rot = seat.child("trigger_cspot").rotation();
    if (plan.kind == seat_kind::bed) lie_down();
}

void cs_chara::f_bench_move(float dist) {
    if (sit_state == posture::seated) slide_along_seat(dist);
}

void cs_chara::f_bench_up() {
    const object seat = target_bench.active() ? target_bench : f_check_bench(false);
    const std::optional<seat_plan> plan = companion_plan_for(seat);
    if (!plan) {
        // Her seat has been taken away under her.
        f_rb_reset();
        dress_for_day();
        obj_h_dummy.set_active(true);
        enter(posture::leaving_seat, "metarig|SitBenchUp", settle_steps);
        return appearance->f_reset_emotion(0);
    }
    // Nothing has changed yet at this point, so a refusal leaves her seated as before.
    if (!may_leave(seat)) return;
    sit_state = plan->leaving;
    vacate(seat);
    rise_from_seat(seat, *plan, settle_steps);
    if (plan->kind == seat_kind::bed) start(f_restore_sleep());
}

// A swim ring has to be slow enough and a cart standing. A swing or seesaw has to be level, and if
// it is not, swing_stop is set so that level_ride finishes the job. Poses other than these two may
// be left at once.
bool cs_chara::may_leave(object seat) {
    const object ride = ride_of(seat);
    if (const auto ring = ride.get<rigid_body>(); ring && sit_state == posture::on_swim_ring) {
        return length(ring->velocity()) <= fastest_ring;
    }
    if (sit_state != posture::riding) return true;
    if (const auto cart = ride.get<cs_cart>()) return !cart->under_way();
    swing_stop = is_any(kind_of(seat), seat_kind::seesaw, seat_kind::swing) && !is_level(ride);
    return !swing_stop;
}

void cs_chara::level_ride() {
    if (!swing_stop || !self().parent() || !ease_level(ride_of(self().parent()))) return;
    // Cleared before f_bench_up, because may_leave sets it again if the ride still does not count
    // as level.
    swing_stop = false;
    if (sit_state == posture::riding) f_bench_up();
}

void cs_chara::vacate(object seat) {
    if (is_any(kind_of(seat), seat_kind::dolphin, seat_kind::bicycle)) appearance->f_emotion("std");
    leave_seat(seat, "obj_player");
}

void cs_chara::f_swing() {
    constexpr float impulse = 30;  // N s
    push_swing(impulse);
}

// Whatever ends her night has to undo both steps, as f_restore_sleep and the branch for a lost
// seat in f_bench_up do.
void cs_chara::lie_down() {
    dress_for_bed();
    obj_h_dummy.set_active(false);
}

// Also from halfway through a walk to her spot or down onto the floor, which the night cuts short: a player who went
// to bed as she was sitting down on the floor left her there all night, and she woke on the floor.
void cs_chara::f_instant_sleep(object bed) {
    if (is_any(sit_state, posture::leaving_table, posture::asleep, posture::leaving_bed)) return;
    begin_walk({}, 0);
    behavior = companion_behavior::follow;
    walk_spot = {};
    navmesh_comp->enabled = false;
    clothes->f_change_hold({});
    lie_down();
    animator_comp->play("metarig|SleepIdle");
    f_enable_kinematic();
    target_bench = bed;
    // The player's plan serves here, as hers for a bed differs only in the clip. It is read
    // unchecked, so the object passed in must have a plan.
    self().set_pose(plan_for(bed)->place_on(bed, bscale), bed.rotation());
    sit_state = posture::asleep;
}

routine cs_chara::f_restore_sleep() {
    behavior = companion_behavior::follow;
    walk_spot = {};
    begin_walk({}, 0);
    co_await seconds(2.5f);
    dress_for_day();
    obj_h_dummy.set_active(true);
    // If she cannot step off, the routine ends here, already in day clothes.
    if (!step_off_bed()) co_return;
    co_await seconds(2);
    // A player who stood where she would step held her step until she moved.
    while (target_pos_counter > 0 && behavior == companion_behavior::follow) co_await seconds(0.25f);
    // Both are tested again, since she may have sat down or been given another task during the
    // waits.
    if (sit_state == posture::free && behavior == companion_behavior::follow)
        sibling<cs_behavior>()->f_check_apartment();
}

}  // namespace talvik
