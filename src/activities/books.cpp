// The book panel's pages: books read from the hand, the tests and the survey at a desk, and the cafe's menu.
#include "activities/cs_gui_inv.h"
#include "avatar/cs_body.h"
#include "avatar/shortcuts.h"
#include "hud/cs_hud.h"
#include "state/activity.h"
#include "state/cs_main.h"
#include "world/cs_action.h"

namespace talvik {
namespace {

void close_held_book() {
    if (cs_main::held() && cs_gui_inv::f_find_empty(cs_main::held()) >= 0) put_in_hand({});
}

void close_survey() {
    if (!cs_body::bench_spot.child("obj_book")) return;
    cs_body::bench_spot.child("obj_book").set_active(true);
    cs_body::bench_spot.child("obj_ico").set_active(true);
}

}  // namespace

TALVIK_ACTIVITY(books) {
    activity.screens = {"book_recipes", "book_ema", "book_kanji", "book_kanji1"};
    activity.close = close_held_book;
    activity.uses = {{"cafe_recipes", [](cs_action&) { cs_hud::f_book_open("cafe_recipes"); }}};
}

// The desk's menu comes back once a test is put away.
TALVIK_ACTIVITY(tests) {
    activity.screens = {"book_test", "book_test1"};
    activity.close = cs_hud::f_triggers_activate;
}

TALVIK_ACTIVITY(survey) {
    activity.screens = {"book_survey"};
    activity.close = close_survey;
}

}  // namespace talvik
