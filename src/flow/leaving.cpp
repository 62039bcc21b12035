/*
 * Prepares the shared state for a change of level: the day first where the story needs it, then
 * the locked screen, then the request.
 */
#include "flow/leaving.h"

#include "flow/cs_loader.h"
#include "state/cs_main.h"

namespace talvik {

void leave_for(std::string_view level) {
    cs_main::gui_state = "disable";
    cs_loader::request_level(level);
}

void begin_last_day() {
    cs_main::player.daycount = cs_loader::story_days;
    leave_for(level_name::shrine);
}

}  // namespace talvik
