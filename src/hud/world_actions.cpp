/*
 * Carries out what the player does at points in the world: picking things up, sitting down,
 * opening doors, looking closely and reading the map. The activities at the end tie action names
 * to handlers, each of which receives the point that was used. Most handlers first refuse with a
 * message if hands, posture or a rider stand in the way, and change the world only after that.
 * Picking up is the longest path: it takes the item, frees the place it lay on, removes the point
 * and then updates the held item and the day's remaining finds.
 */
#include "avatar/character/seats.h"
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "avatar/putting_down.h"
#include "avatar/shortcuts.h"
#include "hud/actions.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "hud/cs_sfx.h"
#include "platform/ui/ui.h"
#include "state/activity.h"
#include "state/cs_main.h"
#include "world/cs_action.h"
#include "world/cs_spawn_top.h"
#include "world/garden/cs_fruit_spawn.h"

namespace talvik {
namespace {

// Empty for an item that cannot be ridden.
std::string_view riding_seat_of(const item_value& item) {
    if (item.id() == "90601") return "trigger_swimring";
    if (item.id() == "90602") return "trigger_swimring2";
    return item.id() == "90605" ? "trigger_dolphin" : "";
}

bool has_rider(object thing) {
    const auto is_ridden = [](object seat) { return seat.child("obj_chara") || seat.child("pf_pillow"); };
    return is_ridden(thing.child("trigger_swimring2")) || is_ridden(thing.child("trigger_dolphin"));
}

// The stored dish that a cooker's plate or a cafe table shows, in the spot's own place; null for any other place.
item_value* dish_on(object place) {
    const auto display = place.get<cs_spawn_top>();
    const bool dish_place = display && is_any(display->array_ref, "cook_array", "cafe_array", "cafecook_array");
    return dish_place ? display->shown() : nullptr;
}

// `place` is what the thing that was just taken lay on.
void vacate(object place) {
    if (is_any(place.name(), "trigger_swimring", "trigger_swimring2", "trigger_dolphin")) {
        // The pick-up point is a sibling of the seat, hence the step up to the parent.
        place.parent().child("pf_item_obtain").set_active(true);
    }
    if (item_value* dish = dish_on(place)) dish->clear();
}

void pick_up(cs_action& point) {
    if (!point.obtain) return cs_message::f_gui_message("noaction");
    const object thing = point.self().parent();
    if (thing.doomed()) return;  // taken already, in this frame
    const std::string_view seat = riding_seat_of(point.obtain);
    // Comes before the rider check and the taking: with a pillow in hand, using something that can
    // be ridden seats the pillow on it instead of picking it up.
    if (cs_main::held().category() == category::pillow && !seat.empty()) return put_pillow_down(thing.child(seat));
    if (has_rider(thing)) return cs_message::f_gui_message("notnow");
    const item_value* dish = dish_on(thing.parent());  // which may have aged since it was put out
    // If the item is not taken, everything stays as it is: the place remains filled and the point
    // can be used again.
    if (!cs_main::f_item_obtain(dish ? *dish : point.obtain)) return;
    if (const auto fruit = point.self().get<cs_fruit>()) fruit->f_fruit_update("0");
    // The place is reached through the thing, so it is freed before the point is destroyed.
    vacate(thing.parent());
    point.f_destroy();
    hold_update();
    hide_spent_finds();
}

void place_ring(cs_action& point) {
    if (require_needs(point)) cs_hud::f_put_down();
}

void sit_if_standing() {
    if (cs_body::sit_state == posture::free) cs_main::body()->f_sit();
}

void sit_in_train(cs_action& point) {
    cs_action::interact_spot = point.self();
    sit_if_standing();
}

void sit_down(cs_action& point) {
    // A held pillow is put down first, so only something else in the hands leads to the refusal.
    put_pillow_down();
    if (cs_main::held()) return cs_message::f_gui_message("handsfull");
    const object seat = point.self().parent();
    // A seat of unknown kind is passed on as an empty object. A player who is not standing free
    // stays as they are.
    if (cs_body::sit_state == posture::free)
        cs_main::body()->f_sit_on(kind_of(seat) != seat_kind::unknown ? seat : object{});
}

void look_closely(cs_action& point) {
    cs_hud::f_gui_simple();
    // The close look is entered even without a `zoom_target` or with the camera busy elsewhere;
    // then only the message, if there is one, is shown.
    cs_main::gui_state = "zoom";
    const object target = point.self().child("zoom_target");
    if (target && cs_camera::camera_lock == camera_mode::follow) cs_main::camera_rig()->f_zoom_simple(target);
    if (!point.message.empty()) cs_message::f_gui_message(point.message);
}

void open_map(cs_action&) {
    using enum cs_main::pillow_state;
    // With the pillow lying somewhere, the map stays shut and the message names the partner
    // instead.
    if (is_any(cs_main::f_check_pillow(), put_down, put_down_hands_full)) {
        return cs_message::f_gui_message("nopillow", cs_main::partner().name);
    }
    cs_hud::f_gui_simple();
    cs_main::gui_state = "map";
    set_text(cs_hud::gui_map.child("gui_header/gui_text"), to_upper(cs_message::f_gui_string("map")));
    cs_hud::gui_map.set_active(true);
    set_blur(true);
    cs_sfx::f_gui_sfx("sfx_paper");
}

}  // namespace

void hide_spent_finds() {
    // Nothing is hidden until the day's count reaches the limit. `pick_up` calls this after each
    // item taken, so the pick-up that reaches it also hides the rest.
    if (cs_main::player.limits[daily::special_pickups] < cs_main::daily_special_finds) return;
    for (const std::string_view tag : {"tag_action", "tag_action360"}) {
        for (const object spot : find_all_tagged(tag)) {
            const auto point = spot.get<cs_action>();
            // Points that never run out are spared, as are items outside the special list.
            if (point && point->action == "obtain" && !point->obtain_infinite &&
                point->obtain.listed_in(cs_main::special_finds)) {
                // The point is a child of the thing it belongs to, so the parent is switched off
                // to make the thing itself disappear.
                spot.parent().set_active(false);
            }
        }
    }
}

// Points that need no screen of their own, and those of the map and the close look.
TALVIK_ACTIVITY(world_points) {
    activity.uses = {
        {"obtain", pick_up},     {"wslide", place_ring},
        {"sit", sit_down},       {"door", [](cs_action& point) { cs_main::body()->f_door_open(point.self()); }},
        {"intro", sit_in_train},
    };
}

TALVIK_ACTIVITY(map) {
    activity.screens = {"map"};
    activity.uses = {{"map", open_map}};
}

TALVIK_ACTIVITY(look_closely) {
    activity.screens = {"zoom"};
    activity.uses = {{"zoom", look_closely}};
}

}  // namespace talvik
