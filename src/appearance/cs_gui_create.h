#pragma once

#include "platform/scene/component.h"

namespace talvik {

// The selectors of the creation screen.
class cs_gui_create : public component {
public:
    void f_active_chara(int id);
    void f_array_reset();
    void f_array_restore(int id);

    object obj_base;
    object obj_player;
    object obj_base1;
    object npc_girl;
};

}  // namespace talvik
