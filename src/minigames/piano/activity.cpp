// The piano's screens: the song book that a chair offers, a song, and the free piano of practice and after a song.
// Leaving a song before its end is walking out on her, and costs some skill at the arts.
#include "state/activity.h"
#include "activities/notebook/cs_book.h"
#include "companion/cs_chara.h"
#include "companion/cs_pillow.h"
#include "hud/cs_hud.h"
#include "hud/cs_sfx.h"
#include "minigames/piano/cs_piano.h"
#include "state/cs_main.h"
#include "state/interface.h"

namespace talvik {
namespace {

// A duet needs her on the other piano chair, or the pillow set there; alone, he plays the solo part.
std::string_view refuse_duet() {
    constexpr float beside = 2;  // m
    if (cs_main::player.gfref == girl_slot::none) return "";
    if (cs_main::player.gfref == girl_slot::pillow) {
        const auto pillow = find_object("pf_pillow").get<cs_pillow>();
        const object chair = pillow ? pillow->spot.parent() : object{};
        return is_any(chair.name(), "obj_chair_piano", "obj_chair_piano1") ? "" : "needgf";
    }
    const bool at_piano = cs_main::companion_present() && cs_chara::behavior == companion_behavior::follow &&
                          cs_chara::sit_state == posture::at_table &&
                          distance(cs_main::obj_chara.position(), cs_main::obj_player.position()) < beside;
    return at_piano ? "" : "needgf";
}

std::string_view refuse_nothing() {
    return "";
}

void close_piano() {
    cs_hud::f_dots_clear();
    break_off("scorebreak");
    ui().show(cs_main::f_skill_effect("arts", -1));
    cs_sfx::f_resume_bgm();
}

void open_song_book() {
    cs_book::f_book_open("book_piano");
}

void practise() {
    if (const auto piano = cs_piano::gui_piano.get<cs_piano>()) piano->f_piano_test();
}

}  // namespace

TALVIK_ACTIVITY(piano) {
    activity.screens = {"piano"};
    activity.panels = {{"panels/gui_piano", activity::panel::layer::screens, &cs_piano::gui_piano}};
    activity.close = close_piano;
    activity.confirmations = {{"pianoreq", open_song_book}};
    activity.offers = {{"piano", {}, refuse_duet, "pianoreq", "piano", "intimacy", "arts"}};
}

// The chair's second bubble opens it at once, without asking.
TALVIK_ACTIVITY(piano_test) {
    activity.screens = {"pianotest"};
    activity.open = practise;
    activity.close = cs_sfx::f_resume_bgm;
    activity.offers = {{"pianotest", {}, refuse_nothing, "", "", "", "", "piano_test"}};
}

// Put away unplayed, it gives the chair's bubbles back.
TALVIK_ACTIVITY(song_book) {
    activity.screens = {"book_piano"};
    activity.close = cs_hud::f_triggers_activate;
}

}  // namespace talvik
