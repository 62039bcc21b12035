#include "hud/keys.h"
#include "hud/cs_hud.h"

#include <optional>
#include <string_view>

#include "appearance/cs_customize.h"
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "avatar/shortcuts.h"
#include "hud/cs_message.h"
#include "hud/cs_sfx.h"
#include "hud/pops.h"
#include "hud/talk_menu.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"
#include "state/activity.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

void use_what_is_at_hand() {
    if (is_any(cs_main::held().category(), category::pillow, category::swim_float, category::tool)) {
        return cs_hud::f_drop_btn();
    }
    if (riding_bicycle()) play_on_player("sfx/sfx_bicycle1");
    cs_hud::f_triggers_e();
}

constexpr std::string_view answer_keys[] = {"1", "2"};  // each takes its answer at once

// -1 for up, 1 for down. The arrows and W and S walk too, so they step only where walking is locked. Beside the
// companion the state is "message", as for any line, and the player may still walk off: there the numbers and E pick.
int answer_step() {
    if (cs_main::gui_state == "message") return 0;
    const bool up = input::key_pressed("up") || input::key_pressed("w");
    const bool down = input::key_pressed("down") || input::key_pressed("s");
    return static_cast<int>(down) - static_cast<int>(up);
}

std::optional<int> answer_number() {
    for (int i = 0; i < std::ssize(answer_keys); ++i) {
        if (input::key_pressed(answer_keys[i])) return i;
    }
    return {};
}

bool speech_shown() {
    return cs_hud::gui_mess.active() && cs_message::box();
}

bool speech_answers_shown() {
    return speech_shown() && cs_message::box()->date_step == cs_message::date_phase::choice &&
           is_any(cs_main::gui_state, "date", "dateinvite");
}

void read_speech_answer_keys(int step, std::optional<int> number) {
    if (!speech_answers_shown()) return;
    const auto box = cs_message::box();
    if (step != 0) box->step_highlight(step);
    if (number) box->take_answer(*number);
}

// A date, an invitation and a confession are talks too, so E moves them on as a press on the box does, rather
// than going back and breaking them off. Where the player has answers to choose from, E is the tick.
bool confirm_speech() {
    const std::string& state = cs_main::gui_state;
    if (!speech_shown() || !is_any(state, "message", "npcgirl", "nogui", "date", "dateinvite", "final")) return false;
    speech_answers_shown() ? cs_message::box()->f_step_reply() : cs_message::box()->f_message_confirm();
    return true;
}

void press_use_key() {
    const std::string& state = cs_main::gui_state;
    // Her line goes first, as a press on it does; only the next press takes the highlighted answer.
    if (confirm_speech()) return;
    if (talk_menu::shown()) return talk_menu::take_highlighted();
    if (is_any(state, "none", "nogui")) {
        if (cs_hud::seat_menu_takes_e()) return cs_hud::f_triggers_e();
        return cs_hud::gui_action.active() ? cs_hud::f_action_btn() : use_what_is_at_hand();
    }
    if (state != "book_ema") cs_hud::f_inv_btn();
}

// The height of the face on the stand of the creation screen, in metres.
float face_height_on(object stand) {
    const bool partners_stand = stand.name() == "obj_base1";
    if (partners_stand && cs_main::player.mode == game_mode::free_pillow) return 1.15f;
    const auto look = (partners_stand ? stand.child("npc_girl") : cs_main::obj_player).get<cs_customize>();
    return 1.4f - (look ? look->bscale : 0);
}

}  // namespace

void read_game_keys() {
    // In most frames no key goes down, and only the talk's menu has anything to do: it keeps its highlight.
    if (!input::any_key_pressed()) return void(talk_menu::read_keys(0, std::nullopt));
    if (input::key_pressed("escape")) {
        const activity* open = activity_of_screen(cs_main::gui_state);
        if (cs_main::gui_state == "none")
            open_activity("leaving");
        else if (open && open->escape && !cs_camera::action_details)
            open->escape();
        else
            cs_hud::f_inv_btn();
    }
    if (input::key_pressed("tab")) cs_hud::f_inv_btn();
    // One press picks once: asking her out by key opens the invitation's answers, which must wait for the next.
    const int step = answer_step();
    const auto number = answer_number();
    if (!talk_menu::read_keys(step, number)) read_speech_answer_keys(step, number);
    // Enter is E only in a talk: elsewhere it would use whatever happens to be in reach.
    const bool talking = speech_shown() || talk_menu::shown();
    if (input::key_pressed("e") || (input::key_pressed("return") && talking)) press_use_key();
    // Where E orders from the seat's menu, Enter is the heart, so that one on keys may still speak to her.
    const bool heart_by_enter = !talking && cs_hud::gui_action.active() && cs_hud::seat_menu_takes_e();
    if (input::key_pressed("return") && heart_by_enter && is_any(cs_main::gui_state, "none", "nogui"))
        cs_hud::f_action_btn();
    if (input::key_pressed("q")) open_activity("phone_camera");
    if (input::key_pressed("space") && cs_hud::gui_toolbar.active()) cs_hud::f_sit_btn();
}

void cs_hud::f_toggle_run() {
    cs_sfx::f_gui_sfx("sfx_click");
    cs_main::toggle_run = !cs_main::toggle_run;
    set_sprite(touch_controls.child("btns_main/btn_run/gui_img"),
               cs_main::toggle_run ? "ui/icons/run" : "ui/icons/walk");
}

bool view_zoomed_in() {
    constexpr float zoomed_within = 2;  // m from the camera's target
    const auto rig = cs_main::camera_rig();
    if (!rig) return false;
    // In play a wall may hold the lens near for a while: what the button answers is the distance that the player
    // chose. The title's close look sets the distance alone, and is read as it stands.
    const bool on_title = is_any(cs_main::gui_state, "disable", "title");
    return (on_title ? rig->camera_dist_target : rig->camera_dist_remember) <= zoomed_within;
}

void cs_hud::f_toggle_zoom() {
    // m from the camera's target. On the title it comes close to her face, for choosing its looks; in play no nearer
    // than the wheel brings it, at her eyes' height, as the wheel leaves it.
    constexpr float near_on_title = 1.25f, far = 3.3f, far_on_title = 3.8f;
    constexpr float body_on_title = 0.8f;  // m above her feet
    cs_sfx::f_gui_sfx("sfx_click");
    const auto rig = cs_main::camera_rig();
    if (!rig) return;
    const bool on_title = is_any(cs_main::gui_state, "disable", "title");
    const bool zooming_in = !view_zoomed_in();
    if (on_title) {
        // The close look at her face is the title's own: the game opens at the distance the player chose in play.
        rig->target_height = zooming_in ? face_height_on(rig->camera_target) : body_on_title;
        rig->camera_dist_target = zooming_in ? near_on_title : far_on_title;
        return;
    }
    if (zooming_in) {
        rig->f_zoom_to(cs_camera::nearest_chosen);
    } else {
        rig->f_zoom_to(far);
    }
}

void cs_hud::f_sit_btn() {
    if (!is_any(cs_main::gui_state, "gui_btns", "none", "nogui", "message") || !cs_main::body()) return;
    gui_sit_btn.add<cs_anim_jump>();
    cs_main::body()->f_sit();
}

}  // namespace talvik
