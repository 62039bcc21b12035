/*
 * Plays the confession at its spot, one line for each call of f_confession, and gives the keepsake
 * with the last line. The call after that hides the box and begins the last day, as closing the
 * "final" screen also does.
 */
#include "avatar/cs_camera.h"
#include "companion/cs_chara.h"
#include "hud/cs_alerter.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "hud/game_flow.h"
#include "state/activity.h"
#include "state/cs_main.h"
#include "state/journey.h"
#include "world/cs_action.h"

namespace talvik {
namespace {

std::string confession_key() {
    return "confession" + std::to_string(cs_main::player.gfref);
}

// It is kept with the settings, so that it outlasts the game in which it was won.
void give_keepsake() {
    const auto place = static_cast<size_t>(cs_main::player.gfref);
    if (cs_main::companion_present() && place < girl_slot::pillow) cs_main::companion()->f_hand();
    // Copies the reference entry into the settings, and the name refers to that stored copy. An
    // empty one gives no notice, but the settings are saved all the same.
    const item_value& keepsake = cs_main::sett.achievements.at(place) = cs_main::achievements_ref.at(place);
    if (keepsake) cs_alerter::item_notice(keepsake);
    save_settings();
}

}  // namespace

void cs_message::begin_confession() {
    xml_confession_array = lines_of(confession_key());
    // At least one line is needed: with none, f_confession would go straight to the last day and
    // give no keepsake.
    if (xml_confession_array.empty()) xml_confession_array = {"..."};
    xml_confession_step = 0;
    f_confession();
}

void cs_message::f_confession() {
    constexpr float face_height = 1.1f;  // m
    if (const object spot = cs_main::interact_spot; cs_main::player.gfref == girl_slot::pillow) {
        find_object("pf_pillow").set_position(spot.position() + spot.up() * face_height);
    }
    if (xml_confession_step == xml_confession_array.size()) {
        self().set_active(false);
        return begin_last_day();
    }
    speak(confession_key(), xml_confession_array[xml_confession_step++], {});
    // The step now counts the lines spoken. With three lines, the third call gives the keepsake
    // and the fourth ends the scene.
    if (xml_confession_step == xml_confession_array.size()) give_keepsake();
}

namespace {

void hear_confession(cs_action& point) {
    // Set before the first line, as f_confession places the pillow by this spot.
    cs_main::interact_spot = point.self();
    cs_main::gui_state = "final";
    cs_hud::f_gui_simple();
    cs_main::camera_rig()->f_zoom_spot(point.self());
    cs_message::box()->begin_confession();
}

}  // namespace

// What she says at the bonfire. Closing it begins the story's last day.
TALVIK_ACTIVITY(confession) {
    activity.screens = {"final"};
    activity.close = begin_last_day;
    activity.uses = {{"final", hear_confession}};
}

}  // namespace talvik
