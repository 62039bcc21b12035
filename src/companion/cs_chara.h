#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "state/codes.h"

namespace talvik {

// The companion's body.
class cs_chara : public component {
public:
    static inline std::string behavior = "follow";
    static inline std::string mood = "std";
    static inline posture sit_state = posture::free;

    void f_initialize_reset();
    void f_enable_kinematic();
    void f_disable_kinematic();
    void f_rb_reset();
    void f_instant_sleep(object bed);
    void f_walkto_spot(vec3 position, quat rotation);
    void f_walkto_sit(vec3 position, quat rotation);
    void f_spot_warp(object spot);
    void f_ground_down();
    void f_fw_warp();
    void f_fw_end();
    void f_hand();
    void f_hit();
    void f_idle_begin(std::string_view dir);
    void f_idle_stop();
    void f_fix_height(bool instant);

    int target_pos_counter = 0;  // steps left of a scripted walk
    int idle_counter = 0;
    float shoes_offset = 0;
    float scale_offset = 0;
    object head_bone;
    object obj_h_dummy;
};

}  // namespace talvik
