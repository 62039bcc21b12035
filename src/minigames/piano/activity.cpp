// The piano's screens: the song book that a chair offers, a song, and the free piano of practice and after a song.
// Leaving a song before its end is walking out on her, and costs some skill at the arts.
#include "state/activity.h"
#include "activities/notebook/cs_book.h"
#include "hud/cs_hud.h"
#include "hud/cs_sfx.h"
#include "minigames/piano/cs_piano.h"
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

void open_song_book() {
    cs_book::f_book_open("book_piano");
}

void practise() {
    if (const auto piano = cs_piano::gui_piano.get<cs_piano>()) piano->f_piano_test();
}

}  // namespace

TALVIK_ACTIVITY(piano) {
    activity.screens = {"piano"};
    activity.panels = {{"panels/gui_piano", activity::panel::layer::screens, &cs_piano::gui_piano}};
    activity.close = close_piano;
    activity.confirmations = {{"pianoreq", open_song_book}};
}

// The chair's second bubble opens it at once, without asking.
TALVIK_ACTIVITY(piano_test) {
    activity.screens = {"pianotest"};
    activity.open = practise;
    activity.close = cs_sfx::f_resume_bgm;
}

// Put away unplayed, it gives the chair's bubbles back.
TALVIK_ACTIVITY(song_book) {
    activity.screens = {"book_piano"};
    activity.close = cs_hud::f_triggers_activate;
}

}  // namespace talvik
