// The kiss under way, as the bodies and the camera follow it. The kiss game (minigames/kiss/) runs it; the bodies
// lean, nod and turn their heads by it, and the camera frames it, without knowing the game.
#pragma once

#include <string>

#include "platform/core/codec.h"
#include "state/cs_main.h"

namespace talvik {

struct kissing {
    enum class mode { standing, pillow, on_ground, practice, on_bench };

    static inline mode kiss_mode = mode::standing;
    static inline int kiss_state = 0;       // stages since the two leant in; -1 after the kiss
    static inline std::string pocky_check;  // the biscuit stick found in the bag; empty for none
    static inline std::string pocky_kind;   // the one chosen for this kiss

    // With her, rather than with the pillow or the practice fruit, and she is here.
    static bool with_companion() {
        return !is_any(kiss_mode, mode::pillow, mode::practice) && cs_main::companion_present();
    }
    // Above 0 when a guard would object.
    static int f_check_conduct() {
        constexpr int kissing_seen = 3;
        return cs_main::gui_state == "kiss" ? kissing_seen : 0;
    }
};
TALVIK_ENUM(kissing::mode, standing, pillow, on_ground, practice, on_bench);

}  // namespace talvik
