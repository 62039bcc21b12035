#include "minigames/ferris_wheel/cs_fw.h"

#include <fmt/format.h>

#include "avatar/cs_body.h"
#include "companion/cs_chara.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/declare.h"
#include "platform/scene/query.h"
#include "platform/scene/time.h"
#include "state/cs_main.h"
#include "world/carried.h"

namespace talvik {

TALVIK_COMPONENT(cs_fw) {
    FIELDS(fw_speed, rot_x);
}

TALVIK_COMPONENT(cs_fw_gates) {
    FIELDS(gate1, gate2, gate3, gate4, step, move_target, move_current);
    OPERATIONS(f_activate);
}

TALVIK_COMPONENT(cs_fw_trigger) {
    FIELDS(step, move_target, move_current);
    OPERATIONS(f_check_inside);
}

// ---- The wheel

void cs_fw::on_create() {
    const object ride = self().parent();
    for (int i = 0; i < cabin_count; ++i) {
        anchors[i] = self().child(fmt::format("anchor{}", i));
        cabins[i] = ride.child(fmt::format("cabins/obj_cabin{}", i));
        insides[i] = cabins[i].child("obj_fw_inside");
        if (!anchors[i] || !cabins[i]) log_warning("[cs_fw] {} lacks its rim point or cabin {}", self().path(), i);
    }
    entrance = ride.child("cabins/obj_entrance");
}

// A frame is always the same length of game time, so the turn needs no measuring of the frame rate.
void cs_fw::on_frame() {
    rot_x += speed_now() * frame_time;
    self().set_local_euler({rot_x, 0, 0});
    ++turn;
    const object player = cs_main::obj_player;
    const bool watched = turn == 1 || (player && distance(player.position(), self().position()) < near_wheel);
    const int64_t frame = frame_count();
    for (int i = 0; i < cabin_count; ++i) {
        if (watched || !put_away[i] || (frame + i) % placed_every == 0) place(i);
    }
}

void cs_fw::place(int cabin) {
    if (std::exchange(placed_in[cabin], turn) == turn || !anchors[cabin] || !cabins[cabin]) return;
    cabins[cabin].set_position(anchors[cabin].position());
}

int cs_fw::index_of(object cabin) const {
    const auto found = std::ranges::find(cabins, cabin);
    return found == cabins.end() ? -1 : static_cast<int>(found - cabins.begin());
}

void cs_fw::bring_to_point(object cabin) {
    if (const int index = index_of(cabin); index >= 0) place(index);
}

void cs_fw::bring_all_to_points() {
    for (int i = 0; i < cabin_count; ++i) place(i);
}

void cs_fw::hold_in_place(object cabin, bool held) {
    if (const int index = index_of(cabin); index >= 0) put_away[index] = !held;
}

namespace {

// The digest and the scripts read every cabin where the frames would have put it.
const state_settler placing{[] { for_each_live<cs_fw>([](cs_fw& wheel) { wheel.bring_all_to_points(); }); }};

}  // namespace

// Riders go round at the full speed; only somebody on the platform, not yet aboard, slows it.
float cs_fw::speed_now() {
    const object player = cs_main::obj_player;
    if (!player || !entrance || player.parent()) return fw_speed;
    const vec3 edge = entrance.position();
    if (distance(player.position(), edge) > waiting_reach) return fw_speed;
    bring_all_to_points();
    const auto facing = [&](object inside) { return inside && distance(inside.position(), edge) < aligned_reach; };
    return std::ranges::any_of(insides, facing) ? fw_speed * boarding_share : fw_speed;
}

// ---- The platform's gates

void cs_fw_gates::on_create() {
    for (const object gate : gates()) {
        if (!gate) log_warning("[cs_fw_gates] {} lacks a gate", self().path());
        gate.set_local_position({});
    }
    if (!sibling<audio_source>()) log_warning("[cs_fw_gates] {} has no gate sound", self().path());
}

void cs_fw_gates::on_frame() {
    if (!is_any(step, state::opening, state::closing) || move_current >= travel_steps) return;
    const vec3 goal = step == state::opening ? move_target : vec3{};
    const float reach = length(move_target) * frame_time;
    for (const object gate : gates()) gate.set_local_position(move_towards(gate.local_position(), goal, reach));
}

void cs_fw_gates::on_step() {
    if (!is_any(step, state::opening, state::closing)) return;
    if (move_current < travel_steps) {
        ++move_current;
        return;
    }
    move_current = 0;
    const bool opened = step == state::opening;
    for (const object gate : gates()) gate.set_local_position(opened ? move_target : vec3{});
    step = opened ? state::open : state::closed;
}

void cs_fw_gates::f_activate(std::string_view id) {
    if (const auto sound = sibling<audio_source>()) sound->play();
    if (id == "open") step = state::opening;
    if (id == "close") step = state::closing;
}

// ---- A cabin

void cs_fw_trigger::on_create() {
    const object cabin = self().parent();
    obj_entrance = cabin.parent().child("obj_entrance");
    door = cabin.child("obj_fw_door");
    door1 = cabin.child("obj_fw_door1");
    solids = cabin.child("solids");
    seat = cabin.child("trigger_fw");
    if (!obj_entrance || !door || !door1) log_warning("[cs_fw_trigger] {} lacks its doors or platform", cabin.path());
}

void cs_fw_trigger::on_start() {
    const object ride = self().parent().parent().parent();
    if (ride) wheel = ride.child("obj_wheel").get<cs_fw>();
    start(f_door_update());
}

void cs_fw_trigger::on_step() {
    hold_seated_rider();
    if (!is_any(step, state::opening, state::closing)) return;
    const bool opening = step == state::opening;
    if (move_current < travel_steps) {
        slide_doors(opening ? 1.0f : -1.0f);
        ++move_current;
        return;
    }
    move_current = 0;
    place_doors(opening ? move_target : vec3{});
    step = opening ? state::open : state::closed;
    if (!opening) f_check_inside();
}

// Seated, she stays so until the doorway faces the platform again, whether or not the doors are still open: rising
// on the way she would step out into the air, and drop into the wheel's pit.
void cs_fw_trigger::hold_seated_rider() const {
    if (!obj_entrance) return;
    const object cabin = self().parent();
    const bool seated_here = cs_body::bench_spot && cs_body::bench_spot.is_within(cabin);
    if (!seated_here && cs_body::ride_under_way != cabin) return;
    if (wheel) wheel->bring_to_point(cabin);
    const bool aligned = distance(self().position(), obj_entrance.position()) < cs_fw::aligned_reach;
    if (seated_here && !aligned) cs_body::ride_under_way = cabin;
    if (aligned && cs_body::ride_under_way == cabin) cs_body::ride_under_way = {};
}

void cs_fw_trigger::slide_doors(float toward) {
    const vec3 part = move_target * (toward / travel_steps);
    door.set_local_position(door.local_position() + part);
    door1.set_local_position(door1.local_position() - part);
}

void cs_fw_trigger::place_doors(vec3 offset) {
    door.set_local_position(offset);
    door1.set_local_position(-offset);
}

routine cs_fw_trigger::f_door_update() {
    constexpr float check_every = 0.25f;  // s
    const auto gates = obj_entrance.get<cs_fw_gates>();
    while (true) {
        co_await seconds(check_every);
        if (wheel) wheel->bring_to_point(self().parent());
        const float d = distance(self().position(), obj_entrance.position());
        make_solid(d < solid_reach || carries());
        if (d < platform_reach && step == state::closed) {
            if (gates) gates->f_activate("open");
            step = state::opening;
        } else if (d > platform_reach && step == state::open) {
            let_off_standing();
            if (gates) gates->f_activate("close");
            step = state::closing;
        }
    }
}

bool cs_fw_trigger::carries() const {
    const auto rides = [](object holder) {
        return std::ranges::any_of(holder.children(), [](object child) { return bool{child.get<rigid_body>()}; });
    };
    return rides(self().parent()) || rides(seat);
}

// Only a seated rider goes round: one who stands is held back by the boarding bay's walls while the cabin moves on,
// and would drop out of it into the wheel's pit. So, as the doors close, she steps back out onto the platform.
void cs_fw_trigger::let_off_standing() const {
    constexpr vec3 on_the_platform{0, -1, -1.8};  // m, in the platform's axes: before the gates, on the deck
    const object cabin = self().parent();
    const object player = cabin.child("obj_player");
    if (!player || cs_body::sit_state != posture::free) return;
    alight(player, cabin);
    const vec3 place = obj_entrance.position() + obj_entrance.rotation() * on_the_platform;
    player.set_position({player.position().x, place.y, place.z});
    if (const auto body = player.get<rigid_body>()) body->set_velocity({});
}

void cs_fw_trigger::make_solid(bool solid) const {
    if (wheel) wheel->hold_in_place(self().parent(), solid);
    if (solids.active() == solid) return;
    // With nothing of it to meet, the cabin's body is left out of physics too: it would otherwise be filed again and
    // wake what lies round it in every step. It comes back first, so that its parts join it and not the ground.
    const auto body = self().parent().get<rigid_body>();
    if (body && solid) body->enabled = true;
    for (const object part : {solids, door.child("solid"), door1.child("solid"), seat}) part.set_active(solid);
    // The volume too, which only boards what steps in from the platform: a dozen of them turning out of reach were
    // most of what physics refiled and searched round in every step.
    if (const auto volume = sibling<box_collider>()) volume->enabled = solid;
    if (body && !solid) body->enabled = false;
}

// What steps in is carried as the cabin's child; the platform does not fire the volume again for that.
void cs_fw_trigger::on_trigger_enter(object other) {
    board(other, self().parent());
}

void cs_fw_trigger::on_trigger_exit(object other) {
    alight(other, self().parent());
}

void cs_fw_trigger::f_check_inside() {
    const object cabin = self().parent();
    if (!cabin.child("obj_player") || cabin.child("obj_chara") || !cs_main::companion_present()) return;
    cs_main::companion()->f_fw_warp();
}

}  // namespace talvik
