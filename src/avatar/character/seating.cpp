/*
 * Takes a character onto a seat and off it again, as the seat's plan says. `approach_seat` sets an
 * entering posture and begins a walk; `settle_on_seat` turns that posture into a resting one;
 * `rise_from_seat` walks the body to an exit, and `leave_seat` gives the ride or float back. They
 * share the posture, the current walk and `target_bench`, which must name the seat before
 * `settle_on_seat` runs. The rest tests the floor and handles going to bed and getting up.
 */
#include "appearance/cs_clothes.h"
#include "appearance/cs_customize.h"
#include "avatar/character/character.h"
#include "avatar/character/measures.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"
#include "world/buoyancy.h"

namespace talvik {

// With `occupied` set, a seat that somebody else holds comes back empty; without it, the seat in
// reach is returned even if taken.
object character::f_check_bench(bool occupied) {
    const object seat = seat_in_reach(self().position());
    return occupied ? f_check_occupied(seat) : seat;
}

object character::f_check_occupied(object seat) {
    return seat_is_free(seat, self()) ? seat : object{};
}

// A desk is reached in two legs: first to the side of its chair, `exit.x` away (0.7 m to the left
// for `desk_left`, to the right with `far_side`), then onto it by `f_target_pos`.
void character::approach_seat(object seat, const seat_plan& plan, bool far_side) {
    constexpr int steps = 90;
    pose() = plan.entering;
    audio_src->play_one_shot("sfx/sfx_impact");
    animator_comp->play(plan.sit_clip);
    const vec3 beside_chair = seat.position() + seat.right() * (far_side ? -plan.exit.x : plan.exit.x);
    begin_walk(is_desk(seat) ? beside_chair : plan.place_on(seat, bscale), seat.rotation(), steps);
    if (plan.way == seat_plan::approach::glide) f_enable_kinematic();
    if (plan.entering == posture::entering_water_seat) self().set_parent(seat);
    if (plan.kind == seat_kind::deck_chair && appearance) appearance->f_emotion("sleep");
    if (is_desk(seat)) start(f_target_pos(plan.place_on(seat, bscale), seat));
    if (!is_float(seat)) return;
    // `unload_float` puts the float back on the scenery layer when its last rider goes.
    seat.parent().set_layer(layer::seats);
    if (const auto afloat = seat.parent().get<cs_buoyancy>()) afloat->f_splash_delay(0.5f);
}

// From beside a desk's chair onto it.
routine character::f_target_pos(vec3 position, object seat) {
    constexpr float beside_chair = 0.5f;  // s
    constexpr int steps = 60;
    co_await seconds(beside_chair);
    // During the wait she may have risen or chosen another seat, and then the second leg must not
    // start. `at_table` is accepted because the first leg may already have settled her, which is
    // also why the body is released and the posture set back below.
    if (target_bench != seat || !is_any(pose(), posture::entering_table, posture::at_table)) co_return;
    f_disable_kinematic();
    pose() = posture::entering_table;
    begin_walk(position, steps);
}

// Call this while the posture is still the entering one. A second call at a desk would pass
// `at_table` to `resting_on`, which falls through to `seated`.
void character::settle_on_seat() {
    f_enable_kinematic();
    pose() = resting_on(target_bench, pose());
}

posture character::resting_on(object seat, posture entering) {
    using enum seat_kind;
    const seat_kind kind = kind_of(seat);
    if (entering == posture::entering_table) return posture::at_table;
    if (entering == posture::entering_water_seat) {
        if (is_float(seat)) load_float(seat);
        if (kind == deck_chair) return posture::on_deck_chair;
        return is_swim_ring(seat) ? posture::on_swim_ring : posture::on_dolphin;
    }
    const bool astride = is_any(kind, seesaw, carousel_horse, rocking_horse);
    // Only the kinds that get past this line are parented here, so that the body moves with the
    // ride.
    if (!astride && !is_any(kind, swing, bicycle, coaster)) return kind == train ? posture::in_train : posture::seated;
    self().set_parent(seat);
    if (astride) animator_comp->cross_fade_seconds("metarig|SitSawIdle", 0.2f);
    if (kind == swing) animator_comp->cross_fade_seconds("metarig|SwingIdle", 0.2f);
    return posture::riding;
}

void character::slide_along_seat(float dist) {
    constexpr int steps = 30;
    animator_comp->play("metarig|SitMove");
    pose() = posture::entering_seat;
    begin_walk(self().position() + self().right() * dist, steps);
}

void character::push_swing(float impulse) {
    constexpr float highest = 50;  // degrees
    const object seat = self().parent();
    // The parent is the swing's seat, set by `resting_on`. The pitch is compared as a signed
    // difference, so 340 degrees counts as 20 and passes, while 300 counts as 60 and is refused.
    if (!seat || std::abs(delta_angle(self().euler().x, 0)) > highest) return;
    animator_comp->play("metarig|Swing");
    const auto swing = ride_of(seat).get<rigid_body>();
    if (!swing) return;
    // `steady_ride` leaves the swing kinematic, and an impulse does not move a kinematic body.
    swing->set_kinematic(false);
    swing->add_impulse(self().forward() * impulse);
}

void character::rise_from_seat(object seat, const seat_plan& plan, int steps, bool far_side) {
    // Taken before the walk begins, since the exit is measured from where the body now sits and
    // how it is turned.
    const vec3 exit = exit_from(seat, plan, far_side);
    audio_src->play_one_shot("sfx/sfx_impact");
    animator_comp->cross_fade_seconds(plan.rise_clip, plan.kind == seat_kind::deck_chair ? 0.3f : 0.1f);
    target_bench = seat;
    begin_walk(exit, from_euler(0, self().euler().y, 0), steps);
    if (plan.kind != seat_kind::gondola) self().set_parent({});
    // A sleeper stays kinematic until `step_off_bed` releases her.
    if (!is_any(plan.kind, seat_kind::swing, seat_kind::bed)) f_disable_kinematic();
}

void character::leave_seat(object seat, std::string_view fellow) {
    const seat_kind kind = kind_of(seat);
    if (appearance && is_any(kind, seat_kind::bed, seat_kind::deck_chair)) appearance->f_reset_emotion(0);
    if (const auto ride = ride_of(seat).get<rigid_body>();
        ride && is_any(kind, seat_kind::swing, seat_kind::rocking_horse)) {
        ride->set_kinematic(false);
    }
    if (!is_float(seat)) return;
    // While the other rider is still a child of the seat, the float keeps its loaded density and
    // its layer; the last one off unloads it.
    if (!seat.child(fellow)) unload_float(seat);
    if (const auto afloat = seat.parent().get<cs_buoyancy>()) afloat->f_splash();
}

vec3 character::exit_from(object seat, const seat_plan& plan, bool far_side) const {
    if (is_float(seat)) return free_exit(float_exits, round_bicycle | others_afloat);
    if (plan.kind == seat_kind::bicycle) return free_exit(bicycle_exits, round_bicycle);
    const vec3 exit = far_side ? vec3{-plan.exit.x, plan.exit.y, plan.exit.z} : plan.exit;
    return self().position() + self().rotation() * exit;
}

// Casts four rays down, each from half a metre up and half a metre out, and wants the same height
// from all to the rounded millimetre. Heights of 0.1196 and 0.1204 m both give 120 and pass;
// 0.1204 and 0.1206 give 120 and 121 and fail. A ray that finds no floor within 10 m fails too.
bool character::floor_is_flat() const {
    std::optional<int> height;
    for (const vec3 side : {self().forward(), -self().forward(), self().right(), -self().right()}) {
        const auto floor = raycast(self().position() + (world_up + side) * 0.5f, -world_up, 10, {player_mask, false});
        if (!floor) return false;
        const int millimetres = round_to_int(floor->point.y * 1000);
        if (std::exchange(height, millimetres).value_or(millimetres) != millimetres) return false;
    }
    return true;
}

// `dress_for_day` undoes the hat, tail and projector; the sleeping face is reset by `leave_seat`.
void character::dress_for_bed() {
    clothes->f_hide_hat();
    clothes->f_hide_tail();
    self().child("player_projector").set_active(false);
    appearance->f_emotion("sleep");
}

bool character::step_off_bed() {
    constexpr float step = 0.35f;  // m
    constexpr int steps = 50;
    if (pose() != posture::leaving_bed) return false;
    f_disable_kinematic();
    // Leaving `leaving_bed` makes the step happen once: the next call returns false at the test
    // above.
    pose() = posture::leaving_table;
    begin_walk(self().position() + self().forward() * step, steps);
    // A player who has come to the bedside stands where she steps; one who rose from a seat beside her does not.
    walk_minds_player = true;
    return true;
}

void character::dress_for_day() {
    clothes->f_restore_hold();
    clothes->f_restore_hat();
    clothes->f_restore_tail();
    self().child("player_projector").set_active(true);
}

}  // namespace talvik
