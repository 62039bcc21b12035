#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace talvik {

// Poses the bones below its object from a controller: layers of states, each of which shows a clip. The format is in
// docs/animation.md. Every bone that the controller's clips mention is rewritten each frame, so `on_after_animation`
// may add to it freely.
//
// Orders take hold at once for the queries, and show at the next evaluation. An unknown state, layer or parameter is
// a warning. Time stands still while it is disabled or inactive.
//
//     "animator": {"controller": "controllers/body"}
class animator : public component {
public:
    animator();
    ~animator() override;

    const std::string& controller() const;
    // Starts afresh, with the new controller's first states and parameters, unless it is the one in use.
    void set_controller(std::string_view name);

    // `time` is normalised: 0 is the state's start and 1 its end. Without one, a state that is current runs on.
    void play(std::string_view state, int layer = 0, std::optional<float> time = {});
    // Over a fraction of the length of the state that is being left. An empty state counts as one second.
    void cross_fade(std::string_view state, float fraction, int layer = 0, std::optional<float> time = {});
    void cross_fade_seconds(std::string_view state, float duration, int layer = 0, std::optional<float> time = {});

    // It stays set until a transition uses it.
    void set_trigger(std::string_view name);
    void reset_trigger(std::string_view name);
    void set_float(std::string_view name, float value);
    float get_float(std::string_view name) const;

    // During a transition, the current state is still the one that is being left.
    const std::string& state(int layer = 0) const;
    bool in_state(std::string_view name, int layer = 0) const { return state(layer) == name; }
    const std::string& state_tag(int layer = 0) const;
    bool has_tag(std::string_view tag, int layer = 0) const { return state_tag(layer) == tag; }
    // Grows past 1: the whole part counts the loops.
    float normalized_time(int layer = 0) const;
    // The place within the current loop, 0..1.
    float phase(int layer = 0) const { return repeat(normalized_time(layer), 1); }
    bool in_transition(int layer = 0) const;

    bool has_state(std::string_view name, int layer = 0) const;
    // Those that show a clip, in the controller's order.
    std::vector<std::string> state_names(int layer = 0) const;
    // In seconds, at speed 1.
    float state_length(std::string_view name, int layer = 0) const;

    // Moves time on by `step` seconds and poses the bones at once, also while disabled.
    void evaluate(float step = 0);
    // The frame's turn: time moves on in every frame, and the bones are posed in one of each `pose_interval`. In the
    // frames between, the layers' steps wait until something asks after them or gives an order, and are then taken
    // one by one as they came, so that what anybody reads is as if each had been taken in its own frame.
    void evaluate_in_frame(float step);
    // Whether the bones were posed afresh in this frame, so that corrections after animation may turn them.
    bool posed() const { return posed_; }

    float speed = 1;  // factor on the time of every layer
    // Frames; a body too far off for anybody to make out its limbs need not be posed in each. Those posed less often
    // take turns, so that each frame poses an even share of them rather than all of them in one frame of each few.
    int pose_interval = 1;

    // Bones at or below these objects, by name or the end of a path, that a body too far off for anybody to make
    // them out need not have posed, such as fingers: while `fine_parts_posed` is false they keep the pose that they
    // last had, so nothing may turn them after animation meanwhile.
    void set_fine_parts(std::vector<std::string> branches);
    bool fine_parts_posed = true;

    void on_disable() override;

private:
    struct machine;

    void evaluate_in_frame(float step, bool pose_now);
    void pose();
    // The frame of each `pose_interval` in which this one is posed: the one with the fewest others of that interval,
    // and of those, the one that keeps `pose_interval` frames after the last pose.
    void take_turn();
    void give_up_turn();

    std::unique_ptr<machine> machine_;
    int64_t posed_at_ = 0;   // the frame of the last pose
    int turn_interval_ = 1;  // the interval whose turn this holds, 1 for none
    int turn_ = 0;           // of the frames' numbers modulo that
    bool posed_ = true;
};

}  // namespace talvik
