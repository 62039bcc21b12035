#pragma once

#include "platform/animation/rig.h"

namespace talvik {

struct state_transition {
    std::string to;
    std::string trigger;      // without one, it is taken so as to end when the state's clip does
    float fade = 0.15f;       // s
    bool keep_phase = false;  // for two gaits, so that the same foot stays down
    TALVIK_RECORD(to, trigger, fade, keep_phase);

    // Found on decoding, so that a frame compares no names: the state in its layer, and the trigger in the controller.
    size_t to_index = 0;
    size_t trigger_index = 0;
};

struct controller_state {
    std::string clip;  // an asset name; none makes an empty state
    std::string tag;
    float speed = 1;              // factor on time; 0 for a strip of poses
    std::string speed_parameter;  // a further factor
    std::vector<state_transition> transitions;
    TALVIK_RECORD(clip, tag, speed, speed_parameter, transitions);

    std::string name;
    bound_clip motion;
    size_t speed_index = 0;  // in the controller's floats, where there is a speed parameter
};

struct controller_layer {
    // The number of states when there is none of that name.
    size_t index_of(std::string_view state) const;

    std::vector<std::string> mask;         // bones, each with all below it; none means every bone
    std::vector<controller_state> states;  // it begins in the first
};

// Layers of states, with their clips loaded. It never changes, and all the animators that use it share it.
struct animation_controller {
    static constexpr std::string_view ending = ".json";
    static animation_controller decode(std::string_view bytes);

    // The place of a float or a trigger among the controller's; the number of them where there is none of that name.
    size_t float_index(std::string_view name) const;
    size_t trigger_index(std::string_view name) const;

    std::map<std::string, float, std::less<>> floats;  // with their first values
    std::vector<std::string> float_names;              // those of `floats`, in its order
    std::vector<std::string> triggers;
    std::vector<controller_layer> layers;
    std::vector<rig_slot> slots;
};

}  // namespace talvik
