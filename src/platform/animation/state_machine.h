#pragma once

#include <optional>

#include "platform/animation/controller.h"

namespace talvik {

// The values that steer one animator's layers, in the order of the controller's floats and triggers.
struct machine_parameters {
    std::vector<float> floats;
    std::vector<bool> set_triggers;
};

// One layer of one animator, as it runs.
class alignas(64) state_machine {
public:
    explicit state_machine(const controller_layer& layer);

    // `fade` is in seconds and `time` is normalised.
    void go_to(size_t state, float fade, std::optional<float> time);
    void advance(float step, machine_parameters& parameters);
    void cover(std::vector<local_pose>& poses) const { shown_.cover(poses, mask); }

    const controller_layer& layer() const { return *layer_; }
    // In a transition, these tell of the state that is being left.
    const controller_state& current() const { return layer_->states[current_entry().id]; }
    float normalized_time() const;
    bool in_transition() const { return shown_.fading(); }
    // Settled in a state that shows no clip and that only a trigger leads out of: until one is set, a step moves
    // nothing but its time, and a pose finds nothing of it to lay over the bones.
    bool waits_for_trigger() const;

private:
    const fade_stack::entry& current_entry() const;
    void take_transition(machine_parameters& parameters);

    // What each frame reads, in its first cache line: the layer and the first of its fades.
    const controller_layer* layer_;
    fade_stack shown_;

public:
    std::vector<bool> mask;  // for each slot of the rig
};

}  // namespace talvik
