/*
 * Runs the speech box: it shows either a spoken line or a pair of answers, animates the box each
 * step, and decides what a confirm does. `f_activate` looks up the child controls first, since the
 * other methods write to them. `show_line` and `show_answers` both go through `show_parts`, which
 * switches the two sets of controls. A confirm is routed by `gui_state`, and within a date or an
 * invitation by `date_step` too.
 */
#include "avatar/shortcuts.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "hud/shortcuts.h"
#include "platform/ui/ui.h"
#include "state/cs_main.h"
#include "world/cs_action.h"
#include "world/cs_npc.h"

namespace talvik {
namespace {

constexpr float answer_y[] = {-244, -354};  // canvas units from the box's top

// The flag is worked out before the move, so the panel may stop up to 10 units below `rest_y`:
// from 75 it goes to 65, 55 and 45, and the step after that clears the flag.
void slide_skill_list(bool& sliding) {
    constexpr float rest_y = 50;  // canvas units
    constexpr float speed = 10;   // units a step
    const float y = anchored_position(cs_hud::gui_skillreq).y;
    sliding = y > rest_y;
    if (sliding) set_anchored_y(cs_hud::gui_skillreq, y - speed);
}

// She has answered. If she said yes, the companion's body takes her place.
void end_invitation() {
    if (cs_main::player.gfref != girl_slot::none) {
        if (const auto invited = owner_of(cs_action::interact_spot).get<cs_npc>()) invited->f_npc_chara();
        cs_main::gui_state = "none";
    }
    cs_hud::f_close_all();
}

void dismiss() {
    const bool talk = is_any(cs_main::gui_state, "message", "npcgirl");
    // Her line goes, but what the player may do next with her stays until she picks it or goes back.
    if (talk && cs_hud::gui_tr.active()) return cs_message::obj_ref.set_active(false);
    if (talk) cs_hud::f_close_all();
    // Tested apart from the talk states, because an arrest also has to hand the camera back to
    // following the player.
    if (cs_main::gui_state == "arrest") {
        cs_main::gui_state = "none";
        frame_camera(camera_mode::follow);
    }
    cs_hud::f_tr_disable();
    cs_message::obj_ref.set_active(false);
}

}  // namespace

void cs_message::on_create() {
    f_activate();
}

void cs_message::f_activate() {
    obj_ref = self();
    mess_name = self().child("gui_mess_name");
    mess_text = self().child("gui_mess_text");
    mess_choice1 = self().child("gui_mess_choice1");
    mess_choice2 = self().child("gui_mess_choice2");
    mess_wait = self().child("gui_mess_wait");
    mess_separator = self().child("gui_mess_separator");
    mess_back = self().child("gui_mess_back");
    set_opacity(mess_wait, 0);
}

void cs_message::on_step() {
    constexpr float marker_speed = 8;  // 1/s
    blink_indicator();
    clear_passed_line();
    if (date_step == date_phase::choice) {
        const float y = anchored_position(mess_separator).y;
        // Each step covers a share of the distance that is left, so the separator slows as it
        // arrives. With a step of 0.02 s the share is 0.16: on the way from -244 to -354 the first
        // step reaches -261.6.
        set_anchored_y(mess_separator, lerp(y, answer_y[active_choice], step_time * marker_speed));
    }
    // While this runs, `f_message_confirm` ignores presses during a date.
    if (gui_cooldown > 0) --gui_cooldown;
    if (gui_skill_active) slide_skill_list(gui_skill_active);
}

void cs_message::blink_indicator() {
    constexpr int lit_steps = 80;
    constexpr int dark_steps = 50;
    constexpr float fade = 0.05f;  // opacity a step
    // The count is compared before it goes up, so a lit spell lasts 81 steps (0 to 80) and a dark
    // one 51 (30 to 80). A full fade takes 20 steps, which fits into either.
    if (a_counter++ == lit_steps) {
        wait_target = 1 - wait_target;
        a_counter = wait_target > 0 ? 0 : lit_steps - dark_steps;
    }
    set_opacity(mess_wait, move_towards(opacity_of(mess_wait), wait_target, fade));
}

// The player's own line, a refusal most often, answers what was tried on the screen below it: once another screen
// opens, it would only hide that one. Idle states and the boxes that come with a line leave it be.
void cs_message::clear_passed_line() {
    const std::string& state = cs_main::gui_state;
    // With a line spoken over "map", the states "map" and "none" keep it, while "stats_player"
    // hides the box.
    if (own_line_over.empty() || state == own_line_over || !mess_text.active_self()) return;
    if (is_any(state, "none", "nogui", "disable", "message", "request")) return;
    own_line_over.clear();
    self().set_active(false);
}

void cs_message::show_parts(bool line, bool answers) {
    // Forgotten on every change of content, so code that ties a line to a screen has to set this
    // after the line is shown.
    own_line_over.clear();
    self().set_active(true);
    for (const object part : {mess_back, mess_name}) part.set_active(line || answers);
    for (const object part : {mess_text, mess_wait}) part.set_active(line);
    for (const object part : {mess_choice1, mess_choice2, mess_separator, self().child("gui_mess_ok")}) {
        part.set_active(answers);
    }
}

void cs_message::show_line(std::string_view name, std::string_view line) {
    show_parts(true, false);
    set_text(mess_name, std::string{name});
    set_text(mess_text, std::string{line});
}

void cs_message::show_answers(std::string_view first, std::string_view second) {
    date_step = date_phase::choice;
    show_parts(false, true);
    set_text(mess_name, literal_text(cs_main::player.pname));
    set_text(mess_choice1, cs_main::f_text_fix(first));
    set_text(mess_choice2, cs_main::f_text_fix(second));
    highlight(0);
}

void cs_message::highlight(int choice) {
    constexpr color chosen{1, 0.92f, 0.3f}, other{1, 1, 1};
    // Also the index into `answer_y` in `on_step`, so it must stay 0 or 1.
    active_choice = choice;
    set_tint(mess_choice1, choice == 0 ? chosen : other);
    set_tint(mess_choice2, choice == 1 ? chosen : other);
}

void cs_message::f_mess_hide() {
    cs_hud::gui_req.set_active(false);
    cs_hud::f_gui_simple();
    show_parts(false, false);
    set_text(mess_name, "");
    set_text(mess_text, "");
}

void cs_message::f_message_confirm() {
    const std::string& state = cs_main::gui_state;
    if (state == "final") return f_confession();
    if (state == "date") {
        if (gui_cooldown > 0) return;
        if (date_step == date_phase::load) return f_step_choice();
        // A confirm in any other phase of a date, such as while the answers are open, does nothing
        // here.
        if (date_step == date_phase::reply) return f_step_next();
    } else if (state == "dateinvite") {
        if (date_step == date_phase::reply) end_invitation();
    } else {
        dismiss();
    }
}

}  // namespace talvik
