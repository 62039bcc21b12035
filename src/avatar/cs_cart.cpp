/*
 * Runs a ride as two routines that share cart_step with the frame and step hooks. Starting throws
 * the lever, then fades in the ride's clip. on_step watches that clip's time and starts the
 * stopping routine, which fades back to Idle, frees the riders' hands and returns the lever.
 * on_frame measures the speed that drives both the sounds and widen_view.
 */
#include "avatar/cs_cart.h"

#include "appearance/animation_layers.h"
#include "avatar/cs_camera.h"
#include "avatar/shortcuts.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio.h"
#include "platform/scene/declare.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr float ride_time = 64;      // s into the clip
constexpr float blend_time = 7;      // s of pulling out, and of pulling in
constexpr float lever_thrown = -81;  // degrees
constexpr float holding_on = 8.0f / cs_main::total_poses;

void for_each_rider(object cart, auto visit) {
    for (const char* name : {"obj_player", "obj_chara"}) {
        if (const auto rider = cart.child("obj_cart/trigger_rc").child(name).get_in_children<animator>()) visit(*rider);
    }
}

// The extra counts from the usual field of view, not the current one, so repeated calls do not add
// up and 0 restores it.
void set_view(float extra_degrees) {
    if (const auto rig = cs_main::camera_rig()) rig->set_field_of_view(cs_camera::usual_field_of_view + extra_degrees);
}

}  // namespace

TALVIK_COMPONENT(cs_cart) {
    FIELDS(cart_step, lift_sound, a_sources, min_pitch, min_volume, pitch_per_velocity);
    OPERATIONS(f_rc_start, f_enable_lift, f_disable_lift);
}

void cs_cart::on_create() {
    lastpos = self().position();
    anim_comp = sibling<clip_player>();
    obj_lever = self().child("obj_cart/obj_lever");
}

void cs_cart::on_destroy() {
    // A cart destroyed during a ride would otherwise leave the camera's view widened.
    if (cart_step != step::idle) set_view(0);
}

void cs_cart::f_rc_start() {
    if (cart_step == step::idle) start(f_rc_start1());
}

routine cs_cart::f_rc_start1() {
    anim_comp->play("Idle");
    co_await throw_lever(step::lever_forward, lever_thrown);
    cart_step = step::riding;
    for_each_rider(self(),
                   [](animator& rider) { rider.cross_fade("metarig|Pose", 0.2f, anim_layer::holds, holding_on); });
    anim_comp->cross_fade("cart5", blend_time);
}

routine cs_cart::f_rc_stop() {
    cart_step = step::slowing;
    anim_comp->cross_fade("Idle", blend_time);
    co_await seconds(5);
    for_each_rider(self(),
                   [](animator& rider) { rider.cross_fade_seconds("metarig|HoldNone", 0.2f, anim_layer::holds); });
    co_await throw_lever(step::lever_back, 0);
    cart_step = step::idle;
    // on_frame no longer touches these once idle, so leftovers would widen the view as the next
    // ride starts.
    cart_vel = cart_vel_target = 0;
    if (cs_camera::camera_lock == camera_mode::coaster) frame_camera(camera_mode::follow);
    set_view(0);
}

routine cs_cart::throw_lever(step phase, float angle) {
    cart_step = phase;
    lever_x_target = angle;
    if (const auto clunk = obj_lever.get<audio_source>()) clunk->play();
    co_await seconds(1);
    // on_frame closes only part of the gap each frame. After this second some 4 of the 81 degrees
    // remain, so the exact angle is set here.
    lever_x = angle;
    obj_lever.set_local_euler({angle, 0, 0});
}

// The clip moves the cart once a frame, so that is when its speed can be measured evenly.
void cs_cart::on_frame() {
    // exchange stores the new position and hands back the last one. It comes before the idle test
    // so that the sounds still settle after a ride.
    speed = distance(self().position(), std::exchange(lastpos, self().position())) / frame_time;
    if (cart_step == step::idle) return;
    lever_x = lerp(lever_x, lever_x_target, 3 * frame_time);
    obj_lever.set_local_euler({lever_x, 0, 0});
    widen_view();
}

void cs_cart::widen_view() {
    constexpr float thrilling = 10;  // m/s
    // At a steady 20 m/s the target climbs 0.25 a frame and reaches 20 degrees after 80 frames,
    // with cart_vel trailing it. Below 10 m/s it sinks back to 0.
    cart_vel_target = move_towards(cart_vel_target, speed < thrilling ? 0 : speed, 0.25f);
    cart_vel = lerp(cart_vel, cart_vel_target, 6 * frame_time);
    set_view(cart_vel);
}

void cs_cart::on_step() {
    constexpr float share = 0.04f;  // in each step
    for (size_t i = 0; i < std::min({a_sources.size(), min_pitch.size(), min_volume.size(), pitch_per_velocity.size()});
         ++i) {
        audio_source& sound = *a_sources[i];
        // At 20 m/s and 0.02 per m/s this is 0.4, which raises the pitch's goal by 0.4 and the
        // volume's by 2.8.
        const float rush = speed * pitch_per_velocity[i];
        sound.pitch = lerp(sound.pitch, min_pitch[i] + rush, share);
        sound.volume = lerp(sound.volume, min_volume[i] + clamp01(rush) * 7, share);
    }
    if (cart_step == step::riding && anim_comp->time() > ride_time) start(f_rc_stop());
}

void cs_cart::f_enable_lift() {
    if (lift_sound) lift_sound->enabled = true;
}

void cs_cart::f_disable_lift() {
    if (lift_sound) lift_sound->enabled = false;
}

}  // namespace talvik
