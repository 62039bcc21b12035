#pragma once

#include <vector>

#include "platform/core/codec.h"
#include "platform/scene/component.h"

namespace talvik {

class audio_source;
class clip_player;

// The roller coaster's cart. One clip is the whole ride; the sounds and the camera's view follow its speed.
class cs_cart : public component {
public:
    enum class step { idle, lever_forward, riding, slowing, lever_back };

    void on_create() override;
    void on_frame() override;
    void on_step() override;
    void on_destroy() override;

    // Nothing unless it is idle.
    void f_rc_start();
    // Nobody may get off.
    bool under_way() const { return cart_step != step::idle && cart_step != step::lever_back; }
    // Events of the clip.
    void f_enable_lift();
    void f_disable_lift();

    step cart_step = step::idle;
    ref<audio_source> lift_sound;
    // The running sounds, and for each: its pitch and volume at a standstill, and the pitch that 1 m/s adds.
    std::vector<ref<audio_source>> a_sources;
    std::vector<float> min_pitch, min_volume, pitch_per_velocity;

private:
    routine f_rc_start1();
    routine f_rc_stop();
    routine throw_lever(step phase, float angle);
    void widen_view();

    ref<clip_player> anim_comp;
    object obj_lever;
    vec3 lastpos;
    float speed = 0;                          // m/s
    float lever_x = 0, lever_x_target = 0;    // degrees
    float cart_vel = 0, cart_vel_target = 0;  // degrees added to the view
};

}  // namespace talvik
