#pragma once

#include <string>

#include "platform/scene/component.h"

namespace talvik {

// The kiss scene and its rhythm game.
class cs_gui_kiss : public component {
public:
    enum class mode { standing, pillow, on_ground, practice, on_bench };

    static inline mode kiss_mode = mode::standing;
    static inline int kiss_state = 0;  // the stage; -1 after the kiss
    static inline std::string pocky_check;  // the biscuit stick found in the bag; empty for none
    static inline std::string pocky_kind;  // the one chosen for this kiss

    void f_kiss_begin();
    void f_kiss_clear();
};

}  // namespace talvik
