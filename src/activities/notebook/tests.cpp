// The college's Japanese course, read at leisure or tested at a seminar desk, and its math test: twenty tasks, one to
// a page, four answers each. A test that is passed stays passed, and is shown again with its answers corrected.
#include "activities/notebook/cs_book.h"
#include "activities/notebook/rules.h"
#include "avatar/cs_body.h"
#include "avatar/shortcuts.h"
#include "hud/cs_message.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/storage/assets.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui.h"
#include "state/catalogues.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "world/cs_action.h"

namespace talvik {
namespace {

constexpr std::string_view kanji_catalogue = "catalogues/kanji";
constexpr std::string_view pencil = "90004";
constexpr std::string_view missing = "...";

// Canvas units: the height of answer `position` (1 to 4) on the task page, and of its marks.
float answer_height(int position) {
    // Each answer stands 118 units below the one before: position 1 gives -10, 2 gives -128 and 4
    // gives -364.
    return 108.0f - 118.0f * static_cast<float>(position);
}

// An index outside the list, even a negative one, gives the placeholder. That one is static
// because the result is a reference and must outlive the call.
const std::string& entry_or_missing(const std::vector<std::string>& list, int index) {
    static const std::string none{missing};
    return index >= 0 && index < std::ssize(list) ? list[static_cast<size_t>(index)] : none;
}

// A test costs its seat's stamina each time it is opened, and is written in pencil.
void sit_down_to_test() {
    const auto point = cs_action::date_spot.get<cs_action>();
    cs_main::f_stamina_effect(-(point ? point->stamina : 0));
    show_in_hand(pencil);
}

}  // namespace

// Group 0 is labelled 1 - 20 and group 1 is labelled 21 - 40. If the catalogue does not load,
// entry_total is 0 and no label is added.
void cs_book::f_test_names() {
    const asset<catalogue> kanji = load_asset<catalogue>(kanji_catalogue);
    entry_total = kanji ? notebook::kanji_groups(static_cast<int>(kanji->entries().size())) : 0;
    for (int group = 0; group < entry_total; ++group) {
        const int first = notebook::kanji_per_group * group + 1;
        entry_list.push_back(replace_all(system_text("kanji_group"), "[[]]",
                                         fmt::format("{} - {}", first, first + notebook::kanji_per_group - 1)));
    }
}

// Appends the entries whose uid lies above book_uid and at most twenty beyond it: for book_uid 20,
// those from 21 to 40. It relies on open_group to have emptied the lists. The three grow together,
// and an empty text still gets a placeholder, so one index means the same entry in each of them.
void cs_book::f_test_list() {
    const asset<catalogue> kanji = load_asset<catalogue>(kanji_catalogue);
    if (!kanji) return;
    for (const xml_element* item : kanji->entries()) {
        const int uid = parse_int((*item)["uid"].text).value_or(0);
        if (uid <= book_uid || uid > book_uid + notebook::kanji_per_group) continue;
        const std::string& shown = localized(*item, "text").text;
        uid_list.push_back(uid);
        answer_list.push_back(shown.empty() ? std::string{missing} : cs_main::f_text_fix(shown));
        task_list.push_back((*item)["task"].text);
    }
}

// Resets what the task pages share, so it runs before a page fills itself in. It reads gui_state,
// task_current, page_total and test_lock, which must be set by then.
void cs_book::show_task_page(std::string_view heading, int number) {
    show_only(book_test);
    book_test.child("gui_verdict").set_active(false);
    book_test.child("gui_meaning").set_active(false);
    set_sprite(book_base, spr_notepage);
    set_text(book_test.child("gui_title"), fmt::format("{} ({}/{})", heading, number, page_total + 1));
    const std::string& state = cs_main::gui_state;
    // From the first page the way back to the index is open when reading, or in a test that was
    // already passed when opened; test_lock bars it for a test opened unpassed.
    const bool back_to_index = state == "book_kanji1" || (state == "book_test1" && !test_lock);
    btn_prev.set_active(task_current > 0 || back_to_index);
}

void cs_book::place_mark(object mark, int position) {
    // Position 0 stands for no answer and hides the mark, so the height worked out for it does not
    // matter.
    mark.set_active(position >= 1 && position <= 4);
    set_anchored_position(mark, {anchored_position(mark).x, answer_height(position)});
}

// The chosen answer ticked; once a test is scored, a wrong choice crossed and the right one ticked in red.
void cs_book::show_marks(int chosen) {
    const object check = book_test.child("gui_check"), cross = book_test.child("gui_cross");
    set_tint(check, theme_color("ink"));
    cross.set_active(false);
    place_mark(check, chosen);
    const int right = correct_list.at(static_cast<size_t>(task_current));
    // Until the test is scored, and afterwards for a right choice, the ink tick stays as it is.
    // With 2 chosen and 4 right, the tick moves to 4 in red and the cross goes to 2.
    if (!test_done || chosen == 0 || chosen == right) return;
    place_mark(check, right);
    set_tint(check, theme_color("red"));
    place_mark(cross, chosen);
}

// Groups count from 0 and uids from 1, so group 2 sets book_uid to 40, one below its first uid.
// page_total holds the index of the last page, 19, not the number of pages.
void cs_book::open_group(int num) {
    page_total = notebook::kanji_per_group - 1;
    task_current = 0;
    book_uid = notebook::kanji_per_group * num;
    task_list.clear();
    answer_list.clear();
    uid_list.clear();
}

void cs_book::f_book_kanji(int num) {
    open_group(num);
    // Set before the page loads, as show_task_page decides on the previous button by it.
    cs_main::gui_state = "book_kanji1";
    f_test_list();
    f_kanji_load();
}

void cs_book::f_kanji_load() {
    show_task_page(system_text("test_kanji"), task_current + 1);
    book_test.child("gui_text").set_active(false);
    book_test.child("gui_task").set_active(true);
    book_test.child("gui_check").set_active(false);
    book_test.child("gui_cross").set_active(false);
    answer_button(1).child("gui_checkbox").set_active(false);
    set_text(book_test.child("gui_task"), entry_or_missing(task_list, task_current));
    // The meaning to learn stands where the answers would, as plain writing rather than a choice.
    for (int position = 1; position <= 4; ++position) answer_button(position).set_active(false);
    const object meaning = book_test.child("gui_meaning");
    meaning.set_active(true);
    set_text(meaning, literal_text(entry_or_missing(answer_list, task_current)));
}

// Opens a test to be taken, or a passed one to be looked at. For a passed one the given answers
// are set equal to the right ones, so show_marks ticks each task in ink, and test_done stops
// further answers.
void cs_book::f_book_test(int num) {
    open_group(num);
    const bool passed = contains(cs_main::player.exp0, num);
    for (size_t task = 0; task < tasks_per_test; ++task) {
        // The place of the right answer is drawn anew at each opening, and must be settled before
        // check_list copies it.
        correct_list[task] = random_int(1, 5);
        check_list[task] = passed ? correct_list[task] : 0;
    }
    test_done = passed;
    test_lock = !passed;
    cs_main::gui_state = "book_test1";
    f_test_list();
    f_test_load();
    sit_down_to_test();
}

void cs_book::show_task(std::string_view heading, const std::string& task) {
    show_task_page(heading, task_current + 1);
    book_test.child("gui_text").set_active(false);
    book_test.child("gui_task").set_active(true);
    answer_button(1).child("gui_checkbox").set_active(true);
    show_marks(check_list.at(static_cast<size_t>(task_current)));
    set_text(book_test.child("gui_task"), task);
}

void cs_book::show_answers(bool asks, const std::function<std::string(int position)>& answer_at) {
    for (int position = 1; position <= 4; ++position) {
        const object choice = answer_button(position);
        choice.set_active(asks);
        if (!asks) continue;
        set_text(choice.child("gui_text"), fmt::format("{}) {}", position, answer_at(position)));
    }
}

void cs_book::f_test_load() {
    show_task(system_text("test_kanji"), entry_or_missing(task_list, task_current));
    // The wrong choices are the next answers of the group, or for its last tasks answers from further back.
    const int base = task_current > std::ssize(answer_list) - 5 ? task_current - 10 : task_current;
    const int right = correct_list.at(static_cast<size_t>(task_current));
    // For task 3 the wrong choices come from among entries 4 to 7. In a full group of twenty,
    // tasks 16 to 19 start ten back instead, so task 16 draws on entries 7 to 10. Neither range
    // contains the task itself, so its own entry is not offered twice.
    show_answers(true, [&](int position) {
        const int source = position == right ? task_current : base + position;
        return literal_text(entry_or_missing(answer_list, source));
    });
}

void cs_book::f_book_math() {
    task_current = 0;
    page_total = tasks_per_test - 1;
    math_list = make_math_tasks();
    for (size_t task = 0; task < tasks_per_test; ++task) {
        correct_list[task] = random_int(1, 5);
        check_list[task] = 0;
    }
    test_done = false;
    test_lock = false;
    sit_down_to_test();
    f_math_load();
}

void cs_book::f_math_load() {
    const math_task& task = math_list.at(static_cast<size_t>(task_current));
    show_task(system_text("test_math"), task.text);
    const int right = correct_list.at(static_cast<size_t>(task_current));
    show_answers(true, [&](int position) {
        // The wrong answer that shares the right one's position goes unused: with the right one at
        // 3, wrong[2] is passed over.
        return std::to_string(position == right ? task.answer : task.wrong[static_cast<size_t>(position - 1)]);
    });
}

// Records a choice and moves the tick without reloading the page, so an answer can be changed
// until the test is scored. f_test_score leaves task_current at tasks_per_test, one past the last
// task, where no choice is taken.
void cs_book::f_book_answer(int num) {
    if (test_done || num < 1 || num > 4 || !page_series() || task_current >= tasks_per_test) return;
    // The survey's first page and its thanks are only read.
    if (cs_main::gui_state == "book_survey" && (task_current < 1 || task_current > survey_questions)) return;
    if (cs_main::gui_state == "book_kanji1") return;
    check_list[static_cast<size_t>(task_current)] = num;
    place_mark(book_test.child("gui_check"), num);
    if (const auto body = cs_main::body()) body->f_hand_write();
}

// Nothing changes while a task is unanswered. Skill, grade and record are touched only if
// test_done was still false, so scoring a passed test again just shows the result. Out of twenty,
// 19 or more raises science by 5, 9 or fewer lowers it by 1, and a result in between has only the
// grade effect.
void cs_book::f_test_score() {
    const notebook::test_count count = notebook::count_answers(check_list, correct_list);
    if (count.answered < tasks_per_test) return ui().say("testcheck");
    const bool counts = !test_done;
    if (counts && count.correct >= tasks_per_test - 1) {
        ui().show(cs_main::f_skill_effect("science", 5));
        // Undoes the multiplication in open_group to get back the group number that f_book_test
        // looks for.
        if (cs_main::gui_state == "book_test1") cs_main::player.exp0.push_back(book_uid / notebook::kanji_per_group);
    }
    if (counts && count.correct < tasks_per_test / 2) ui().show(cs_main::f_skill_effect("science", -1));
    if (counts) ui().show(cs_main::f_grade_effect(count.correct));
    test_done = true;
    task_current = tasks_per_test;
    book_test.child("gui_check").set_active(false);
    book_test.child("gui_cross").set_active(false);
    for (int position = 1; position <= 4; ++position) answer_button(position).set_active(false);
    set_text(book_test.child("gui_title"), cs_message::f_gui_string("score"));
    set_text(book_test.child("gui_task"), fmt::format("{}/{}", count.correct, tasks_per_test));
    show_verdict(count.correct);
}

// A line under the score, moved down below it; and no next page, which would only show the score again.
void cs_book::show_verdict(int correct) {
    // These are the limits of f_test_score and must change along with them: 19 passes, 10 is fair
    // and 9 fails.
    const std::string_view verdict = correct >= tasks_per_test - 1   ? "testpass"
                                     : correct >= tasks_per_test / 2 ? "testfair"
                                                                     : "testfail";
    const object line = book_test.child("gui_verdict");
    line.set_active(true);
    set_text(line, system_text(verdict));
    btn_next.set_active(false);
}

}  // namespace talvik
