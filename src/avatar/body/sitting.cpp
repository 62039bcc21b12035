#include "appearance/animation_layers.h"
#include "appearance/cs_clothes.h"
#include "appearance/cs_customize.h"
#include "avatar/body/seat_plans.h"
#include "avatar/cs_body.h"
#include "hud/cs_message.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"
#include "state/cs_main.h"
#include "world/buoyancy.h"

namespace talvik {
namespace {

constexpr int approach_steps = 90;
constexpr int settle_steps = 60;
constexpr float steepest_seat = 15;  // degrees
constexpr float dry = 0.1f;          // m of water

// A ride may still be swinging from its last use.
void steady_ride(object seat) {
    const seat_kind kind = kind_of(seat);
    const bool rocks = is_any(kind, seat_kind::swing, seat_kind::rocking_horse);
    if (const auto body = ride_of(seat).get<rigid_body>(); body && rocks) body->set_kinematic(true);
    if (rocks || is_any(kind, seat_kind::seesaw, seat_kind::bicycle)) set_level(ride_of(seat));
}

// In the water, or waiting at the top of the slide.
bool float_is_ready(object seat) {
    const auto buoyancy = seat.parent().get<Buoyancy>();
    const auto body = seat.parent().get<rigid_body>();
    return (buoyancy && buoyancy->water_float) || (body && body->kinematic());
}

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
    const bool standing = sit_state == posture::free;
    if (target_pos_counter > 0 || (standing && cs_main::vr != event_game::none)) return;
    if (tool_raised()) f_wgun_reset();
    if (standing && cs_main::held().listed_in(cs_main::sit_disallow)) return cs_message::f_gui_message("handsfull");
    if (!standing) return rise_if_resting();
    if (!is_any(animator_comp->state_tag(), "tag_idle", "tag_walk", "tag_rotate")) return;

    const object seat = f_check_bench(false);
    if (!seat) {
        if (std::abs(sea_level) >= dry) return;
        return floor_is_clear() ? f_ground_down() : cs_message::f_gui_message("cantsit");
    }
    if (f_check_occupied(seat)) steady_ride(seat);
    if (angle_between(seat.up(), world_up) > steepest_seat) return cs_message::f_gui_message("notnow");
    if (cs_main::held() && !is_any(kind_of(seat), seat_kind::bench, seat_kind::gondola)) {
        return cs_message::f_gui_message("handsfull");
    }
    f_bench_down();
}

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

object cs_body::f_check_bench(bool occupied) {
    const object seat = seat_in_reach(self().position());
    return occupied ? f_check_occupied(seat) : seat;
}

object cs_body::f_check_occupied(object seat) {
    return seat_is_free(seat, self()) ? seat : object{};
}

void cs_body::f_bench_down() {
    const object seat = f_check_bench(true);
    if (!seat) return cs_message::f_gui_message("cantsit");
    if (!can_be_taken(seat)) return;

    steady_ride(seat);
    cs_main::bench_spot = target_bench = seat;
    cs_main::f_triggers_activate();
    if (clothes && !leaves_back_free(kind_of(seat))) clothes->f_hide_tail();
    if (const object spot = seat.child("trigger_spot"); kind_of(seat) == seat_kind::low_table) {
        return f_walkto_sit(spot.position(), spot.rotation());
    }
    if (seat.child("phair_start")) cs_main::f_hairstyle_player();
    sit_on(seat);
}

void cs_body::sit_on(object seat) {
    const seat_plan& plan = *plan_for(seat);
    const object spot = seat.child("trigger_spot");
    const vec3 place = plan.place_on(seat, bscale);
    enter(plan.entering, plan.sit_clip, approach_steps);
    begin_walk(place, (spot ? spot : seat).rotation(), approach_steps);
    if (plan.way == seat_plan::approach::glide) f_enable_kinematic();
    if (plan.entering == posture::entering_water_seat) self().set_parent(seat);

    if (is_any(plan.kind, seat_kind::desk_left, seat_kind::desk_right)) {
        // First beside the chair, then onto it.
        target_pos = seat.position() + seat.right() * plan.exit.x;
        start(f_target_pos(place, 0.5f, seat));
    } else if (plan.kind == seat_kind::deck_chair) {
        if (appearance) appearance->f_emotion("sleep");
    } else if (plan.kind == seat_kind::bicycle) {
        animator_comp->play(plan.sit_clip, anim_layer::body, 0.5f);
        animator_comp->play("metarig|Bicycle", anim_layer::upper_body, 0.5f);
    } else if (is_float(seat)) {
        seat.parent().set_layer(layer::seats);
        if (const auto afloat = seat.parent().get<Buoyancy>()) afloat->f_splash_delay(0.5f);
    }
}

routine cs_body::f_target_pos(vec3 position, float delay, object seat) {
    co_await seconds(delay);
    if (cs_main::bench_spot != seat || !is_any(sit_state, posture::entering_table, posture::at_table)) co_return;
    f_disable_kinematic();
    sit_state = posture::entering_table;
    begin_walk(position, settle_steps);
}

// Flat to the millimetre all round, with room for the legs.
bool cs_body::floor_is_clear() const {
    const vec3 feet = self().position();
    std::optional<int> height;
    for (const vec3 side : {self().forward(), -self().forward(), self().right(), -self().right()}) {
        const auto floor = raycast(feet + (world_up + side) * 0.5f, -world_up, 10, {player_mask, false});
        if (!floor) return false;
        const int millimetres = round_to_int(floor->point.y * 1000);
        if (std::exchange(height, millimetres).value_or(millimetres) != millimetres) return false;
    }
    const query_filter furniture{player_mask & all_layers_but(layer::townspeople), false};
    return overlap_box(feet + world_up * 0.3f, {0.7f, 0.2f, 0.7f}, {}, furniture).empty();
}

void cs_body::f_ground_down() {
    enter(posture::entering_floor, "metarig|SitGround", settle_steps);
}

void cs_body::crawl_if_asked() {
    if (sit_state != posture::on_floor || !stick_deflected() || !at_play()) return;
    if (animator_comp->has_tag("tag_idle") && held_name() == "none" && !f_check_bench(false)) f_crawl_down();
}

void cs_body::f_crawl_down() {
    if (cs_main::mobile) return;
    f_disable_kinematic();
    enter(posture::entering_crawl, "metarig|SitCrawl", settle_steps);
    set_capsule(0.42f, true);
}

void cs_body::f_bench_move(float dist) {
    constexpr float half_width = 0.3f;  // m of a sitter
    const auto bench = target_bench.get<collider>();
    if (sit_state != posture::seated || !bench) return;
    const bounds room = bench->local_bounds();
    const float play = std::max(0.0f, room.size().x / 2 - half_width);
    const float from = target_bench.to_local(self().position()).x;
    const float to =
        std::clamp(from + dist, std::min(from, room.center().x - play), std::max(from, room.center().x + play));
    if (std::abs(to - from) < 0.01f) return;
    animator_comp->play("metarig|SitMove");
    sit_state = posture::entering_seat;
    begin_walk(self().position() + self().right() * (to - from), 30);
}

}  // namespace talvik
