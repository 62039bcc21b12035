/*
 * Carries the player's moves between postures to their end. While a move is under way its target
 * is kept on a seat that itself moves; once the walk reports arrival, the posture that stood for
 * the move gives way to the one it leads to. Both halves work from `target_bench`, which is
 * dropped when the body is free again.
 */
#include "appearance/cs_clothes.h"
#include "avatar/character/seat_plans.h"
#include "avatar/cs_body.h"
#include "avatar/shortcuts.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_obstacle.h"
#include "state/activity.h"
#include "state/cs_main.h"

namespace talvik {

void cs_body::follow_moving_seat() {
    // A target of exactly zero counts as no target.
    if (target_pos == vec3{}) return;
    const seat_kind kind = kind_of(target_bench);
    const bool boarding = is_any(sit_state, posture::entering_seat, posture::entering_water_seat);
    if (kind == seat_kind::gondola && (boarding || sit_state == posture::leaving_seat)) {
        // The gondola is tracked both ways: the target lies 0.28 ahead of its origin for getting
        // in and 0.7 ahead for getting out.
        target_pos = at_own_height(target_bench.position() + target_bench.forward() * (boarding ? 0.28f : 0.7f));
    } else if (boarding && (kind == seat_kind::bicycle || is_float(target_bench))) {
        // Bicycles and floats are tracked only while boarding, and here the rotation follows too.
        target_pos = plan_for(target_bench)->place_on(target_bench, bscale);
        target_rot = target_bench.rotation();
    }
}

void cs_body::arrive() {
    // Kept aside because the cases below overwrite `sit_state`, while the camera test after them
    // needs the posture of the move itself.
    const posture on_the_way = sit_state;
    switch (on_the_way) {
        case posture::leaving_seat:
        case posture::leaving_table:
        case posture::leaving_water_seat:
            if (clothes) clothes->f_restore_tail();
            // Undoes the switching off in arrive_on_seat(). Getting up from the floor joins in
            // below this, needing only the kinematic state undone.
            sibling<nav_obstacle>()->enabled = true;
            [[fallthrough]];
        case posture::leaving_floor:
            f_disable_kinematic();
            sit_state = posture::free;
            break;
        case posture::entering_seat:
        case posture::entering_table: f_check_occupied(target_bench) ? arrive_on_seat() : f_bench_up(); break;
        case posture::entering_water_seat: settle_on_seat(); break;
        case posture::walking_to_floor: sit_on_floor(); break;
        case posture::entering_floor: settle_on_floor(); break;
        case posture::catching: sit_state = posture::free; break;
        case posture::entering_crawl: sit_state = posture::crawling; break;
        case posture::leaving_crawl: sit_state = posture::on_floor; break;
        case posture::swimming_to_ladder: start(f_swim_up()); break;
        default: break;
    }
    // These keep the camera as it is: a gesture, a walk that a scene frames itself, and the climb that it follows.
    if (!is_any(on_the_way, posture::free, posture::catching, posture::walking_to_floor, posture::swimming_to_ladder,
                posture::leaving_bed)) {
        reset_camera_height();
    }
    if (sit_state == posture::free) target_bench = {};
}

void cs_body::arrive_on_seat() {
    settle_on_seat();
    // A body at a table keeps its obstacle enabled and skips all that concerns rides.
    if (sit_state == posture::at_table) return;
    sibling<nav_obstacle>()->enabled = false;
    const seat_kind kind = kind_of(target_bench);
    if (kind == seat_kind::bicycle) mount_bicycle(target_bench);
    if (!is_any(kind, seat_kind::seesaw, seat_kind::carousel_horse, seat_kind::rocking_horse, seat_kind::swing)) return;
    swing_stop = false;
    // The carousel horse has `swing_stop` cleared like the others but opens no buttons.
    if (kind != seat_kind::carousel_horse) open_activity("ride_buttons");
}

}  // namespace talvik
