#include "platform/animation/animator.h"

#include <bit>

#include "platform/animation/clip_player.h"
#include "platform/animation/state_machine.h"
#include "platform/scene/declare.h"
#include "platform/scene/loop.h"

namespace talvik {
namespace {

const std::string no_name;

// Plain objects move first, as a character may be riding one.
void animate_all() {
    for_each_live<clip_player>([](clip_player& player) { player.evaluate(frame_time); });
    for_each_live<animator>([](animator& posed) { posed.evaluate_in_frame(frame_time); });
}

const loop_hook animating{phase::animation, animate_all};

// For each interval of posing, how many live animators hold each turn of it. Plain ints, as animators may go after
// any other static has.
constexpr int most_counted = 16;  // frames; a longer interval takes its turns as they come
std::array<std::array<int, most_counted>, most_counted + 1> turns_held{};

}  // namespace

struct animator::machine {
    // Null, with a warning, for a layer that the controller lacks.
    state_machine* layer(int number) {
        if (number >= 0 && number < std::ssize(layers)) return &layers[static_cast<size_t>(number)];
        warn_unknown("layer", std::to_string(number));
        return nullptr;
    }

    const controller_state* find(std::string_view name, int number) const {
        if (number < 0 || number >= std::ssize(layers)) return nullptr;
        const controller_layer& searched = layers[static_cast<size_t>(number)].layer();
        const size_t index = searched.index_of(name);
        return index < searched.states.size() ? &searched.states[index] : nullptr;
    }

    float* float_named(std::string_view name) {
        const size_t index = source ? source->float_index(name) : 0;
        if (index < parameters.floats.size()) return &parameters.floats[index];
        warn_unknown("parameter", name);
        return nullptr;
    }

    // A controller that is missing or broken has had its own warning.
    void warn_unknown(std::string_view what, std::string_view name) const {
        if (source) log_warning("{} has no {} \"{}\"", source_name, what, name);
    }

    // Steps each layer through the frames that it has yet to be stepped through, in the order in which they came,
    // all layers for each frame, as a trigger that one layer takes is gone for those after it.
    void catch_up() {
        if (behind == 0) return;
        for (uint32_t frame = 0; frame < behind; ++frame) {
            for (size_t at = 0; at < layers.size(); ++at) {
                if (frame >= stepped[at]) layers[at].advance(step_behind, parameters);
            }
        }
        behind = 0;
        std::ranges::fill(stepped, 0u);
        for (size_t at = 0; at < layers.size(); ++at) note_waiting(at);
    }

    // Before a pose: the layers that show something, or may come to, leaving those that wait for a trigger to take
    // their steps when they are asked after, ordered, or, at the latest, once `longest_wait` frames have come, so that
    // they are not read in every frame. As good as stepping them all while no trigger is set, as `catch_up(number)` is.
    void catch_up_shown() {
        constexpr uint32_t longest_wait = 60;  // frames
        if (behind == 0) return;
        if (waiting == 0 || behind >= longest_wait ||
            std::ranges::find(parameters.set_triggers, true) != parameters.set_triggers.end())
            return catch_up();
        for (size_t at = 0; at < layers.size(); ++at) {
            if (!(at < 64 && (waiting >> at & 1))) catch_up(static_cast<int>(at));
        }
    }

    // Only one layer, which is as good as stepping them all while no trigger is set: none can be set meanwhile
    // without all catching up first, so no layer's steps could have taken one from another.
    void catch_up(int number) {
        const auto at = static_cast<size_t>(number);
        if (behind == 0 || number < 0 || at >= layers.size() || stepped[at] == behind) return;
        if (std::ranges::find(parameters.set_triggers, true) != parameters.set_triggers.end()) return catch_up();
        for (uint32_t frame = stepped[at]; frame < behind; ++frame) layers[at].advance(step_behind, parameters);
        stepped[at] = behind;
        note_waiting(at);
    }

    // After a layer's state may have changed.
    void note_waiting(size_t at) {
        if (at >= 64) return;
        const uint64_t bit = uint64_t{1} << at;
        waiting = layers[at].waits_for_trigger() ? waiting | bit : waiting & ~bit;
    }

    // A frame's step, put off until something asks after the layers or the bones are posed; a step of another
    // length, as when the speed changes, first catches up with those before it.
    void put_off(float step) {
        if (behind > 0 && std::bit_cast<uint32_t>(step) != std::bit_cast<uint32_t>(step_behind)) catch_up();
        step_behind = step;
        ++behind;
    }

    void bind(object root) {
        bones.bind(root, source->slots);
        bones.set_fine(bones.mask_of(root, fine_parts));
        for (state_machine& each : layers) each.mask = bones.mask_of(root, each.layer().mask);
        bound = true;
    }

    std::string source_name;
    asset<animation_controller> source;
    machine_parameters parameters;
    std::vector<state_machine> layers;
    std::vector<std::string> fine_parts;
    rig bones;
    // The frames whose steps, each of `step_behind` seconds, have yet to be taken, and of those, how many each layer
    // has taken already.
    uint32_t behind = 0;
    float step_behind = 0;
    std::vector<uint32_t> stepped;
    std::vector<uint64_t> driven_by;  // for each float, a bit for each layer with a state whose speed it is
    uint64_t waiting = 0;             // a bit for each layer that waits for a trigger, as last stepped or ordered
    bool bound = false;               // put off until the first pose, as the bones may be made after the animator
};

TALVIK_COMPONENT(animator) {
    FIELDS(speed);
    type.property(
        "controller", [](const animator& posed) { return asset_name{posed.controller()}; }, &animator::set_controller);
    type.property(
        "state", [](const animator& posed) { return posed.state(); },
        [](animator& posed, const std::string& state) { posed.play(state); });
}

animator::animator() : machine_(std::make_unique<machine>()) {}

const std::string& animator::controller() const {
    return machine_->source_name;
}

void animator::set_controller(std::string_view name) {
    if (name == controller()) return;
    machine_->source_name = name;
    machine_->source = load_asset<animation_controller>(name);
    machine_->parameters = {};
    machine_->layers.clear();
    machine_->stepped.clear();
    machine_->driven_by.clear();
    machine_->waiting = 0;
    machine_->behind = 0;
    machine_->bound = false;
    if (!machine_->source) return;
    for (const auto& [name, first] : machine_->source->floats) machine_->parameters.floats.push_back(first);
    machine_->parameters.set_triggers.assign(machine_->source->triggers.size(), false);
    machine_->driven_by.assign(machine_->parameters.floats.size(), 0);
    for (const controller_layer& layer : machine_->source->layers) {
        for (const controller_state& state : layer.states) {
            if (!state.speed_parameter.empty() && state.speed_index < machine_->driven_by.size())
                machine_->driven_by[state.speed_index] |=
                    machine_->layers.size() < 64 ? uint64_t{1} << machine_->layers.size() : 0;
        }
        machine_->layers.emplace_back(layer);
    }
    machine_->stepped.assign(machine_->layers.size(), 0);
    machine_->waiting = 0;
    for (size_t at = 0; at < machine_->layers.size(); ++at) machine_->note_waiting(at);
}

void animator::set_fine_parts(std::vector<std::string> branches) {
    machine_->fine_parts = std::move(branches);
    machine_->bound = false;
}

void animator::play(std::string_view state, int layer, std::optional<float> time) {
    cross_fade_seconds(state, 0, layer, time);
}

void animator::cross_fade(std::string_view state, float fraction, int layer, std::optional<float> time) {
    machine_->catch_up(layer);
    const state_machine* running = machine_->layer(layer);
    if (running) cross_fade_seconds(state, fraction * running->current().motion.length(), layer, time);
}

void animator::cross_fade_seconds(std::string_view state, float duration, int layer, std::optional<float> time) {
    if (!has_state(state, layer)) return machine_->warn_unknown(fmt::format("state on layer {} named", layer), state);
    if (!std::isfinite(duration + time.value_or(0))) return log_warning("{}: the time is not finite", state);
    machine_->catch_up();
    state_machine& running = *machine_->layer(layer);
    running.go_to(running.layer().index_of(state), duration, time);
    machine_->note_waiting(static_cast<size_t>(layer));
}

void animator::set_trigger(std::string_view name) {
    const size_t index = machine_->source ? machine_->source->trigger_index(name) : 0;
    if (index >= machine_->parameters.set_triggers.size()) return machine_->warn_unknown("trigger", name);
    machine_->catch_up();
    machine_->parameters.set_triggers[index] = true;
}

void animator::reset_trigger(std::string_view name) {
    const size_t index = machine_->source ? machine_->source->trigger_index(name) : 0;
    if (index >= machine_->parameters.set_triggers.size()) return;
    machine_->catch_up();
    machine_->parameters.set_triggers[index] = false;
}

void animator::set_float(std::string_view name, float value) {
    if (!std::isfinite(value)) return log_warning("{}: \"{}\" is not finite", self().path(), name);
    float* parameter = machine_->float_named(name);
    if (!parameter || std::bit_cast<uint32_t>(*parameter) == std::bit_cast<uint32_t>(value)) return;
    // Only the layers with a state that it drives would have met it in the steps put off, as a walker's pace is met
    // by the gaits alone.
    const size_t index = static_cast<size_t>(parameter - machine_->parameters.floats.data());
    const uint64_t driven = index < machine_->driven_by.size() ? machine_->driven_by[index] : ~uint64_t{0};
    for (size_t at = 0; at < machine_->layers.size(); ++at) {
        if (at >= 64 || (driven >> at & 1)) machine_->catch_up(static_cast<int>(at));
    }
    *parameter = value;
}

float animator::get_float(std::string_view name) const {
    const float* parameter = machine_->float_named(name);
    return parameter ? *parameter : 0;
}

const std::string& animator::state(int layer) const {
    machine_->catch_up(layer);
    const state_machine* running = machine_->layer(layer);
    return running ? running->current().name : no_name;
}

const std::string& animator::state_tag(int layer) const {
    machine_->catch_up(layer);
    const state_machine* running = machine_->layer(layer);
    return running ? running->current().tag : no_name;
}

float animator::normalized_time(int layer) const {
    machine_->catch_up(layer);
    const state_machine* running = machine_->layer(layer);
    return running ? running->normalized_time() : 0;
}

bool animator::in_transition(int layer) const {
    machine_->catch_up(layer);
    const state_machine* running = machine_->layer(layer);
    return running && running->in_transition();
}

bool animator::has_state(std::string_view name, int layer) const {
    return machine_->find(name, layer) != nullptr;
}

std::vector<std::string> animator::state_names(int layer) const {
    const state_machine* running = machine_->layer(layer);
    if (!running) return {};
    std::vector<std::string> names;
    for (const controller_state& state : running->layer().states) {
        if (state.motion.source) names.push_back(state.name);
    }
    return names;
}

float animator::state_length(std::string_view name, int layer) const {
    const controller_state* state = machine_->find(name, layer);
    return state ? state->motion.length() : 0;
}

void animator::evaluate(float step) {
    evaluate_in_frame(step, true);
}

void animator::evaluate_in_frame(float step) {
    evaluate_in_frame(step, false);
}

void animator::evaluate_in_frame(float step, bool pose_now) {
    machine& running = *machine_;
    if (!running.source) return;
    if (!std::isfinite(step * speed)) return log_warning("{}: the animation's speed is not finite", self().path());
    if (!running.bound) running.bind(self());

    // A body that is not posed in this frame takes its step when somebody asks after it, or with the next pose: a far
    // crowd's layers are each read once in a few frames, not in every one.
    if (step != 0) running.put_off(step * speed);
    if (!pose_now && std::max(pose_interval, 1) != turn_interval_) take_turn();
    posed_ = pose_now || turn_interval_ == 1 || frame_count() % turn_interval_ == turn_;
    if (!posed_) return;
    running.catch_up_shown();
    posed_at_ = frame_count();
    pose();
}

void animator::on_disable() {
    give_up_turn();
}

animator::~animator() {
    give_up_turn();
}

void animator::take_turn() {
    give_up_turn();
    turn_interval_ = std::max(pose_interval, 1);
    const auto interval = static_cast<int64_t>(turn_interval_);
    const int kept = static_cast<int>(posed_at_ % interval);
    turn_ = kept;
    if (turn_interval_ > most_counted) return;
    std::array<int, most_counted>& held = turns_held[static_cast<size_t>(turn_interval_)];
    for (int later = 1; later < turn_interval_; ++later) {
        const int other = (kept + later) % turn_interval_;
        if (held[static_cast<size_t>(other)] < held[static_cast<size_t>(turn_)]) turn_ = other;
    }
    ++held[static_cast<size_t>(turn_)];
}

void animator::give_up_turn() {
    if (turn_interval_ > 1 && turn_interval_ <= most_counted)
        --turns_held[static_cast<size_t>(turn_interval_)][static_cast<size_t>(turn_)];
    turn_interval_ = 1;
    turn_ = 0;
}

void animator::pose() {
    machine& running = *machine_;
    running.bones.pose(
        [&](std::vector<local_pose>& poses) {
            // One that waits for a trigger shows nothing, and is left unread.
            for (size_t at = 0; at < running.layers.size(); ++at) {
                if (!(at < 64 && (running.waiting >> at & 1))) running.layers[at].cover(poses);
            }
        },
        fine_parts_posed);
}

}  // namespace talvik
