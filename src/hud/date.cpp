/*
 * Opens, starts and ends dates. A confirmed proposal sends the companion to her spot, and a
 * routine waits for her before the talks begin; a carried pillow or a cabin seat skips the wait.
 * The talks add to `tempscore`, which is settled only by the regular end. Both that end and a
 * break-off go through `f_date_clear`, which gives back the companion, the pillow and the event
 * point.
 */
#include "appearance/cs_customize.h"
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "avatar/shortcuts.h"
#include "companion/cs_chara.h"
#include "hud/actions.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "state/activity.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "world/cs_action.h"

namespace talvik {
namespace {

void relax_face(object body, int steps) {
    if (const auto face = body.get<cs_customize>()) face->f_reset_emotion(steps);
}

void hold_companion() {
    const object her = cs_main::obj_chara;
    if (cs_chara::sit_state == posture::free) play_state(her, "metarig|BlendCrouch");
    // Only x and z come from the spot; she keeps her own height.
    if (const object spot = cs_chara::walk_spot)
        her.set_position({spot.position().x, her.position().y, spot.position().z});
    set_kinematic(her, true);
}

void release_companion() {
    const object her = cs_main::obj_chara;
    relax_face(her, 600);
    const bool in_cabin = her.parent() && cs_chara::sit_state == posture::seated;
    cs_chara::behavior = in_cabin ? companion_behavior::fw : companion_behavior::follow;
    // Seated under a parent, she stays kinematic and keeps her pose.
    if (in_cabin) return;
    if (cs_chara::sit_state == posture::free) play_state(her, "metarig|AAAIdle");
    set_kinematic(her, false);
}

}  // namespace

void cs_message::open_date() {
    f_mess_hide();
    cs_main::gui_state = "date";
    date_step = date_phase::wait;
    tempscore = 0;
}

void cs_message::f_date_begin() {
    open_date();
    const bool with_pillow = put_pillow_down();
    cs_main::camera_rig()->f_zoom_spot(cs_action::date_spot);
    // The pillow has nowhere to walk, so its date starts at once.
    if (with_pillow) return f_date_start();
    if (cs_main::companion_present()) waiting_for_her = start_routine(cs_hud::gui_ref, f_wait_chara());
}

void cs_message::f_date_fw() {
    if (!cs_body::bench_spot) return;
    open_date();
    cs_main::camera_rig()->f_zoom_spot(cs_body::bench_spot.parent().child("zoom_target"));
    f_date_start();
}

// She gets two chances to walk to her spot, and is then put there.
routine cs_message::f_wait_chara() {
    constexpr float patience = 2;  // s
    co_await seconds(patience);
    if (cs_chara::behavior == companion_behavior::walktospot) {
        co_await seconds(patience);
    } else if (cs_chara::behavior != companion_behavior::date) {
        // Something else has given her another behaviour, so the date ends with its score still 0.
        co_return f_date_end();
    }
    // After at most 4 seconds she is moved to the spot, so that a blocked path cannot hold up the
    // date.
    if (const object spot = cs_chara::walk_spot; spot && cs_chara::behavior != companion_behavior::date) {
        cs_main::obj_chara.set_position(spot.position());
        cs_main::companion()->f_walkto_spot(spot.position(), spot.rotation());
    }
    f_date_start();
}

void cs_message::f_date_start() {
    xml_talk_array = date_talk::plan_date();
    xml_talk_count = 0;
    // Leaves before `f_date_prepare`, so a date without talks costs nothing and settles no score.
    if (xml_talk_array.empty()) return leave_date();
    cs_chara::behavior = companion_behavior::date;
    if (cs_main::companion_present()) hold_companion();
    cs_hud::f_date_prepare();
    f_step_load(xml_talk_array.front());
}

// The score goes to intimacy whole but to the skill only within 5 points: 8 gives 8 and 5, -7
// gives -7 and -5. Both effects are shown after `leave_date`, because that hides every panel.
void cs_message::f_date_end() {
    constexpr float most_skill = 5;  // points won or lost in one date
    const float score = std::exchange(tempscore, 0);
    leave_date();
    ui().show(cs_main::f_intimacy_effect(score));
    ui().show(cs_main::f_skill_effect("social", std::clamp(score, -most_skill, most_skill)));
}

void cs_message::leave_date() {
    f_date_clear();
    cs_hud::f_restore_all();
    // `f_restore_all` leaves the state alone, so it is reset here.
    cs_main::gui_state = "none";
}

void cs_message::f_date_clear() {
    // Stopped first, or the routine could still start a date that has been called off.
    waiting_for_her.stop();
    if (cs_main::companion_present()) release_companion();
    relax_face(cs_main::obj_player, 300);
    const object pillow = find_object("pf_pillow");
    if (pillow.parent().name() == "trigger_date") set_kinematic(pillow, false);
    // `date_spot` is emptied as it is read, so a second call does not switch the point on again.
    if (const auto point = std::exchange(cs_action::date_spot, {}).get<cs_action>()) point->f_activate();
}

namespace {

void propose_date(cs_action& point) {
    if (!require_partner()) return;
    // Chosen at the proposal, as `f_wait_chara` and `hold_companion` later place her by it.
    cs_chara::walk_spot = point.self().child("trigger_cspot");
    propose(point, "datereq", "dating", "intimacy", "social");
}

void begin_date() {
    if (cs_main::f_check_pillow() != cs_main::pillow_state::carried) {
        if (!cs_main::companion_present()) return;
        // Must be set before `f_date_begin`, whose routine ends the date if she is neither walking
        // nor dating.
        cs_chara::behavior = companion_behavior::walktospot;
    }
    cs_message::box()->f_date_begin();
}

void begin_cabin_date() {
    if (cs_main::player.gfref == girl_slot::pillow || cs_main::companion_present()) cs_message::box()->f_date_fw();
}

void close_date() {
    cs_message::box()->f_date_clear();
    break_off("datebreak");
}

}  // namespace

TALVIK_ACTIVITY(date) {
    activity.screens = {"date"};
    activity.close = close_date;
    activity.uses = {{"date", propose_date}};
    activity.confirmations = {{"datereq", begin_date}, {"datereqfw", begin_cabin_date}};
}

}  // namespace talvik
