/*
 * Gives a body its physical footing and its place in the list of bodies. `assemble` has to come
 * first, as it finds the parts that the other methods work on; `adopt_proportions` follows once
 * the size is known. Two offsets, for soles and for seats, shift the capsule against the body, and
 * every change of them goes through `place_capsule`. Moving or resizing the capsule also clears
 * the probe counter, so that `stand_firm` looks for the ground again instead of relying on an old
 * answer.
 */
#include "avatar/character/character.h"

#include "appearance/animation_layers.h"
#include "appearance/cs_clothes.h"
#include "appearance/cs_customize.h"
#include "avatar/character/measures.h"
#include "avatar/cs_body.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "state/needs.h"
#include "world/buoyancy.h"
#include "world/cs_action.h"

namespace talvik {
namespace {

constexpr float standing_center = 0.8f;  // m
constexpr float brake = 50;              // 1/s of drag, which stops a body in one step

// Entries can go empty, and only `assemble` erases them, so readers test each one first.
std::vector<ref<character>> everybody;

}  // namespace

std::vector<ref<character>> character::present() {
    std::vector<ref<character>> active;
    std::ranges::copy_if(everybody, std::back_inserter(active),
                         [](auto each) { return each && each->self().active(); });
    return active;
}

void character::assemble(std::string_view head_block, float eye_share) {
    // Taking out this body's own entry too keeps it listed once if it is assembled again.
    std::erase_if(everybody, [&](auto each) { return !each || each.get() == this; });
    everybody.emplace_back(this);

    rb_comp = sibling<rigid_body>();
    capsule_ = sibling<capsule_collider>();
    clothes = sibling<cs_clothes>();
    appearance = sibling<cs_customize>();
    buoyancy = sibling<cs_buoyancy>();
    audio_src = sibling<audio_source>();
    navmesh_comp = sibling<nav_agent>();
    audio_fsteps = self().child("audio_fsteps").get<audio_source>();
    animator_comp = self().get_in_children<animator>();
    hips_ = self().child("body/metarig/hips");
    head_bone = hips_.child("spine/chest/neck/head");
    obj_h_dummy = self().find_deep("obj_h_dummy");

    // The marker is about to hang on the head bone, so its action is told directly which body it
    // belongs to.
    if (const auto point = obj_h_dummy.get<cs_action>()) point->parent_obj = self();
    obj_h_dummy.set_parent(head_bone);
    obj_h_dummy.set_local_pose({0, 0.09f, 0.045f}, {});
    if (!head_block.empty()) self().child(head_block).set_parent(head_bone);
    look.attach(self(), obj_h_dummy, eye_share);
    animator_comp->play("metarig|AAAIdle");
}

void character::adopt_proportions() {
    if (appearance) bscale = appearance->bscale;
    if (rb_comp) rb_comp->set_inertia({0.1f, 2.4f, 0.1f});
    place_capsule();
}

std::string character::held_name() const {
    return clothes && clothes->obj_hold ? clothes->obj_hold.name() : "none";
}

// As the talk's view has it, and while the player chooses what to do next with her: the player is in it with the one
// whose head's point she stands at, and that one with her.
bool character::in_talk() const {
    const object point = cs_body::action_trigger;
    if (!point || point.name() != "obj_h_dummy" || cs_main::gui_state == "nogui") return false;
    if (!ui().showing("gui_mess") && !ui().showing("gui_tr")) return false;
    return point == obj_h_dummy || self() == cs_main::obj_player;
}

bool character::has_free_hand() const {
    const std::string model = held_name();
    return model == "none" || leaves_a_hand_free(model);
}

void character::f_hand() {
    constexpr float fade = 0.3f;  // of the clip
    if (!is_any(pose(), posture::free, posture::scripted) || !has_free_hand()) return;
    // Plays on the gestures layer and leaves the posture alone, unlike `f_catch`, which changes it
    // for a number of steps.
    animator_comp->cross_fade("metarig|Hand", fade, anim_layer::gestures);
}

void character::f_catch() {
    constexpr int steps = 30;
    if (pose() == posture::free && has_free_hand()) enter(posture::catching, "metarig|SitCatch", steps);
}

void character::f_enable_kinematic() {
    if (rb_comp) rb_comp->set_kinematic(true);
}

void character::f_disable_kinematic() {
    if (rb_comp) rb_comp->set_kinematic(false);
}

void character::leave_carrier() {
    // Let go first, so that the heading kept below is the one in the world, not one relative to
    // the carrier.
    self().set_parent({});
    self().set_euler({0, self().euler().y, 0});
    f_disable_kinematic();
}

void character::f_capsule_reset() {
    set_capsule(standing_radius);
}

void character::set_capsule(float radius, bool lying) {
    capsule_->set_radius(radius);
    capsule_->set_axis(lying ? capsule_axis::z : capsule_axis::y);
    // A lying capsule has its centre one radius up, which puts its underside level with the body's
    // origin.
    caps_center = lying ? radius : standing_center;
    place_capsule();
}

// Lowering the capsule raises the body that rests on it.
void character::place_capsule() {
    if (capsule_) capsule_->set_center({0, caps_center - shoes_offset - scale_offset, 0});
    rb_lock_counter = 0;
}

bool character::ease_height(posture pose, bool shod, bool instant) {
    constexpr float seat_pace = 0.005f, sole_pace = 0.0005f;  // m in a frame
    // `move_towards` stops exactly on its target, so a settled body compares equal here and its
    // probe counter is left to run.
    const vec2 before{scale_offset, shoes_offset};
    const bool on_seat = is_any(pose, posture::seated, posture::entering_seat, posture::at_table,
                                posture::entering_table, posture::riding);
    // Other postures keep the offset they came with. With a `bscale` of 0.1 the seat's target is
    // 0.05, reached in 10 calls.
    if (on_seat || pose == posture::free)
        scale_offset = move_towards(scale_offset, on_seat ? bscale / 2 : 0, seat_pace);

    const bool on_soles =
        shod && !on_seat && !is_any(pose, posture::on_floor, posture::at_bonfire, posture::entering_floor);
    shoes_offset = move_towards(shoes_offset, on_soles ? sole : 0, instant ? sole : sole_pace);
    if (before == vec2{scale_offset, shoes_offset}) return false;
    place_capsule();
    return true;
}

void character::boost_fall() {
    constexpr float begins = -0.2f, ends = -12, boost = 0.35f;  // m/s
    const vec3 velocity = rb_comp->velocity();
    // A fall at 1 m/s becomes 1.35. One past 12 is left alone, as is the slight sinking of a body
    // at rest.
    if (velocity.y < begins && velocity.y > ends) rb_comp->set_velocity(velocity - world_up * boost);
}

void character::keep_moving(float drag) {
    rb_comp->drag = drag;
    rb_lock_counter = 0;
}

void character::stand_firm(float drag_in_air) {
    constexpr int probe_interval = 60;  // steps, once it stands
    constexpr float inset = 0.02f;      // m that the probe keeps off walls
    constexpr float touching = 0.004f;  // m
    rb_comp->set_velocity({0, rb_comp->velocity().y, 0});
    // After a probe that found ground, 59 calls return here and the 60th probes again; in the air
    // each call does.
    if (rb_comp->kinematic() || --rb_lock_counter > 0) return;

    const float scale = self().world_scale().y;
    const float radius = capsule_->radius() * scale;
    const vec3 lowest_ball = self().position() + world_up * (radius - (shoes_offset + scale_offset) * scale);
    const auto ground = sweep_sphere(lowest_ball, radius - inset, -world_up, 2 * inset, {player_mask, false});
    // On level ground the shrunken ball travels 0.02 m. On a slope it travels farther, by one over
    // `normal.y`: with 0.8 that is 0.025, and the product is 0.02 again, so one threshold serves
    // both. Beyond 60 degrees the sweep is too short to touch.
    const bool grounded = ground && ground->distance * ground->normal.y < inset + touching;
    rb_comp->drag = grounded ? brake : drag_in_air;
    rb_lock_counter = grounded ? probe_interval : 0;
}

}  // namespace talvik
