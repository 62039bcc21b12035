/*
 * Settles what a kiss begins with, a biscuit stick or nothing, and hands over to the kiss panel.
 * Opening the choice looks through the bag, keeps the stick it found in `pocky_check` and
 * preselects it; the option buttons then only change `pocky_kind`. Starting reads `pocky_kind`,
 * takes that stick out of the bag and begins the game, which reads the same shared field to time
 * its stages.
 */
#include "activities/cs_gui_inv.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "hud/shortcuts.h"
#include "minigames/kiss/cs_gui_kiss.h"
#include "minigames/kiss/cs_kiss_chooser.h"
#include "platform/scene/declare.h"
#include "platform/ui/ui.h"
#include "state/cs_main.h"

namespace talvik {

TALVIK_COMPONENT(cs_kiss_chooser) {
    OPERATIONS(f_gui_pocky1, f_gui_pocky2, f_gui_kiss);
}

namespace {

constexpr int score_for_plain_kiss = 50;

bool close_enough() {
    return cs_main::partner().score >= score_for_plain_kiss;
}

// The first id in this order that the bag holds wins; an empty string means no stick.
std::string stick_in_bag() {
    for (const char* stick : {"31021", "31022", "31023", "31024"}) {
        if (cs_gui_inv::f_inv_find(stick)) return stick;
    }
    return {};
}

void show_option(std::string_view name, bool open) {
    const object option = cs_kiss_chooser::gui_pocky.child(name);
    option.child("cell_img").set_active(open);
    option.child("cell_lock").set_active(!open);
}

// Empty for the plain kiss.
void select(const std::string& stick) {
    constexpr float option_x = 260;  // canvas units from the middle
    kissing::pocky_kind = stick;
    set_anchored_x(cs_kiss_chooser::gui_pocky.child("gui_active"), stick.empty() ? option_x : -option_x);
}

// The first matching slot is cleared in place, not erased, so the other slots keep their
// positions.
void take_from_bag(const std::string& id) {
    const auto found = std::ranges::find(cs_main::storage.inventory, id, &item_value::id);
    if (found != cs_main::storage.inventory.end()) found->clear();
}

}  // namespace

void cs_kiss_chooser::f_gui_pocky() {
    const std::string& stick = kissing::pocky_check = stick_in_bag();
    show_option("option1", !stick.empty());
    show_option("option2", close_enough());
    if (!stick.empty()) set_sprite(cs_kiss_chooser::gui_pocky.child("option1/cell_img"), item_value{stick}.icon());
    select(stick);
    // With no stick, `select` has put the frame on the plain kiss even if that is locked, so the
    // frame shows only when at least one option is open.
    cs_kiss_chooser::gui_pocky.child("gui_active").set_active(!stick.empty() || close_enough());
    cs_kiss_chooser::gui_pocky.set_active(true);
    cs_main::gui_state = "request";
}

void cs_kiss_chooser::f_gui_pocky1() {
    if (kissing::pocky_check.empty()) return cs_message::f_gui_req("pockylock", cs_message::request::notice);
    select(kissing::pocky_check);
}

void cs_kiss_chooser::f_gui_pocky2() {
    if (close_enough()) return select({});
    cs_message::f_gui_req("scorelock", cs_message::request::notice, std::to_string(score_for_plain_kiss));
}

void cs_kiss_chooser::f_gui_kiss() {
    cs_kiss_chooser::gui_pocky.set_active(false);
    cs_main::gui_state = "none";
    const std::string& stick = kissing::pocky_kind;
    const bool with_her = kissing::kiss_mode != kissing::mode::practice && cs_main::player.gfref != girl_slot::pillow;
    // Practice and the pillow skip this test. Returning here leaves the choice closed and the
    // state at "none", with nothing taken from the bag.
    if (with_her && stick.empty() && !close_enough()) return;
    take_from_bag(stick);
    cs_main::gui_state = "kiss";
    cs_hud::f_gui_simple();
    cs_gui_kiss::gui_kiss.set_active(true);
    cs_gui_kiss::gui_kiss.get<cs_gui_kiss>()->f_kiss_begin();
}

}  // namespace talvik
