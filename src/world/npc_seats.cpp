// A pupil sits down at a college desk to study, and gets up again to go home, by the same steps as the player.
#include "appearance/cs_clothes.h"
#include "avatar/character/seat_plans.h"
#include "avatar/character/seats.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "world/cs_npc.h"

namespace talvik {
namespace {

constexpr int rising_steps = 125;  // 2.5 s
const item_value study_book{"90009"};

void show_open_book(object seat, bool shown) {
    seat.parent().child("obj_book_open").set_active(shown);
}

}  // namespace

object cs_npc::desk_in_reach() {
    const object seat = f_check_bench(true);
    return is_desk(seat) || (behavior == npc_behavior::customer && seat.name() == "trigger_2desk") ? seat : object{};
}

void cs_npc::f_bench_down() {
    sit_down_at(desk_in_reach(), false);
}

void cs_npc::sit_down_at(object seat, bool far_side) {
    if (sub_behavior == npc_sub_behavior::npctalk) return;
    const seat_plan* plan = plan_for(seat);
    // Taken meanwhile: she walks on.
    if (!plan) {
        sub_behavior = npc_sub_behavior::wait;
        return advance(false);
    }
    if (navmesh_comp) navmesh_comp->enabled = false;
    clothes->f_change_hold({});
    clothes->f_hide_tail();
    show_open_book(seat, true);
    target_bench = seat;
    // She walks in on her own feet, as far as beside the chair.
    f_disable_kinematic();
    approach_seat(seat, *plan, far_side);
    sub_behavior = npc_sub_behavior::move;
}

void cs_npc::f_bench_up() {
    const seat_plan* plan = plan_for(target_bench);
    if (sub_behavior == npc_sub_behavior::npctalk || sit_state != posture::at_table || !plan) return;
    show_open_book(target_bench, false);
    clothes->f_change_hold({});
    sub_behavior = npc_sub_behavior::move;
    sit_state = plan->leaving;
    // A player who stands where she would step off is not walked out of the way: she steps off on the other side.
    const bool at_table = is_desk(target_bench) || kind_of(target_bench) == seat_kind::table_for_two;
    const bool far_side = at_table && player_stands_at(exit_from(target_bench, *plan)) &&
                          nearest_walkable(exit_from(target_bench, *plan, true), 0.3f);
    rise_from_seat(target_bench, *plan, rising_steps, far_side);
}

// The end of a walk onto a chair or off it.
void cs_npc::arrive() {
    if (sit_state == posture::entering_table) {
        settle_on_seat();
        if (behavior == npc_behavior::customer) {
            show_seat_marker(false);
            settle_state(npc_sub_behavior::wait);
            start(f_cafe_order());
            return f_fix_height();
        }
        clothes->f_change_hold(study_book);
        settle_state(npc_sub_behavior::study);
        if (homeward) start(f_returnwp(0));
    } else if (sit_state == posture::leaving_table) {
        sit_state = posture::free;
        f_disable_kinematic();
        clothes->f_restore_tail();
        clothes->f_restore_hold();
        if (behavior == npc_behavior::customer) show_seat_marker(true);
        target_bench = {};
        if (behavior == npc_behavior::customer) leave_table();
        settle_state(npc_sub_behavior::walk);
        start(f_returnwp(0));
    }
    f_fix_height();
}

}  // namespace talvik
