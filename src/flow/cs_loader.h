#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace talvik {

// Loads levels behind a fading overlay, and runs the night and the endings.
class cs_loader : public component {
public:
    static inline std::string load_kind;  // "level", "day", or empty when idle
    static inline std::string level_to_load;
    static inline int scene_flag = 0;  // 1: the next overlay fades in slowly
    static inline int flag_title = 1;  // 2: open the title menu once its level has loaded

    static void request_level(std::string_view level) {
        level_to_load = level;
        load_kind = "level";
    }

    void f_game_over(std::string_view kind);
};

}  // namespace talvik
