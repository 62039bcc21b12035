/*
 * Plays a date as a chain of talks. f_step_load draws one and has the partner speak it,
 * f_step_choice offers the answers, f_step_reply scores the one picked, and f_step_next moves on
 * or ends the date. The steps share date_step, current_talk, active_choice, tempscore and
 * xml_talk_count, and input is checked against the phase, gui_cooldown or both.
 */
#include <algorithm>

#include "appearance/cs_customize.h"
#include "avatar/cs_body.h"
#include "companion/cs_chara.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr int input_pause = 10;  // steps, so that a double click skips nothing

}  // namespace

void cs_message::partner_says(const std::string& line, std::string_view emotion) {
    gui_cooldown = input_pause;
    show_line(partner_name(), cs_main::f_text_fix(line));
    const auto face = cs_main::obj_chara.get<cs_customize>();
    if (!cs_main::has_companion() || !face) return;
    if (face->emotion_state != emotion) face->f_emotion(emotion);
    cs_main::companion()->f_idle_begin("free");
    face->f_talk(text_length(line));
}

void cs_message::f_step_load(const std::string& name) {
    date_step = date_phase::load;
    const auto talk = date_talk::draw(name);
    // A name that yields no exchange is passed over. f_step_next raises xml_talk_count before it
    // loads again, so these two calling each other comes to an end.
    if (!talk) return f_step_next();
    current_talk = *talk;
    partner_says(current_talk.line, current_talk.emotion);
}

void cs_message::f_step_choice() {
    if (const auto body = cs_main::body()) body->f_idle_begin("free");
    gui_cooldown = input_pause;
    if (!current_talk.has_answers) return f_step_next();
    show_answers(current_talk.answers[0].text, current_talk.answers[1].text);
}

void cs_message::f_choice1() {
    choose(0);
}

void cs_message::f_choice2() {
    choose(1);
}

void cs_message::choose(int choice) {
    if (gui_cooldown > 0) return;
    gui_cooldown = input_pause;
    highlight(choice);
}

void cs_message::step_highlight(int step) {
    if (date_step != date_phase::choice) return;
    highlight(std::clamp(active_choice + step, 0, 1));
}

void cs_message::take_answer(int choice) {
    if (date_step != date_phase::choice || gui_cooldown > 0) return;
    highlight(choice);
    f_step_reply();
}

void cs_message::f_step_reply() {
    if (date_step != date_phase::choice || !is_any(cs_main::gui_state, "date", "dateinvite")) return;
    // Leaving the choice phase first makes a repeated call return at the check above, so the
    // answer is scored once.
    date_step = date_phase::reply;
    if (cs_main::gui_state == "dateinvite") return active_choice == 0 ? f_date_decide() : cs_hud::f_close_all();
    const date_talk::answer& answer = current_talk.answers.at(static_cast<size_t>(active_choice));
    partner_says(answer.reply, answer.emotion);
    tempscore += static_cast<float>(answer.score);
}

void cs_message::f_step_next() {
    constexpr float patience = -1;  // score below which she cuts the date short
    const int talks = static_cast<int>(xml_talk_array.size());
    if (xml_talk_count >= talks) return f_date_end();
    // With 3 talks, a count of 1 becomes 2 and loads the last; 2 becomes 3 and shows the verdict,
    // and the call after that ends the date. A score of -1 still goes on, while -2 jumps straight
    // to 3.
    xml_talk_count = tempscore < patience ? talks : xml_talk_count + 1;
    if (xml_talk_count < talks) return f_step_load(xml_talk_array[static_cast<size_t>(xml_talk_count)]);
    f_gui_message(tempscore > 0 ? "dategood" : "datebad");
}

}  // namespace talvik
