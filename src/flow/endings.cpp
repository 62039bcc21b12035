// The story's last day: the meeting at the college, and the bonfire at the shrine.
#include "appearance/cs_clothes.h"
#include "appearance/cs_customize.h"
#include "appearance/item_model.h"
#include "avatar/cs_body.h"
#include "avatar/shortcuts.h"
#include "companion/cs_behavior.h"
#include "companion/cs_chara.h"
#include "flow/cs_loader.h"
#include "hud/cs_hud.h"
#include "platform/audio/audio.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/scene/spawn.h"
#include "state/activity.h"
#include "state/catalogues.h"
#include "state/cs_main.h"
#include "state/journey.h"
#include "world/cs_weather.h"

namespace talvik {
namespace {

constexpr float approach = 5;              // m that the player walks up to the meeting place
constexpr float pillow_lift = 0.4f;        // m
const vec3 beside_player{0.3f, 0, 0.05f};  // m, on the bonfire's seat
const vec3 seated_hips{0, 0.5f, -0.31f};   // m from the feet, at full height

// False when the catalogue has no cover for it.
bool show_pillow(object pillow) {
    if (!item_entry(cs_main::player.pillow)["tex"]) return false;
    paint_item_model(pillow, cs_main::player.pillow);
    pillow.set_active(true);
    return true;
}

// In her everyday clothes, with empty hands and nothing else to do.
void call_companion(posture pose) {
    // Only what she wears now is changed: her hands are emptied after the everyday outfit is
    // copied over, and `bequip` itself stays as it was. Behaviour and pose are set after the
    // reset, so that they stand whatever it did to them.
    gstats& girl = cs_main::partner();
    girl.equip = girl.bequip;
    girl.equip[outfit::held].clear();
    cs_main::obj_chara.set_active(true);
    cs_main::companion()->f_initialize_reset();
    cs_chara::behavior = companion_behavior::disable;
    cs_chara::sit_state = pose;
}

// Keeps both the navigation agent and the physics from moving a body that has been posed. A body
// without an agent is only made kinematic.
void hold_still(object body) {
    if (const auto agent = body.get<nav_agent>()) agent->enabled = false;
    set_kinematic(body, true);
}

// The half turn makes her face the player, who is put behind the spot looking along its forward
// axis. She is held still only after the warp and the height fix, because hold_still() switches
// off the agent that the warp uses.
void stand_companion_at(object spot) {
    const object her = cs_main::obj_chara;
    call_companion(posture::scripted);
    cs_main::companion()->shoes_offset = 0;
    her.set_pose(spot.position(), spot.rotation() * from_euler(0, 180, 0));
    her.get<cs_behavior>()->f_navmesh_enable();
    her.get<nav_agent>()->warp(spot.position());
    cs_main::companion()->f_fix_height(true);
    hold_still(her);
    cs_main::companion()->obj_h_dummy.set_active(false);
}

// `position` is where a full-size body belongs. A body scaled to 0.9 is moved by a tenth of
// `seated_hips`, 0.05 m up and 0.031 m back along the seat's axes, which brings its hips to the
// same place; at scale 1 nothing is added.
void seat_by_fire(object body, vec3 position, quat rotation) {
    hold_still(body);
    // A shorter body is scaled about its feet, and would sink into the seat.
    body.set_pose(position + rotation * seated_hips * (1 - body.local_scale().y), rotation);
    play_state(body, "metarig|SitEndIdle");
    body.get<cs_clothes>()->f_hide_tail();
    body.get<cs_clothes>()->f_hide_hat();
}

// The ending card and the game-over notice share one panel, so one is hidden whenever the other is
// shown; f_game_over() does the reverse.
void show_ending_card() {
    const object card = cs_hud::gui_game_end.child("game_end");
    cs_hud::gui_game_end.child("game_over").set_active(false);
    cs_hud::gui_game_end.set_active(true);
    card.set_active(true);
    if (cs_main::sett.music == 1) card.get<audio_source>()->play();
    cs_hud::f_gui_simple();
    cs_hud::gui_tl.set_active(false);
}

}  // namespace

// The loader calls this as soon as it finds the new level's player, before the loading picture has
// faded. The poses set here outlast the end of that fade, since free_the_bodies() spares
// `scripted` and `at_bonfire`. The college meeting is started as a routine because it has to wait
// partway.
void cs_loader::f_check_game_end() {
    if (!is_last_story_day()) return;
    if (current_level() == level_name::shrine) f_game_end();
    if (current_level() == level_name::college) start(f_game_final());
}

routine cs_loader::f_game_final() {
    const object spot = find_object("trigger_final");
    if (!spot) co_return;
    for (const char* name : {"npc_creator", "trigger_date", "trigger_date"}) find_object(name).set_active(false);
    if (weather()) weather()->f_weather_reset();
    spot.child("player_block").set_active(true);
    if (const auto volume = spot.get<box_collider>()) volume->enabled = true;
    // Five metres short of the spot, and turned towards it.
    cs_main::obj_player.set_pose(spot.position() - spot.forward() * approach, spot.rotation());
    // Clears any kiss left over from earlier in the day, so that the meeting begins with none
    // waiting.
    cs_main::partner().kissready = 0;
    cs_main::kiss_counter = 0;

    const object pillow = spot.child("pf_pillow");
    pillow.set_active(false);
    // The pillow appears only when it is the chosen partner. Here it is shown even if
    // show_pillow() finds no cover for it.
    if (cs_main::player.gfref == girl_slot::pillow) {
        show_pillow(pillow);
        pillow.set_active(true);
        pillow.set_position(spot.position() + spot.up() * pillow_lift);
    }
    if (!cs_main::companion_present()) co_return;
    stand_companion_at(spot);
    // Her expression is set a tenth of a second after she has been reset and placed, not in the
    // same call.
    co_await seconds(0.1f);
    cs_main::obj_chara.get<cs_customize>()->f_emotion("kiss");
}

void cs_loader::f_game_end() {
    const object bonfire = find_object("bonfire_parent").child("bonfire");
    if (!bonfire) return;
    if (weather()) weather()->f_weather_reset();
    // The level's music object goes before the card is shown, as the card plays its own.
    for (const char* name : {"obj_audio", "npc_creator"}) find_object(name).set_active(false);
    show_ending_card();
    set_sky_hour(night_hour);
    // This screen name belongs to the `ending` activity below, whose close leads back to the
    // title.
    cs_main::gui_state = "exit";
    bonfire.set_active(true);
    bonfire.child("pf_pillow").set_active(false);

    const object player = cs_main::obj_player, seat = bonfire.child("player_cspot");
    // The two sit about 0.3 m apart, close enough for their colliders to push each other off the
    // seat.
    ignore_layer_pair(layer::player, layer::companion);
    cs_body::sit_state = posture::at_bonfire;
    seat_by_fire(player, seat.position(), seat.rotation());
    cs_main::body()->f_fix_height(true);
    player.get<cs_clothes>()->f_change_hold({});
    if (cs_main::companion_present()) {
        call_companion(posture::at_bonfire);
        // The offset is turned with the seat, so she sits at the player's side whichever way the
        // bonfire faces.
        seat_by_fire(cs_main::obj_chara, seat.position() + seat.rotation() * beside_player, seat.rotation());
    }
    if (cs_main::player.gfref == girl_slot::pillow && !show_pillow(bonfire.child("pf_pillow"))) return;
    frame_camera(camera_mode::ending, bonfire.child("camera_spot"));
}

namespace {

// With the count at 0, the game no longer stands on the story's last day, and begin_next_day()
// would make the next day 1.
void close_ending() {
    cs_main::player.daycount = 0;
    leave_for(level_name::title);
}

}  // namespace

// A lost game uses the "exit" screen too, so closing an expulsion or eviction notice also clears
// the day count and returns to the title.
TALVIK_ACTIVITY(ending) {
    activity.screens = {"exit"};
    activity.close = close_ending;
}

}  // namespace talvik
