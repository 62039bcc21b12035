/*
 * Requests a level with input locked, and moves the story to its final day.
 */
#include "state/journey.h"

#include "state/cs_main.h"

namespace talvik {

bool journey::is_last_story_day() {
    return cs_main::player.mode == game_mode::story && cs_main::player.daycount == story_days;
}

void leave_for(std::string_view level) {
    cs_main::gui_state = "disable";
    journey::request_level(level);
}

void begin_last_day() {
    // Set before leaving, so that is_last_story_day holds in story mode.
    cs_main::player.daycount = journey::story_days;
    leave_for(level_name::shrine);
}

}  // namespace talvik
