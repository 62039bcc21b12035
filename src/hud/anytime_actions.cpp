/*
 * Registers the uses that skip the posture and "nogui" checks of the action button, along with the
 * one that shows a point's message. The button's effort and chase checks still come before them.
 */
#include "avatar/cs_body.h"
#include "avatar/shortcuts.h"
#include "companion/cs_chara.h"
#include "hud/actions.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "platform/audio/audio.h"
#include "state/activity.h"
#include "state/cs_main.h"
#include "state/needs.h"
#include "world/cs_npc.h"
#include "world/cs_spawn_top.h"

namespace talvik {
namespace {

void climb_out(cs_action& point) {
    // The bench is set first, as f_swim_up_pre is not told which one was used.
    cs_main::body()->target_bench = point.self();
    cs_main::body()->f_swim_up_pre();
}

void read_message(cs_action& point) {
    cs_message::f_gui_message(point.message);
}

void draw_water(cs_action&) {
    if (!holds_water(cs_main::held())) return cs_message::f_gui_message("watersource");
    cs_main::body()->f_wgun_charge();
}

void draw_curtains(cs_action& point) {
    constexpr int closed = 100;
    hand_gesture();
    const auto display = point.self().get_in_parents<cs_spawn_top>();
    if (!display) return;
    item_value& curtains = cs_main::storage.house.at(static_cast<size_t>(display->array_id));
    // Anything short of fully closed closes: a stored 40 becomes 100, and 100 becomes 0.
    const int closure = curtains.quality(0) >= closed ? 0 : closed;
    point.f_curtains(closure);
    // Written back through the reference into the house's storage; otherwise the next press would
    // work out the same closure again.
    curtains = curtains.with(closure);
}

void switch_music(cs_action& point) {
    hand_gesture();
    // The setting flips even when the point's parent has no audio source to play or stop.
    cs_main::bgm = cs_main::bgm == 1 ? 0 : 1;
    if (const auto radio = point.self().parent().get<audio_source>()) cs_main::bgm == 1 ? radio->play() : radio->stop();
}

}  // namespace

// Points that work in any posture, and during an event game.
TALVIK_ACTIVITY(anytime_points) {
    activity.uses = {
        {"swimup", climb_out, true},
        {"water", draw_water, true},
        {"curtains", draw_curtains, true},
        {"music", switch_music, true},
        {"chara", [](cs_action&) { cs_hud::f_chara_action(); }, true},
    };
}

// A line of speech: the player may still walk off.
TALVIK_ACTIVITY(speech) {
    activity.screens = {"message"};
    activity.owns_input = false;
    activity.uses = {{"message", read_message, true}};
}

}  // namespace talvik
