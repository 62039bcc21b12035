/*
 * Turns message keys into what the player reads: spoken lines, request boxes, proposals of
 * activities and banners. A spoken line goes from its catalogue entry through the choice of a
 * speaker and the filling of its slot to the speech box, and then to the speaker's face. Requests
 * end in one shared box, whose OK relies on `cs_main::req_action`. Messages and requests claim
 * `cs_main::gui_state` only while it is "none", so a screen that is already open keeps its name.
 */
#include "hud/cs_message.h"
#include "hud/cs_hud.h"

#include "appearance/cs_customize.h"
#include "companion/cs_chara.h"
#include "hud/cs_announce.h"
#include "hud/shortcuts.h"
#include "platform/core/random.h"
#include "platform/scene/declare.h"
#include "platform/ui/ui.h"
#include "state/catalogues.h"
#include "state/cs_main.h"
#include "state/cs_ref.h"
#include "world/cs_action.h"
#include "world/cs_npc.h"

namespace talvik {
namespace {

// The text is fixed before the option goes in, so that `f_text_fix` never alters the inserted
// word.
std::string with_option(std::string_view text, cs_message::option_word option) {
    const std::string fixed = cs_main::f_text_fix(text);
    return option ? replace_all(fixed, "[[]]", isolated_text(colored_text(literal_text(*option), "yellow"))) : fixed;
}

struct speaker {
    object body;
    std::string name;  // with its colour
};

// The spot of a talk goes before the spot of an interaction. Where the body has a record, its name
// wins over the townsperson's own; a body that is no townsperson speaks as "...".
speaker townsperson_speaking() {
    const object body = owner_of(cs_npc::npc_spot ? cs_npc::npc_spot : cs_action::interact_spot);
    const auto npc = body.get<cs_npc>();
    if (!npc) return {{}, "..."};
    const gstats* named = cs_ref::record_of(body);
    return {body, colored_text(literal_text(named ? named->name : person_name(npc->npc_name)), "#FFF67EFF")};
}

// An empty target is the player, with a body whose face moves. Any other unknown target still
// bears the player's name but has no body to act with.
speaker speaker_for(std::string_view target) {
    if (target == "npc") return townsperson_speaking();
    if (target == "chara")
        return {cs_main::has_companion() ? cs_main::obj_chara : object{}, cs_message::partner_name()};
    return {target.empty() ? cs_main::obj_player : object{}, literal_text(cs_main::player.pname)};
}

void act_out(object body, std::string_view emotion, std::string_view line) {
    constexpr int expression_lasts = 300;  // steps
    const auto face = body.get<cs_customize>();
    if (!face) return;
    // An emotion already worn is not set again, so its 300 steps are not restarted either. The
    // mouth moves in both cases.
    if (!emotion.empty() && emotion != face->emotion_state) {
        face->f_emotion(emotion);
        face->f_reset_emotion(expression_lasts);
        if (const auto companion = body.get<cs_chara>()) companion->f_idle_begin("free");
        if (const auto npc = body.get<cs_npc>()) npc->f_idle_begin("free");
    }
    face->f_talk(text_length(line));
}

// A confirmation leaves `req_action` as the caller set it, while a notice overwrites it with
// "notify", so that its OK cannot carry out an earlier request. A notice also has no cancel
// button, which is why its OK moves from -220 to the middle.
void open_request(std::string text, cs_message::request kind) {
    constexpr float beside_cancel = -220;  // canvas units
    const object box = cs_hud::gui_req;
    const bool asks = kind != cs_message::request::notice;
    if (cs_main::gui_state == "none") cs_main::gui_state = "request";
    if (!asks) cs_main::req_action = "notify";
    box.set_active(false);  // so that it pops up anew
    set_text(box.child("gui_req_text"), std::move(text));
    box.child("gui_req_cancel").set_active(asks);
    set_anchored_x(box.child("gui_req_ok"), asks ? beside_cancel : 0);
    box.set_active(true);
}

}  // namespace

TALVIK_COMPONENT(cs_message) {
    FIELDS(date_step, active_choice, tempscore, xml_talk_array, xml_talk_count);
    OPERATIONS(f_message_confirm, f_choice1, f_choice2, f_step_reply);
    SHARED(message);
}

std::string cs_message::f_gui_string(std::string_view key, option_word option) {
    return system_text(key, option);
}

word_list cs_message::lines_of(std::string_view key) {
    return localized_texts(cs_main::xml_message.find(key), "text");
}

std::string cs_message::partner_name() {
    return colored_text(literal_text(cs_main::partner().name), "#FF98B4FF");
}

// A key without lines still shows "...", as there is nothing to pick from.
void cs_message::f_gui_message(std::string_view key, option_word option) {
    if (key.empty()) key = "noaction";
    const word_list lines = lines_of(key);
    if (const auto live = box()) live->speak(key, lines.empty() ? "..." : random_pick(lines), option);
}

void cs_message::speak(std::string_view key, const std::string& line, option_word option) {
    const xml_element& entry = cs_main::xml_message.find(key);
    // Her lines are dropped before any state changes when the player has no partner.
    if (entry["target"].text == "chara" && cs_main::player.gfref == girl_slot::none) return;
    message = key;
    if (cs_main::gui_state == "none") cs_main::gui_state = "message";
    // A message during a running date takes the place of her reply. A date that still waits for
    // its first talk must stay in `wait`.
    if (cs_main::gui_state == "date" && date_step != date_phase::wait) date_step = date_phase::reply;

    const speaker who = speaker_for(entry["target"].text);
    show_line(who.name, with_option(line, option));
    // Read after `gui_state` is settled: a line spoken over no screen stores "message", one spoken
    // over a date stores "date".
    if (entry["target"].text.empty()) own_line_over = cs_main::gui_state;
    act_out(who.body, entry["emotion"].text, line);
}

void cs_message::f_gui_req(std::string_view key, request kind, option_word option) {
    open_request(f_gui_string(key, option), kind);
}

// `stamina` is a cost, given as a positive number: 10 is shown as -10.
void cs_message::f_event_req(std::string_view activity, int stamina, std::string_view skill1, std::string_view skill2,
                             std::string_view skill3, std::string_view how) {
    std::string text =
        fmt::format("{} : {}\n-------------------------\n{}\n", f_gui_string("action"), f_gui_string(activity),
                    colored_text(fmt::format("{} : {}", f_gui_string("stamina"), signed_text(-stamina)), "yellow"));
    // The heading is used up by the first skill that is not empty, and later ones get the
    // separator instead. With "intimacy" and "social" the heading stands before the first and a
    // separator before the second; without skills no heading appears.
    std::string lead = f_gui_string("effect") + " : ";
    for (const std::string_view trained : {skill1, skill2, skill3}) {
        if (!trained.empty()) {
            text += std::exchange(lead, f_gui_string("listseparator")) + f_gui_string(fmt::format("t-{}", trained));
        }
    }
    if (!how.empty()) text += "\n" + f_gui_string(how);
    open_request(text, request::confirmation);
}

void cs_message::f_gui_announce(std::string_view key, banner kind) {
    set_text(cs_hud::gui_announce.child("gui_text"), f_gui_string(key));
    obj_ref.set_active(false);
    cs_hud::gui_announce.set_active(true);
    if (const auto mover = cs_hud::gui_announce.get<cs_announce>()) mover->f_activate(kind);
}

std::string cs_message::f_gender_replace(std::string_view text) {
    std::string result{text};
    while (result.find('/') != std::string::npos) {
        const size_t open = result.find("[[");
        const size_t close = result.find("]]", open);
        // This also covers a missing "[[", since a search from `npos` finds nothing. Without it a
        // slash outside brackets would keep the loop running forever.
        if (close == std::string::npos) break;
        const std::string choices = result.substr(open + 2, close - open - 2);
        // For "[[he/she]] waits", `open` is 0 and `close` is 8, so `choices` is "he/she" and the
        // ten characters become "he".
        result.replace(open, close + 2 - open, split(choices, '/').front());
    }
    return cs_main::f_text_fix(result);
}

}  // namespace talvik
