#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "state/codes.h"
#include "state/records.h"

namespace talvik {

// A townsperson or named student.
class cs_npc : public component {
public:
    void f_initialize();
    void f_npc_disable();
    routine f_npc_restore();
    void f_npc_chara();
    void f_idle_begin(std::string_view dir);
    void f_fix_height();
    void f_hit();

    std::string behavior;
    std::string npc_name;
    posture sit_state = posture::free;
    outfit_array clothes_array;
    float shoes_offset = 0;
    object bench_spot;
    object obj_h_dummy;
};

}  // namespace talvik
