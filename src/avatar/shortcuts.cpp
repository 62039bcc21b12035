/*
 * Acts on the bodies of the player and the companion, on the interface and on the camera in single
 * steps. Every call looks its component up afresh through `cs_main` or the object given, so
 * nothing here goes stale when a body or camera changes. Putting the companion aside is the one
 * longer sequence: her agent goes off, she is placed, and her shared behaviour and posture are set
 * to match.
 */
#include "avatar/shortcuts.h"

#include "appearance/cs_clothes.h"
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "companion/cs_chara.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "state/cs_main.h"
#include "state/interface.h"

namespace talvik {

// The fixed result lets a check speak and fail in one return statement.
bool refuse(std::string_view key) {
    ui().say(key);
    return false;
}

void hand_gesture() {
    if (const auto body = cs_main::body()) body->f_hand();
}

void pick_up_gesture() {
    constexpr float at_the_feet = 0.5f;  // m
    // Above or below counts alike: a point 0.3 m away in height gets the crouch, one at 0.8 m the
    // reach.
    const float height = std::abs(cs_body::action_trigger.position().y - cs_main::obj_player.position().y);
    if (const auto body = cs_main::body()) height > at_the_feet ? body->f_hand() : body->f_catch();
}

void show_in_hand(const item_value& item) {
    if (const auto clothes = cs_main::obj_player.get<cs_clothes>()) clothes->f_change_hold(item);
}

void put_in_hand(const item_value& item) {
    cs_main::held() = item;
    show_in_hand(item);
}

object held_prop(object body) {
    const auto clothes = body.get<cs_clothes>();
    return clothes ? clothes->obj_hold : object{};
}

void play_on_player(std::string_view clip) {
    if (const auto source = cs_main::obj_player.get<audio_source>()) source->play_one_shot(clip);
}

bool companion_within_reach() {
    constexpr float reach = 3;  // m
    if (distance(cs_main::obj_player.position(), cs_main::obj_chara.position()) <= reach) return true;
    ui().say("gftoofar", cs_main::partner().name);
    return false;
}

bool riding_bicycle() {
    // The posture alone does not name the ride, so the seat is compared too.
    return cs_body::sit_state == posture::riding && cs_body::bench_spot.name() == "trigger_bicycle";
}

void frame_camera(camera_mode mode, object target) {
    if (const auto rig = cs_main::camera_rig()) rig->f_camera_lock(mode, target);
}

void reset_camera_height() {
    if (const auto rig = cs_main::camera_rig()) rig->f_default_height();
}

void set_blur(bool on) {
    if (const auto view = camera::main()) view->blur = on;
}

object overlay_camera() {
    const auto view = camera::main();
    return view ? view->self().child("camera_overlay") : object{};
}

namespace {

// The agent goes off before the move, or it could steer her away from the new pose. `cs_behavior`
// has no decision for `ufo`, so she stays until something else sets her behaviour.
void put_companion_aside(vec3 position, quat rotation) {
    const object her = cs_main::obj_chara;
    if (const auto agent = her.get<nav_agent>()) agent->enabled = false;
    her.set_pose(position, rotation);
    cs_chara::behavior = companion_behavior::ufo;
}

void stand_companion() {
    play_state(cs_main::obj_chara, "metarig|AAAIdle");
    cs_chara::sit_state = posture::free;
}

}  // namespace

void seat_companion_aside(vec3 position, quat rotation) {
    put_companion_aside(position, rotation);
    // Already on the floor, she keeps her posture and is only moved; otherwise she is reset to
    // standing before she sits down.
    if (cs_chara::sit_state == posture::on_floor) return;
    stand_companion();
    cs_main::companion()->f_ground_down();
}

void stand_companion_aside(vec3 position, quat rotation) {
    put_companion_aside(position, rotation);
    stand_companion();
}

void play_state(object body, std::string_view state) {
    if (const auto animation = body.get_in_children<animator>()) animation->play(state);
}

void set_kinematic(object thing, bool kinematic) {
    if (const auto mass = thing.get<rigid_body>()) mass->set_kinematic(kinematic);
}

}  // namespace talvik
