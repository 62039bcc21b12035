#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "hud/date_talk.h"
#include "platform/scene/component.h"
#include "state/records.h"

namespace talvik {

// The game's one text service: system texts, the speech box, request boxes and banners. The component sits on the
// speech box, where it also runs invitations, dates and the confession.
//
// An `option` is a word that replaces every "[[]]" of the text, in yellow. It is shown literally.
class cs_message : public component {
public:
    using option_word = std::optional<std::string_view>;
    enum class request { notice = 1, confirmation = 2 };
    enum class banner { standing = 0, sliding = 1 };
    // A date waits for its first talk, then shows her line, the two answers and her reply in turn.
    enum class date_phase { wait, load, choice, reply };

    static inline object obj_ref;
    static inline std::string message;  // the key of the last message shown, for played scenarios

    // ---- Texts and boxes: hud/cs_message.cpp

    // "error" for a key that the system catalogue lacks.
    static std::string f_gui_string(std::string_view key, option_word option = {});
    // One of the key's lines, spoken by whoever the entry names.
    static void f_gui_message(std::string_view key, option_word option = {});
    // For a confirmation, set `cs_main::req_action` first.
    static void f_gui_req(std::string_view key, request kind, option_word option = {});
    // Proposes an activity, with its cost and what it trains, and the text of `how` under them where one is given, for
    // an activity whose play the box must tell a newcomer. Empty skills are left out.
    static void f_event_req(std::string_view activity, int stamina, std::string_view skill1 = {},
                            std::string_view skill2 = {}, std::string_view skill3 = {}, std::string_view how = {});
    static void f_gui_announce(std::string_view key, banner kind);
    // Turns each "[[he/she]]" into its first word.
    static std::string f_gender_replace(std::string_view text);
    // All the lines of a message key, in the current language.
    static word_list lines_of(std::string_view key);
    // In her colour.
    static std::string partner_name();

    // ---- The speech box: hud/speech_box.cpp

    static ref<cs_message> box() { return obj_ref.get<cs_message>(); }
    void on_create() override;
    void on_step() override;
    void f_activate();
    void f_message_confirm();
    void f_mess_hide();

    // ---- Invitations: hud/invitation.cpp

    void f_date_invite();
    void f_date_decide();

    // ---- Dates: hud/date.cpp, hud/date_steps.cpp

    void f_date_begin();
    void f_date_fw();
    void f_date_start();
    void f_step_load(const std::string& name);
    void f_step_choice();
    void f_choice1();
    void f_choice2();
    void f_step_reply();
    // The keyboard's way through the answers: a step up or down moves the highlight, and a number ticks its answer.
    void step_highlight(int step);
    void take_answer(int choice);
    void f_step_next();
    void f_date_end();
    void f_date_clear();

    // ---- The confession: hud/confession.cpp

    void begin_confession();
    void f_confession();

    date_phase date_step = date_phase::load;
    int active_choice = 0;  // the highlighted answer, 0 or 1
    float tempscore = 0;    // of the running date
    word_list xml_talk_array;
    int xml_talk_count = 0;
    // The exchange of the date that is playing, as she takes each answer.
    const date_talk& talk() const { return current_talk; }

private:
    void show_line(std::string_view name, std::string_view line);
    void show_answers(std::string_view first, std::string_view second);
    void show_parts(bool line, bool answers);
    void highlight(int choice);
    void speak(std::string_view key, const std::string& line, option_word option);
    void partner_says(const std::string& line, std::string_view emotion);
    void choose(int choice);
    void open_date();
    void leave_date();
    void blink_indicator();
    void clear_passed_line();
    routine f_wait_chara();

    object mess_name, mess_text, mess_choice1, mess_choice2, mess_wait, mess_separator, mess_back;
    // The screen under the player's own last line, which goes when another screen opens; empty for anyone else's.
    std::string own_line_over;
    int gui_cooldown = 0;  // steps before a date takes input again
    int a_counter = 0;     // steps in this phase of the indicator's blink
    float wait_target = 0;
    bool gui_skill_active = false;  // the list of required skills is sliding in
    running_routine waiting_for_her;
    date_talk current_talk;
    word_list xml_confession_array;
    size_t xml_confession_step = 0;
};
TALVIK_ENUM(cs_message::date_phase, wait, load, choice, reply);

}  // namespace talvik
