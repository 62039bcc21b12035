#pragma once

#include "platform/scene/component.h"

namespace talvik {

// The two save slots and the settings file.
class cs_save : public component {
public:
    static inline int slot_active = 0;

    static void f_save_delete();
    static void f_save_sett();
    static void f_load_sett();
};

}  // namespace talvik
