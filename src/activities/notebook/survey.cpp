// The college's survey for new students, on the first morning: six questions whose answers decide what the player
// is good at and what she starts the term with, after which she is sent home to begin.
#include "activities/notebook/cs_book.h"
#include "activities/notebook/rules.h"
#include "hud/cs_hud.h"
#include "platform/ui/ui.h"
#include "state/catalogues.h"
#include "state/cs_main.h"
#include "state/interface.h"

namespace talvik {
namespace {

constexpr int starting_money = 25000;
constexpr std::string_view missing = "...";

std::string text_or_missing(const xml_element& entry) {
    const std::string& text = localized(entry, "text").text;
    return text.empty() ? std::string{missing} : cs_main::f_text_fix(text);
}

}  // namespace

// Gives null for a page the catalogue lacks, so a caller can test the pointer and skip that
// question.
const xml_element* cs_book::survey_item(int page) const {
    const xml_element& entry = cs_main::xml_system.find(fmt::format("survey{}", page));
    return entry ? &entry : nullptr;
}

// Clears skills, money and answers first, since f_survey_end adds its gains to whatever stands
// there. While test_done is set, f_book_answer would refuse every choice.
void cs_book::f_book_survey() {
    cs_main::player.skills = {};
    cs_main::player.money = starting_money;
    test_done = false;
    test_lock = false;
    task_current = 0;
    page_total = survey_questions;
    check_list = {};
    f_survey_load("survey0");
}

// The id picks the text, while task_current picks the page number, the tick and whether answers
// show, so the two must agree before the call. The opening page and the thanks fall outside 1 to
// survey_questions and show no answers.
void cs_book::f_survey_load(std::string_view id) {
    show_task_page(system_text("survey_title"), task_current + 1);
    book_test.child("gui_text").set_active(true);
    book_test.child("gui_task").set_active(false);
    book_test.child("gui_cross").set_active(false);
    answer_button(1).child("gui_checkbox").set_active(true);
    set_tint(book_test.child("gui_check"), theme_color("ink"));
    const int chosen = task_current < std::ssize(check_list) ? check_list[static_cast<size_t>(task_current)] : 0;
    place_mark(book_test.child("gui_check"), chosen);
    const xml_element& entry = cs_main::xml_system.find(id);
    set_text(book_test.child("gui_text"), text_or_missing(entry));
    const bool asks = task_current >= 1 && task_current <= survey_questions;
    const std::vector<std::string> choices = localized_texts(entry, "choice", 4);
    show_answers(asks, [&](int position) {
        const size_t index = static_cast<size_t>(position - 1);
        return index < choices.size() ? cs_main::f_text_fix(choices[index]) : std::string{missing};
    });
}

void cs_book::f_survey_end() {
    if (cs_main::gui_state == "disable") return;
    // Slot 0 belongs to the opening page, which takes no answer; counting it would refuse every
    // survey.
    const auto questions = std::span{check_list}.subspan(1, survey_questions);
    if (std::ranges::count(questions, 0) > 0) return ui().say("testcheck");
    task_current = survey_questions + 1;
    f_survey_load("thankyou");
    // Replaces the title that f_survey_load has just set: with six questions task_current is 7
    // here, which would read 8/7 instead of 7/7.
    set_text(book_test.child("gui_title"),
             fmt::format("{} ({}/{})", system_text("survey_title"), survey_questions + 1, survey_questions + 1));
    book_test.child("gui_check").set_active(false);
    // Handed in: the pages no longer turn, and the way home follows.
    btn_prev.set_active(false);
    btn_next.set_active(false);
    for (int question = 1; question <= survey_questions; ++question) {
        const xml_element* item = survey_item(question);
        if (!item) continue;
        const auto effects = item->all("effect");
        // Answers count from 1 and effects from 0, so answer 3 reads effects[2]. The check for
        // unanswered questions has ruled out 0, which would wrap round to a huge index.
        const size_t chosen = static_cast<size_t>(check_list[static_cast<size_t>(question)] - 1);
        if (chosen >= effects.size()) continue;
        // An unreadable effect becomes -1, which fits neither case below and gives nothing.
        const int effect = parse_int(effects[chosen]->text).value_or(-1);
        if (effect == notebook::money_effect) cs_main::player.money += notebook::survey_money;
        if (effect >= 0 && effect < std::ssize(cs_main::player.skills)) {
            cs_main::player.skills[static_cast<size_t>(effect)] += notebook::survey_skill;
        }
    }
    cs_main::player.limits[daily::survey_taken] = 1;
    // While this state stands, a second call returns at once and cannot add the gains again.
    cs_main::gui_state = "disable";
    cs_hud::f_level_delay();
}

}  // namespace talvik
