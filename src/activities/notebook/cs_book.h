#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "activities/notebook/math_tasks.h"
#include "platform/scene/component.h"
#include "platform/storage/xml.h"
#include "platform/ui/rect.h"

namespace talvik {

// The notebook: the one paper panel on which every book of the game is read. An index book (the recipe book and board,
// kanji study, the kanji tests) lists its entries seven to a page; an entry opens a page of its own. The tests and
// the survey show one task at a time with four answers, and the writing page puts a caption on a held ema or photo.
// `cs_main::gui_state` names the book that is open. Each group below names its file.
class cs_book : public component {
public:
    static inline object gui_book;  // its panel

    static constexpr int rows_per_page = 7;
    static constexpr int tasks_per_test = 20;
    static constexpr int survey_questions = 6;

    // ---- Opening: activity.cpp

    // Frames the player, shows the panel and opens the book of that id on it.
    static void f_book_open(std::string_view id);
    // Whether the survey is for this player now: a new student of the story fills it in once, on her first day.
    static bool survey_on_offer();
    // The book that the player has just taken into her hand, or the writing page for an ema or a photo.
    static void f_read_held();
    static cs_book* book();
    void on_frame() override;

    // ---- Indexes, paging and the recipe page: book_index.cpp

    void f_book_build();
    void f_book_index();
    void f_entries_update();
    void f_book_prev();
    void f_book_next();
    void f_book_entry(int num);
    void f_recipe_names();
    void f_show_recipe(int num);

    // ---- The piano's song list: minigames/piano/song_book.cpp

    void f_piano_names();
    void f_piano_song(int num);

    // ---- The cafe's menu, from which a guest at a table orders: cafe_job/menu.cpp

    // Twice the catalogue's price, bent by a price charm of `luck` (+2 or -2).
    static int menu_price(int catalogue_price, int luck);
    void f_menu_names();
    void f_cafe_order(int num);

    // ---- Kanji study, tests and the math test: tests.cpp

    void f_test_names();
    void f_book_kanji(int num);
    void f_book_test(int num);
    void f_book_math();
    void f_book_answer(int num);
    void f_test_score();

    // ---- The survey: survey.cpp

    void f_book_survey();
    void f_survey_load(std::string_view id);
    void f_survey_end();

    // ---- Writing on what is held: writing.cpp

    void f_book_ema();
    void f_input_save();

    object book_base, book_index, book_page, book_write, book_test, book_pagination, book_stats, btn_prev, btn_next;
    std::string spr_book, spr_notebook, spr_notepage;

    int book_uid = 0;                                 // 20 x the group of a kanji test or study
    std::vector<std::string> task_list, answer_list;  // of a test, one for each task
    std::vector<std::string> entry_list;              // the rows of an index
    std::vector<int> price_list, uid_list;            // of each row, in books that have them
    std::array<int, tasks_per_test> check_list{};     // the answer chosen for each task, 1 to 4; 0 for none
    std::array<int, tasks_per_test> correct_list{};   // where the right one stands, 1 to 4
    std::vector<math_task> math_list;
    bool test_done = false;  // scored, or passed before: answers are locked and shown corrected
    bool test_lock = false;  // a kanji test not yet passed: no going back to its index from the first task
    int task_current = 0;    // from 0
    int page_current = 1;    // of an index, from 1; kept between openings
    int page_total = 1;      // of an index; in a test, the index of its last task
    int entry_total = 0;

private:
    bool page_series() const;
    // "gui_answer1" to "gui_answer4" of the task page.
    object answer_button(int position) const;
    void show_only(object page);
    void back_to_index(std::string_view id);
    // At the first task of a kanji group, with its lists emptied to be read afresh.
    void open_group(int num);
    void show_task_page(std::string_view heading, int number);
    // The task page of a test, with its task; then its four answers, or none when the page only reads.
    void show_task(std::string_view heading, const std::string& task);
    void show_answers(bool asks, const std::function<std::string(int position)>& answer_at);
    void place_mark(object mark, int position);
    void show_marks(int chosen);
    void show_verdict(int correct);
    void f_test_list();
    void f_kanji_load();
    void f_test_load();
    void f_math_load();
    const xml_element* survey_item(int page) const;
    void read_keys();
};

// The survey lying on the desk at home, with its bubble: shown only while it is on offer.
class cs_survey_book : public component {
public:
    void on_start() override;
};

}  // namespace talvik
