#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "state/codes.h"

namespace talvik {

class audio_source;

// The player's body.
class cs_body : public component {
public:
    static inline posture sit_state = posture::free;
    static inline int wgun = 0;  // 0 no tool, 1 lowered, from 2 up the raised tool, -1 refilling
    static inline float kiss_angle = 0;
    static inline float kiss_angle_target = 0;
    static inline float kissp_angle = 0;

    void f_hand();
    void f_catch();
    void f_ball_use();
    void f_sit();
    object f_check_bench(bool occupied);
    void f_bench_down();
    void f_bench_up();
    void f_ground_up();
    void f_walkto_spot(vec3 position, quat rotation);
    void f_walkto_sit(vec3 position, quat rotation);
    void f_swim_up_pre();
    void f_begin_sleep();
    void f_fw_end();
    void f_rb_reset();
    void f_horse();
    void f_swing();
    void f_fix_height(bool instant);
    void f_idle_begin(std::string_view dir);
    void f_idle_stop();
    void f_wgun_switch();
    void f_wgun_reset();
    void f_wgun_charge();
    void f_door_open(object point);
    void f_pillow_restore();

    vec3 target_pos{};
    int target_pos_counter = 0;  // steps left of a scripted walk
    int idle_counter = 0;
    float shoes_offset = 0;  // m that the soles lift the body
    object target_bench;
    object head_bone;
    object obj_h_dummy;
    float sea_level = 0;  // m of water above the feet
    ref<audio_source> audio_src;
};

}  // namespace talvik
