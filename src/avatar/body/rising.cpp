/*
 * Gets her up from a seat, the floor, a crawl or a ride with its own exit. `f_bench_up` asks
 * `may_leave` first, then undoes the sitting through `vacate`, and only then changes her posture
 * and starts the rise. `vacate` is shared with `f_ground_up` and `f_fw_end`, and empties
 * `bench_spot`, so callers that need the seat later keep their own copy.
 */
#include "appearance/cs_clothes.h"
#include "appearance/cs_customize.h"
#include "avatar/character/measures.h"
#include "avatar/character/seat_plans.h"
#include "avatar/cs_body.h"
#include "avatar/cs_cart.h"
#include "avatar/loose_props.h"
#include "avatar/shortcuts.h"
#include "companion/cs_chara.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"
#include "state/cs_main.h"
#include "state/interface.h"

namespace talvik {
namespace {

constexpr int rise_steps = 60;
constexpr int slip_steps = 30;  // off a float

bool blocked(vec3 center, float radius, layer_mask obstacles) {
    return !overlap_sphere(center, radius, {obstacles, false}).empty();
}

}  // namespace

void cs_body::f_bench_up() {
    const object seat = cs_body::bench_spot ? cs_body::bench_spot : f_check_bench(false);
    const seat_plan* plan = plan_for(seat);
    if (!plan) {
        // With no plan for the seat she rises as from the floor, but on a ring or a ride the call
        // does nothing.
        if (!is_any(sit_state, posture::on_swim_ring, posture::riding)) f_ground_up();
        return;
    }
    // Asked before anything is changed, so that a refusal leaves her seated as she was.
    if (!may_leave(seat)) return;

    target_bench = seat;
    vacate(seat);
    dismount_bicycle(seat);
    // Set only now, as `may_leave` judges by the posture that she sits in.
    sit_state = plan->leaving;
    rise_from_seat(seat, *plan, is_float(seat) ? slip_steps : rise_steps);
    if (plan->kind == seat_kind::bed) start(f_restore_sleep(seat));
}

bool cs_body::may_leave(object seat) {
    // A ring that drifts too fast keeps her without a message.
    if (sit_state == posture::on_swim_ring) return length(steered_body()->velocity()) <= fastest_ring;
    if (ride_under_way && seat.is_within(ride_under_way)) return refuse("notnow");
    if (sit_state != posture::riding) return true;

    const seat_kind kind = kind_of(seat);
    if (const auto cart = ride_of(seat).get<cs_cart>(); cart && cart->under_way()) return refuse("notnow");
    // The sphere reaches from 0.1 to 2.1 m along her up direction, and 1 m to each side.
    if (kind == seat_kind::bicycle && blocked(self().position() + self().up() * 1.1f, 1, round_bicycle)) {
        return refuse("poslock");
    }
    const bool tilted =
        is_any(kind, seat_kind::seesaw, seat_kind::rocking_horse, seat_kind::swing) && !is_level(ride_of(seat));
    if (tilted) swing_stop = true;  // `level_ride` comes back here
    return !tilted;
}

// What every way off a seat has to undo.
void cs_body::vacate(object seat) {
    if (!seat) return;
    // Tested before the next line overwrites the state, or the buttons would stay open. States not
    // listed there are kept.
    if (cs_main::gui_state == "gui_btns") ui().close("gui_btns");
    if (is_any(cs_main::gui_state, "gui_btns", "nogui", "eat")) cs_main::gui_state = "none";
    if (cs_chara::behavior == companion_behavior::eat) cs_chara::behavior = companion_behavior::follow;
    ui().close("trigger_menu");
    cs_body::bench_spot = {};
    if (is_swim_ring(seat)) frame_camera(camera_mode::follow);
    leave_seat(seat, "obj_chara");
}

void cs_body::f_ground_up() {
    vacate(cs_body::bench_spot);
    f_disable_kinematic();
    rise_from_floor();
}

void cs_body::f_crawl_up() {
    // Needs the room from 0.5 to 1.5 m above her to be free, and is checked before the posture
    // changes.
    if (blocked(self().position() + self().up(), 0.5f, player_mask)) return ui().say("poslock");
    enter(posture::leaving_crawl, "metarig|SitCrawlUp", rise_steps);
    f_capsule_reset();
}

void cs_body::f_fw_end() {
    if (!self().parent()) return;
    // Found through her parent, so it is looked up before `vacate` takes her off the seat.
    const object exit = self().parent().parent().child("obj_entrance/return_spot2");
    vacate(cs_body::bench_spot);
    sit_state = posture::free;
    f_rb_reset();
    animator_comp->play("metarig|AAAIdle");
    if (clothes) clothes->f_restore_tail();
    begin_walk({}, 0);
    reset_camera_height();
    // Without an exit she is already free to walk, but stays where she is.
    if (!exit) return;

    self().set_position(exit.position() + exit.forward());
    const object pillow = find_object("pf_pillow");
    // A pillow within her has moved along with her already; one left behind is brought only if it
    // is the current `gfref`.
    if (!pillow || cs_main::player.gfref != girl_slot::pillow || pillow.is_within(self())) return;
    // Detached first, so that it no longer moves with what it lay on, then set above the exit
    // while she stands in front of it.
    pillow.set_parent({});
    pillow.set_position(exit.position() + exit.up());
    loosen_pillow(pillow);
}

}  // namespace talvik
