/*
 * Runs the door as a small state machine: f_door and the trigger only change door_state, and
 * on_step then plays the sound and slides the door until it reaches its goal.
 */
#include "world/cs_door.h"

#include "platform/audio/audio.h"
#include "platform/scene/declare.h"
#include "state/codes.h"

namespace talvik {

TALVIK_COMPONENT(cs_door) {
    FIELDS(door_state, move_target, move_speed, door_lock);
}

bool cs_door::has_voice() const {
    const auto voice = self().get<audio_source>();
    return voice && !voice->clip.empty();
}

void cs_door::on_step() {
    if (cooldown > 0) --cooldown;
    // True only in the first step after a change, so a closing door that is reopened sounds again.
    const bool sets_off = is_any(door_state, state::opening, state::closing) && door_state != heard;
    if (sets_off && has_voice()) self().get<audio_source>()->play();
    heard = door_state;
    if (!is_any(door_state, state::opening, state::closing)) return;
    if (move_current == 0) pos_start = self().position();  // furniture is put in its place after it is made

    const float goal = door_state == state::opening ? move_target : 0;
    // Equal shares: 1.4 m in 30 steps is about 4.7 cm a step.
    move_current = move_towards(move_current, goal, std::abs(move_target) / move_speed);
    self().set_position(pos_start + self().right() * move_current);
    if (move_current == goal) door_state = door_state == state::opening ? state::open : state::closed;
}

void cs_door::on_trigger_enter(object other) {
    if (door_state == state::closing && is_any(other.tag(), "Player", "Chara")) door_state = state::opening;
}

void cs_door::f_door() {
    if (cooldown > 0 || !opens_freely()) return;
    // Set even when the door is on its way and its state stays as it is.
    cooldown = 10;
    if (door_state == state::closed) door_state = state::opening;
    if (door_state == state::open) door_state = state::closing;
}

}  // namespace talvik
