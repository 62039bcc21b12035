// The piano's screens. Leaving a song before its end is walking out on her, and costs some skill at the arts.
#include "state/activity.h"
#include "hud/cs_hud.h"
#include "hud/cs_sfx.h"
#include "state/cs_main.h"
#include "state/interface.h"

namespace talvik {
namespace {

void close_piano() {
    cs_hud::f_dots_clear();
    break_off("scorebreak");
    ui().show(cs_main::f_skill_effect("arts", -1));
    cs_sfx::f_resume_bgm();
}

}  // namespace

TALVIK_ACTIVITY(piano) {
    activity.screens = {"piano"};
    activity.close = close_piano;
}

TALVIK_ACTIVITY(piano_test) {
    activity.screens = {"pianotest"};
    activity.close = cs_sfx::f_resume_bgm;
}

}  // namespace talvik
