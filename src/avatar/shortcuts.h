// Small steps of the bodies and the camera that many callers share. Each does nothing when the body, the camera or the
// point that it needs is missing.
#pragma once

#include <string_view>

#include "platform/scene/object.h"
#include "state/item_value.h"

namespace talvik {

// Says why not, and gives false.
bool refuse(std::string_view key);

// The player's reach with one hand.
void hand_gesture();
// A crouch for what lies at the feet of the point in reach, else a reach.
void pick_up_gesture();
// What the player's hand shows; the outfit stays as it is.
void show_in_hand(const item_value& item);
// Sets the player's hand slot and shows it.
void put_in_hand(const item_value& item);
// The model in a body's hand.
object held_prop(object body);
// A sound from the player's body.
void play_on_player(std::string_view clip);
// Within this many metres of each other, the player can look after the companion. Says so when they are not.
bool companion_within_reach();
bool riding_bicycle();

// Without a target: the player.
void frame_camera(camera_mode mode, object target = {});
void reset_camera_height();
void set_blur(bool on);
// What carries the details view.
object overlay_camera();

// Sits the companion down on the ground there, to watch.
void seat_companion_aside(vec3 position, quat rotation);
// Stands her there on her feet, to watch.
void stand_companion_aside(vec3 position, quat rotation);
void play_state(object body, std::string_view state);
void set_kinematic(object thing, bool kinematic);

}  // namespace talvik
