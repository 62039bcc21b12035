/*
 * Steps one layer of an animator through its states, keeping the clips shown in a fade stack that
 * must hold at least one entry, which the constructor pushes. A step first looks for a transition
 * that is due, then moves the clips' times, then the fades, so a state entered in a step also
 * moves in it. During a fade no transition is looked for, and triggers stay set until it ends.
 */
#include "platform/animation/state_machine.h"

namespace talvik {

state_machine::state_machine(const controller_layer& layer) : layer_(&layer) {
    shown_.push(layer.states.front().motion, 0, 0, 0);
}

void state_machine::go_to(size_t state, float fade, std::optional<float> time) {
    // Without a time, asking for the newest state lets it run on; with one, it is pushed again and
    // starts there.
    if (!time && shown_.entries.back().id == state) {
        if (fade <= 0) shown_.settle();
        return;
    }
    const bound_clip& motion = layer_->states[state].motion;
    shown_.push(motion, state, time.value_or(0) * motion.length(), fade);
}

void state_machine::advance(float step, machine_parameters& parameters) {
    if (!in_transition()) take_transition(parameters);
    for (fade_stack::entry& entry : shown_.entries) {
        const controller_state& state = layer_->states[entry.id];
        const float factor = state.speed_parameter.empty() ? 1 : parameters.floats[state.speed_index];
        entry.time += step * state.speed * factor;
    }
    shown_.advance_fades(step);
}

bool state_machine::waits_for_trigger() const {
    if (in_transition()) return false;
    const controller_state& state = current();
    return !state.motion.source &&
           std::ranges::none_of(state.transitions, [](const state_transition& way) { return way.trigger.empty(); });
}

float state_machine::normalized_time() const {
    return static_cast<float>(current_entry().time / current_entry().clip->length());
}

const fade_stack::entry& state_machine::current_entry() const {
    return shown_.entries[shown_.entries.size() - (in_transition() ? 2 : 1)];
}

void state_machine::take_transition(machine_parameters& parameters) {
    const controller_state& state = current();
    const auto take = [&](size_t trigger) {
        const bool set = parameters.set_triggers[trigger];
        parameters.set_triggers[trigger] = false;
        return set;
    };
    for (const state_transition& way : state.transitions) {
        // At normal speed the fade ends with the clip: 2 s with a fade of 0.25 s is left at 1.75
        // s. Triggers of ways after the first one due stay set.
        const bool due =
            way.trigger.empty() ? current_entry().time >= state.motion.length() - way.fade : take(way.trigger_index);
        // After 2.25 rounds, a kept phase enters the next clip at 0.25 of its length.
        if (due) return go_to(way.to_index, way.fade, way.keep_phase ? repeat(normalized_time(), 1) : 0);
    }
}

}  // namespace talvik
