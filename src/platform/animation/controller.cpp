/*
 * Decodes a controller from JSON and resolves its names to indices. A source may borrow its floats
 * and layers from a base; its states are then read layer by layer, with their clips loaded and
 * bound to one list of slots for the whole controller. Names are checked as the layers are read,
 * and a last pass stores the indices, which relies on those checks.
 */
#include "platform/animation/controller.h"

namespace talvik {
namespace {

struct layer_source {
    std::vector<std::string> mask;
    json states;  // by name, and their order counts
    TALVIK_RECORD(mask, states);
};

struct controller_source {
    std::string base;                          // a controller that gives the floats and the layers
    std::map<std::string, std::string> clips;  // the clips to play in place of some that the states name
    std::map<std::string, float, std::less<>> floats;
    std::vector<layer_source> layers;
    TALVIK_RECORD(base, clips, floats, layers);
};

controller_source read_source(std::string_view bytes) {
    auto source = from_json<controller_source>(json::parse(bytes));
    if (source.base.empty()) return source;
    const auto base_file = decode_asset<json_file>(source.base);
    if (!base_file) throw data_error(fmt::format("its base \"{}\" does not load", source.base));
    auto base = from_json<controller_source>(base_file->root);
    // Of a source with a base, the replacement clips are all that is kept; floats and layers come
    // from the base. The base's own replacements are overwritten, and a base that it names in turn
    // is not followed.
    base.clips = std::move(source.clips);
    return base;
}

controller_state read_state(const json::member& entry, const controller_source& source, std::vector<rig_slot>& slots) {
    controller_state state;
    read_context context;
    detail::read_member(entry, state, context);
    state.name = entry.key;
    // Must come before loading. Where the state names "a" and the map holds "a": "b", the clip "b"
    // is loaded and bound.
    if (const auto other = source.clips.find(state.clip); other != source.clips.end()) state.clip = other->second;
    state.motion = bound_clip{load_asset<clip>(state.clip), slots};
    // A state without a clip name may go without a source; a name that yields none is refused.
    if (!state.clip.empty() && !state.motion.source) detail::refuse_name("clip", state.clip);
    if (!state.speed_parameter.empty() && !source.floats.contains(state.speed_parameter)) {
        detail::refuse_name("parameter", state.speed_parameter);
    }
    return state;
}

void gather_triggers(const controller_layer& layer, std::vector<std::string>& triggers) {
    for (const controller_state& state : layer.states) {
        for (const state_transition& way : state.transitions) {
            // Needs the layer's states complete, as a transition may lead to one written further
            // down.
            if (layer.index_of(way.to) == layer.states.size()) detail::refuse_name("state", way.to);
            if (!way.trigger.empty() && !contains(triggers, way.trigger)) triggers.push_back(way.trigger);
        }
    }
}

void find_indices(controller_layer& layer, const animation_controller& decoded) {
    for (controller_state& state : layer.states) {
        if (!state.speed_parameter.empty()) state.speed_index = decoded.float_index(state.speed_parameter);
        for (state_transition& way : state.transitions) {
            way.to_index = layer.index_of(way.to);
            if (!way.trigger.empty()) way.trigger_index = decoded.trigger_index(way.trigger);
        }
    }
}

}  // namespace

size_t controller_layer::index_of(std::string_view state) const {
    return static_cast<size_t>(std::ranges::find(states, state, &controller_state::name) - states.begin());
}

size_t animation_controller::float_index(std::string_view name) const {
    // Relies on the names being sorted, as the map hands them over. The search stops at the first
    // name not below the wanted one, hence the comparison after it: among "speed" and "turn",
    // "strafe" stops at "turn" and so gives 2, the count.
    const auto found = std::ranges::lower_bound(float_names, name, std::less<>{});
    return found != float_names.end() && *found == name ? static_cast<size_t>(found - float_names.begin())
                                                        : float_names.size();
}

size_t animation_controller::trigger_index(std::string_view name) const {
    // A plain search, since triggers stand in the order in which they were first met.
    return static_cast<size_t>(std::ranges::find(triggers, name) - triggers.begin());
}

animation_controller animation_controller::decode(std::string_view bytes) {
    const controller_source source = read_source(bytes);
    if (source.layers.empty()) throw data_error("has no layers");

    animation_controller decoded;
    decoded.floats = source.floats;
    for (const auto& [name, first] : decoded.floats) decoded.float_names.push_back(name);
    for (const layer_source& written : source.layers) {
        controller_layer& layer = decoded.layers.emplace_back();
        layer.mask = written.mask;
        for (const json::member& entry : written.states.members()) {
            layer.states.push_back(read_state(entry, source, decoded.slots));
        }
        // A layer begins in its first state, so it must have one.
        if (layer.states.empty()) throw data_error("has a layer without states");
        gather_triggers(layer, decoded.triggers);
    }
    // By now the lists of states, floats and triggers are complete, so the indices stored here
    // stay right.
    for (controller_layer& layer : decoded.layers) find_indices(layer, decoded);
    return decoded;
}

}  // namespace talvik
