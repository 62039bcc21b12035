/*
 * Plays the player's hand gestures with their sounds, and tries doors. An attempt at a door yields
 * the name of one sound, which the caller plays once.
 */
#include "appearance/animation_layers.h"
#include "avatar/cs_body.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "world/cs_door.h"

namespace talvik {
namespace {

// Gives the sound that it makes: none where the door sounds itself.
std::string_view try_door(cs_door& door) {
    // Tested before the lock, so a door with a `move_target` of 0 is refused even when it is
    // unlocked.
    if (door.move_target == 0 || door.door_lock == cs_door::locked) {
        ui().say("doorlock");
        return "sfx/sfx_locked";
    }
    if (door.opens_freely()) {
        door.f_door();
        return door.has_voice() ? "" : "sfx/sfx_door";
    }
    const std::string key_name = cs_main::f_item_name(door.door_lock);
    // `door_lock` doubles as the id of the item that opens the door; the first match in the
    // inventory is used up.
    const auto key = std::ranges::find(cs_main::storage.inventory, door.door_lock, &item_value::id);
    if (key == cs_main::storage.inventory.end()) {
        ui().say("needitem", key_name);
        return "sfx/sfx_locked";
    }
    key->clear();
    // The door is unlocked but not opened: f_door() is not called on this attempt.
    door.door_lock = cs_door::unlocked;
    ui().say("useditem", key_name);
    return "sfx/sfx_unlock";
}

}  // namespace

bool cs_body::has_free_hand() const {
    return !tool_raised() && character::has_free_hand();
}

void cs_body::f_ball_use() {
    animator_comp->play("metarig|UseBall", anim_layer::tools);
}

void cs_body::f_hand_write() {
    constexpr float fade = 0.2f;  // s
    animator_comp->cross_fade("metarig|HandWrite", fade, anim_layer::gestures);
    audio_src->play_one_shot("sfx/sfx_pencil");
}

void cs_body::f_door_open(object point) {
    const auto door = point.parent().get<cs_door>();
    // A door in motion is left alone before the hand gesture starts.
    if (!door || is_any(door->door_state, cs_door::state::opening, cs_door::state::closing)) return;
    f_hand();
    if (const std::string_view sound = try_door(*door); !sound.empty()) audio_src->play_one_shot(sound);
}

}  // namespace talvik
