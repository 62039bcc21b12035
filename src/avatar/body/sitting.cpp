/*
 * Turns one sit command into both sitting down and getting up. f_sit_on sends whoever isn't
 * standing to rise_if_resting, and otherwise looks for a seat, or for clear floor where there is
 * none. Chosen seats pass through take_seat, which f_bench_down also uses; it records the seat in
 * bench_spot and target_bench, then walks her to a low table or hands over to sit_on. Crawling
 * starts from sitting on the floor, and f_bench_move slides a seated body along target_bench.
 */
#include "appearance/animation_layers.h"
#include "appearance/cs_clothes.h"
#include "avatar/character/measures.h"
#include "avatar/character/seat_plans.h"
#include "avatar/cs_body.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "state/activity.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "state/needs.h"

namespace talvik {
namespace {

constexpr int settle_steps = 60;

// A low table needs just its spot, as take_seat walks her there without a plan. The other kinds
// need a plan, which sit_on dereferences unchecked.
bool can_be_taken(object seat) {
    if (kind_of(seat) == seat_kind::low_table) return static_cast<bool>(seat.child("trigger_spot"));
    return plan_for(seat) && kind_of(seat) != seat_kind::bed && (!is_float(seat) || float_is_ready(seat));
}

bool leaves_back_free(seat_kind kind) {
    return is_any(kind, seat_kind::bench, seat_kind::swing, seat_kind::seesaw, seat_kind::carousel_horse,
                  seat_kind::rocking_horse, seat_kind::low_table);
}

}  // namespace

void cs_body::f_sit() {
    f_sit_on({});
}

// A seat's point is offered a little farther out than the sit button's search reaches, from the aisle beside a desk's
// chair: there its use button said that there was nowhere to sit.
void cs_body::f_sit_on(object meant) {
    const bool standing = sit_state == posture::free;
    // A running target_pos_counter holds back both sitting and rising, an event game sitting
    // alone: who already sits can still get up.
    if (target_pos_counter > 0 || (standing && cs_main::vr != event_game::none)) return;
    if (tool_raised()) f_wgun_reset();
    if (standing && blocks_sitting(cs_main::held())) return ui().say("handsfull");
    if (!standing) return rise_if_resting();
    if (!is_any(animator_comp->state_tag(), "tag_idle", "tag_walk", "tag_rotate")) return;

    const object seat = meant ? meant : seat_to_sit_on();
    if (!seat) {
        // Beside a seat that she cannot come to from where she stands, across its back, she stays on her feet.
        if (seat_beside(self().position())) return ui().say("cantsit");
        if (std::abs(sea_level) >= dry_depth) return;
        return floor_is_clear() ? sit_on_floor() : ui().say("cantsit");
    }
    // Steadied before the next line measures its tilt.
    if (f_check_occupied(seat)) steady_ride(seat);
    if (angle_between(seat.up(), world_up) > steepest_seat) return ui().say("notnow");
    // What blocks_sitting refuses was turned away above; other held things may come along, but
    // just onto a bench or a gondola.
    if (cs_main::held() && !is_any(kind_of(seat), seat_kind::bench, seat_kind::gondola)) {
        return ui().say("handsfull");
    }
    take_seat(f_check_occupied(seat));
}

object cs_body::seat_to_sit_on() {
    if (const object seat = f_check_bench(false)) return seat;
    const vec3 feet = self().position();
    const object beside = seat_beside(feet);
    if (!beside) return {};
    // She comes onto a desk's chair from the aisle beside it, which she steps round to: from behind its back, where a
    // bench's back keeps her off it, Space said that there was nowhere to sit.
    const bool behind_desk_chair = is_desk(beside) && beside.to_local(feet).z < 0;
    return behind_desk_chair || seat_open_from(feet, beside) ? beside : object{};
}

// Crawling may end in mid-walk, while the other postures wait for an idle clip. A posture not
// listed, such as entering_crawl, ignores the command.
void cs_body::rise_if_resting() {
    if (sit_state == posture::crawling && is_any(animator_comp->state_tag(), "tag_idle", "tag_walk"))
        return f_crawl_up();
    if (!animator_comp->has_tag("tag_idle")) return;
    if (sit_state == posture::on_floor) return f_ground_up();
    if (is_any(sit_state, posture::seated, posture::at_table, posture::riding, posture::in_train,
               posture::on_deck_chair, posture::on_swim_ring, posture::on_dolphin, posture::asleep)) {
        f_bench_up();
    }
}

// Skips the checks of f_sit_on for posture, tool, held thing and tilt, so a caller has to have
// settled those.
void cs_body::f_bench_down() {
    take_seat(f_check_bench(true));
}

void cs_body::take_seat(object seat) {
    if (!seat) return ui().say("cantsit");
    if (!can_be_taken(seat)) return;

    steady_ride(seat);
    cs_body::bench_spot = target_bench = seat;
    ui().open("trigger_menu");
    if (clothes && !leaves_back_free(kind_of(seat))) clothes->f_hide_tail();
    if (const object spot = seat.child("trigger_spot"); kind_of(seat) == seat_kind::low_table) {
        return f_walkto_sit(spot.position(), spot.rotation());
    }
    // Opened before she sits, on seats that have this child.
    if (seat.child("phair_start")) open_activity("own_salon");
    sit_on(seat);
}

void cs_body::sit_on(object seat) {
    const seat_plan& plan = *plan_for(seat);
    approach_seat(seat, plan);
    if (const object spot = seat.child("trigger_spot")) target_rot = spot.rotation();
    if (plan.kind != seat_kind::bicycle) return;
    // Both layers start half way through their clips, so that legs and arms run in step.
    animator_comp->play(plan.sit_clip, anim_layer::body, 0.5f);
    animator_comp->play("metarig|Bicycle", anim_layer::upper_body, 0.5f);
}

// With room for the legs.
bool cs_body::floor_is_clear() const {
    const query_filter furniture{player_mask & all_layers_but(layer::townspeople), false};
    // The box reaches 0.7 m to each side and from 0.1 to 0.5 m over her feet, so the floor itself
    // doesn't count as an obstacle.
    return floor_is_flat() &&
           overlap_box(self().position() + world_up * 0.3f, {0.7f, 0.2f, 0.7f}, {}, furniture).empty();
}

void cs_body::crawl_if_asked() {
    if (sit_state != posture::on_floor || !stick_deflected() || !at_play()) return;
    if (animator_comp->has_tag("tag_idle") && held_name() == "none" && !f_check_bench(false)) f_crawl_down();
}

void cs_body::f_crawl_down() {
    if (cs_main::mobile) return;
    f_disable_kinematic();
    enter(posture::entering_crawl, "metarig|SitCrawl", settle_steps);
    set_capsule(standing_radius, true);
}

void cs_body::f_bench_move(float dist) {
    constexpr float half_width = 0.3f;  // m of a sitter
    const auto bench = target_bench.get<collider>();
    if (sit_state != posture::seated || !bench) return;
    const bounds room = bench->local_bounds();
    const float play = std::max(0.0f, room.size().x / 2 - half_width);
    const float from = target_bench.to_local(self().position()).x;
    // The range is widened to take in where she sits, so one already past the end, say at 0.9,
    // isn't pulled back by a move outward, yet can still move in.
    const float to =
        std::clamp(from + dist, std::min(from, room.center().x - play), std::max(from, room.center().x + play));
    if (std::abs(to - from) >= 0.01f) slide_along_seat(to - from);
}

}  // namespace talvik
