// A new game: the records, and what the bodies and the loader keep for the run.
#include "avatar/cs_body.h"
#include "companion/cs_chara.h"
#include "flow/cs_loader.h"
#include "state/cs_main.h"

namespace talvik {

void cs_loader::f_newgame_reset() {
    cs_main::f_newgame_reset();
    cs_body::sit_state = posture::free;
    cs_body::wgun = tool_mode::none;
    cs_chara::sit_state = posture::free;
    cs_chara::behavior = companion_behavior::follow;
    cs_chara::mood = companion_mood::std;
    rain_today = false;
}

}  // namespace talvik
