/*
 * Carries her into and out of seats, the floor and cabins. sit_state names the movement under way;
 * follow_moving_seat keeps its goal on a seat that moves, and arrive turns the finished movement
 * into the next posture. The warps skip the walking: they reset her body and animation, place her
 * directly, and set posture and behavior to match.
 */
#include "appearance/cs_clothes.h"
#include "appearance/cs_customize.h"
#include "avatar/cs_body.h"
#include "companion/cs_behavior.h"
#include "companion/cs_chara.h"
#include "companion/places.h"
#include "companion/seat_plans.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "state/cs_main.h"
#include "state/needs.h"

namespace talvik {

void cs_chara::f_ground_down() {
    // What she holds can stop her only while she stands free; when arrive calls this at the end of
    // walking_to_floor, she sits down regardless.
    if (sit_state == posture::free && blocks_sitting(cs_main::partner().equip[outfit::held])) return;
    sit_on_floor();
    if (kind_of(cs_body::bench_spot) == seat_kind::low_table) clothes->f_change_hold({});
}

void cs_chara::follow_moving_seat() {
    // A zero target_pos means that there is no goal to move along.
    if (target_pos == vec3{}) return;
    const object spot = target_bench.child("trigger_cspot");
    const bool leaving = sit_state == posture::leaving_seat;
    if (kind_of(target_bench) == seat_kind::gondola && spot && (leaving || sit_state == posture::entering_seat)) {
        // Boarding a gondola, she heads for the spot itself; leaving, for a point 0.4 m in front
        // of it, taken anew because the cabin moves.
        target_pos = spot.position() + spot.forward() * (leaving ? 0.4f : 0);
    } else if (const auto plan = companion_plan_for(target_bench); plan && sit_state == posture::entering_water_seat) {
        target_pos = plan->place_on(target_bench, bscale);
        target_rot = target_bench.rotation();
    }
}

void cs_chara::arrive() {
    switch (sit_state) {
        case posture::leaving_seat:
        case posture::leaving_table:
        case posture::leaving_water_seat:
        case posture::leaving_floor: stand_free(); break;
        case posture::catching: sit_state = posture::free; break;
        case posture::entering_seat:
        case posture::entering_table:
        case posture::entering_water_seat: arrive_on_seat(); break;
        case posture::walking_to_floor: f_ground_down(); break;
        case posture::entering_floor: settle_on_floor(); break;
        case posture::swimming_to_ladder: start(f_swim_up()); break;
        default: break;
    }
    // Cleared only after the switch, since arrive_on_seat still needs the bench. It covers
    // whichever case has left her free.
    if (sit_state == posture::free) target_bench = {};
}

void cs_chara::arrive_on_seat() {
    // A false answer from f_check_occupied makes the seat contested; water seats are not asked
    // about. A contested or inactive seat sends her back up, and a waiting companion goes back to
    // following.
    const bool contested = sit_state != posture::entering_water_seat && !f_check_occupied(target_bench);
    if (!target_bench.active() || contested) {
        if (behavior == companion_behavior::wait) behavior = companion_behavior::follow;
        return f_bench_up();
    }
    settle_on_seat();
    const seat_kind kind = kind_of(target_bench);
    if (kind == seat_kind::swing) behavior = companion_behavior::swing;
    if (kind == seat_kind::dolphin) appearance->f_emotion("dolphin");
    if (kind == seat_kind::bicycle) appearance->f_emotion("bicycle");
}

void cs_chara::stand_free() {
    f_disable_kinematic();
    sit_state = posture::free;
    clothes->f_restore_tail();
    clothes->f_restore_hold();
}

void cs_chara::f_spot_warp(object spot) {
    if (!self().active() || !spot) return;
    f_rb_reset();
    animator_comp->play("metarig|AAAIdle");
    dress_for_day();
    begin_walk({}, 0);
    // The agent is off while she is moved and comes back at the new place, so that it does not
    // steer her from the old one.
    navmesh_comp->enabled = false;
    self().set_position(spot.position());
    sibling<cs_behavior>()->f_navmesh_enable();

    behavior = companion_behavior::follow;
    // Has to come before the next line, which overwrites the posture tested here. Scripted and
    // bonfire postures outlast the warp.
    if (is_any(sit_state, posture::asleep, posture::leaving_bed)) obj_h_dummy.set_active(true);
    if (!is_any(sit_state, posture::scripted, posture::at_bonfire)) sit_state = posture::free;
    appearance->f_reset_emotion(0);
}

void cs_chara::f_fw_warp() {
    const object cabin = cs_main::obj_player.parent();
    const object spot = cabin.child("trigger_fw/trigger_cspot");
    if (!spot) return;
    // She is made free and her body reset first, so that f_bench_down below starts from standing,
    // whatever she was doing.
    sit_state = posture::free;
    f_rb_reset();
    animator_comp->play("metarig|AAAIdle");
    navmesh_comp->enabled = false;
    behavior = companion_behavior::fw;
    ignore_layer_pair(layer::player, layer::companion);

    walk_spot = spot;
    self().set_pose(spot.position() + spot.forward() * 0.3f, spot.rotation());
    self().set_parent(cabin);
    f_bench_down();
}

void cs_chara::f_fw_end() {
    // Looked up while she is still a child of the cabin, because the path to the entrance runs
    // through her parent.
    const object entrance = self().parent().parent().child("obj_entrance");
    // A seated rider is no loose body, so the cabin's volume would not let her go.
    self().set_parent({});
    f_spot_warp(nearest_child(entrance, cs_main::obj_player.position(), {"return_spot1", "return_spot2"}));
}

}  // namespace talvik
