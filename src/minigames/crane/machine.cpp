// The crane's claw: a small state machine run every frame, with two counters run every physics step.
#include <ranges>

#include "minigames/crane/cs_ufo.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/declare.h"
#include "platform/scene/time.h"
#include "state/codes.h"

namespace talvik {

TALVIK_COMPONENT(cs_ufo) {
    FIELDS(crane_state, obj_ufo_crane, obj_ufo_crane_b, obj_ufo_clawr, obj_ufo_clawl, pos_x, pos_z, posb_y,
           posb_y_current, claw_angle, ufo_price, toy_array, new_toy, start_pos, down_counter, down_dist,
           crane_counter);
    OPERATIONS(f_crane_right, f_crane_up, f_crane_action);
}

void cs_ufo::on_create() {
    find_parts();
    if (obj_ufo_crane_b) start_pos = {0, obj_ufo_crane_b.local_position().y, 0};
}

void cs_ufo::find_parts() {
    obj_ufo_crane = self().child("obj_ufo_crane");
    obj_ufo_crane_b = self().child("obj_ufo_crane/crane_b");
    obj_ufo_clawr = self().child("obj_ufo_crane/crane_b/obj_ufo_clawr");
    obj_ufo_clawl = self().child("obj_ufo_crane/crane_b/obj_ufo_clawl");
}

void cs_ufo::f_activate() {
    find_parts();
    if (homed_ || !obj_ufo_crane || !obj_ufo_crane_b) return;
    homed_ = true;
    pos_x = obj_ufo_crane.local_position().x;
    pos_z = obj_ufo_crane.local_position().z;
    posb_y = posb_y_current = obj_ufo_crane_b.local_position().y;
    claw_angle = 0;
}

void cs_ufo::f_crane_right() {
    start_move(state::moving_right);
}

void cs_ufo::f_crane_up() {
    start_move(state::moving_up);
}

// A move begins, or goes on, only between tries' drops.
void cs_ufo::start_move(state move) {
    if (!is_any(current(), state::ready, state::moving_right, state::moving_up)) return;
    set_state(move);
    crane_counter = move_linger;
}

void cs_ufo::f_crane_action() {
    set_state(state::lowering);
    down_counter = lowering_limit;
}

// Also while a move still runs on: left in it, the machine would wait with a try paid for on a screen now closed.
void cs_ufo::f_give_up() {
    if (!is_any(current(), state::ready, state::moving_right, state::moving_up)) return;
    crane_counter = 0;
    set_state(state::back_in_z);
}

void cs_ufo::f_stop() {
    set_state(state::raising);
}

// Each count runs down by a step; reaching 0 ends what it timed, if that is still under way.
void cs_ufo::on_step() {
    const bool lowered = down_counter == 1;
    const bool moved = crane_counter == 1;
    if (down_counter > 0) --down_counter;
    if (crane_counter > 0) --crane_counter;
    if (lowered && current() == state::lowering) set_state(state::raising);
    if (moved && is_any(current(), state::moving_right, state::moving_up)) set_state(state::ready);
}

void cs_ufo::on_frame() {
    if (!obj_ufo_crane || !obj_ufo_crane_b || !homed_) return;
    const float dt = delta_time();
    switch (current()) {
        case state::lowering:
            if (posb_y_current > posb_y - down_dist) {
                posb_y_current -= head_speed * dt;
            } else {
                set_state(state::closing);
            }
            break;
        case state::closing:
            if (claw_angle > closed_angle) {
                claw_angle -= claw_speed * dt;
                set_claws(claw_angle);
            } else {
                set_state(state::raising);
            }
            break;
        case state::raising:
            if (posb_y_current < posb_y) {
                posb_y_current += head_speed * dt;
            } else {
                f_catch_toy();
                set_state(state::back_in_z);
            }
            break;
        case state::opening:
            if (claw_angle < 0) {
                claw_angle += claw_speed * dt;
                set_claws(claw_angle);
                break;
            }
            // Held until the claws are open, so that it falls clear of them.
            f_release_toy();
            set_state(state::idle);
            set_claws(0);
            if (const auto body = obj_ufo_crane_b.get<rigid_body>()) body->set_velocity({});
            obj_ufo_crane_b.set_local_position(start_pos);
            return;
        default: move_carriage(dt);
    }
    if (current() != state::idle) obj_ufo_crane_b.set_local_position({0, posb_y_current, 0});
    // What the claws carry goes where the head goes.
    if (new_toy) new_toy.set_position(obj_ufo_crane_b.to_world(held_at_));
}

// The carriage's own moves: out along either side while a move lasts, and home after a try.
void cs_ufo::move_carriage(float dt) {
    vec3 at = obj_ufo_crane.local_position();
    const float step = carriage_speed * dt;
    switch (current()) {
        case state::back_in_z:
            if (at.z < pos_z) {
                at.z += step;
                break;
            }
            at.z = pos_z;
            set_state(state::back_in_x);
            [[fallthrough]];
        case state::back_in_x:
            if (at.x < pos_x) {
                at.x += step;
                break;
            }
            at.x = pos_x;
            set_state(state::opening);
            break;
        case state::moving_right:
            if (at.x > pos_x - reach_x) at.x -= step;
            break;
        case state::moving_up:
            if (at.z > pos_z - reach_z) at.z -= step;
            break;
        default: return;
    }
    obj_ufo_crane.set_local_position(at);
}

void cs_ufo::set_claws(float roll) {
    for (const object claw : {obj_ufo_clawr, obj_ufo_clawl}) {
        const vec3 angles = claw.local_euler();
        claw.set_local_euler({angles.x, angles.y, roll});
    }
}

// Only a toy that the closed claws have lifted all the way up is near enough to be carried.
void cs_ufo::f_catch_toy() {
    for (const object toy : toy_array | std::views::take(most_toys)) {
        if (new_toy) return;
        if (!toy || toy.doomed() || distance(toy.position(), obj_ufo_clawr.position()) >= catch_reach) continue;
        if (const auto body = toy.get<rigid_body>()) body->set_kinematic(true);
        held_at_ = obj_ufo_crane_b.to_local(toy.position());
        new_toy = toy;
    }
}

void cs_ufo::f_release_toy() {
    const object toy = std::exchange(new_toy, {});
    if (!toy) return;
    const auto body = toy.get<rigid_body>();
    if (!body) return;
    body->set_kinematic(false);
    body->set_velocity({0, -release_speed, 0});
}

}  // namespace talvik
