// The notebook as activities: which book a hand, a board, a desk or a seat opens, the keys that turn its pages, and
// what putting it away gives back.
#include "state/activity.h"
#include "activities/cs_gui_inv.h"
#include "activities/notebook/cs_book.h"
#include "avatar/cs_body.h"
#include "avatar/shortcuts.h"
#include "hud/cs_hud.h"
#include "platform/input/input.h"
#include "platform/scene/declare.h"
#include "state/cs_main.h"
#include "world/cs_action.h"

namespace talvik {
namespace {

constexpr std::string_view answer_keys[] = {"1", "2", "3", "4"};

void close_held_book() {
    if (cs_main::held() && cs_gui_inv::f_find_empty(cs_main::held()) >= 0) put_in_hand({});
}

void close_survey() {
    if (!cs_body::bench_spot.child("obj_book")) return;
    cs_body::bench_spot.child("obj_book").set_active(true);
    cs_body::bench_spot.child("obj_ico").set_active(true);
}

void offer_survey() {
    if (cs_book::survey_on_offer()) cs_book::f_book_open("book_survey");
}

// The class meets on Mondays and Thursdays for math, and on the other class days for kanji.
void open_class_test() {
    const int weekday = cs_main::f_check_weekday();
    cs_book::f_book_open(weekday == 1 || weekday == 4 ? "book_math" : "book_test");
}

}  // namespace

TALVIK_COMPONENT(cs_book) {
    FIELDS(book_base, book_index, book_page, book_write, book_test, book_pagination, book_stats, btn_prev, btn_next);
    FIELDS(spr_book, spr_notebook, spr_notepage);
    FIELDS(book_uid, task_list, answer_list, entry_list, price_list, uid_list, check_list, correct_list, test_done,
           test_lock, task_current, page_current, page_total, entry_total);
    OPERATIONS(f_book_prev, f_book_next, f_book_entry, f_book_answer, f_input_save);
}

TALVIK_COMPONENT(cs_survey_book) {}

// It sets what she is good at and what she starts with, so it is taken once. Free play starts as it is.
bool cs_book::survey_on_offer() {
    const pstats& player = cs_main::player;
    return player.mode == game_mode::story && player.daycount <= 1 && player.limits[daily::survey_taken] == 0;
}

void cs_survey_book::on_start() {
    const bool offered = cs_book::survey_on_offer();
    self().set_active(offered);
    self().parent().child("obj_ico").set_active(offered);
}

cs_book* cs_book::book() {
    return gui_book.get<cs_book>().get();
}

void cs_book::f_book_open(std::string_view id) {
    cs_hud::f_book_open(id);
    cs_book* book = cs_book::book();
    if (!book) return;
    if (id == "book_survey") return book->f_book_survey();
    if (id == "book_ema") return book->f_book_ema();
    if (id == "book_math") return book->f_book_math();
    book->f_book_build();
    book->f_book_index();
}

void cs_book::f_read_held() {
    const item_value& held = cs_main::held();
    if (held.id() == "90008") return f_book_open("book_recipes");
    if (held.id() == "90009") return f_book_open("book_kanji");
    if (is_any(held.category(), category::ema, category::photo)) f_book_open("book_ema");
}

// Arrows turn the pages and the numbers answer, as the buttons do. Typing on the writing page takes the keys.
void cs_book::on_frame() {
    if (!cs_main::gui_state.starts_with("book_") && cs_main::gui_state != "cafe_recipes") return;
    if (input::key_pressed("left")) f_book_prev();
    if (input::key_pressed("right")) f_book_next();
    for (int i = 0; i < std::ssize(answer_keys); ++i) {
        if (input::key_pressed(answer_keys[i])) f_book_answer(i + 1);
    }
}

// Books taken into the hand are read there, and given back to the bag when put away.
TALVIK_ACTIVITY(books) {
    activity.screens = {"book_recipes", "book_ema", "book_kanji", "book_kanji1"};
    activity.panels = {{"panels/gui_book", activity::panel::layer::screens, &cs_book::gui_book}};
    activity.close = close_held_book;
}

// The cafe's board of recipes, read where it hangs.
TALVIK_ACTIVITY(recipe_board) {
    activity.screens = {"cafe_recipes"};
    activity.uses = {{"cafe_recipes", [](cs_action&) { cs_book::f_book_open("cafe_recipes"); }}};
}

// The desk's menu comes back once a test is put away.
TALVIK_ACTIVITY(tests) {
    activity.screens = {"book_test", "book_test1", "book_math"};
    activity.close = cs_hud::f_triggers_activate;
    activity.confirmations = {{"kanjireq", open_class_test}};
}

TALVIK_ACTIVITY(survey) {
    activity.screens = {"book_survey"};
    activity.open = offer_survey;
    activity.close = close_survey;
}

}  // namespace talvik
