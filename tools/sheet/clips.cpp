/*
 * Turns strips such as "name+name+number" into cells that show one dressed body at even steps
 * through a clip. Nothing is drawn here: the cells hold the clips, layers, times and labels that
 * `draw_cells` works from. Each strip starts from the same idle clip, and only its last clip moves
 * through time.
 */
#include "platform/animation/controller.h"
#include "sheet/sheet.h"

namespace talvik::sheet {
namespace {

constexpr std::string_view dressed_body = R"({
    "object": {"cs_clothes": {}, "children": [{
        "template": "cast/body", "animator": {"controller": "controllers/body"},
        "overrides": {"mesh_body": {"mesh_renderer": {"morphs": {"5": 100, "10": 100, "11": 100}}}}}]},
    "wear": ["clothes/pf_60004", "clothes/pf_80002", "clothes/pf_72007",
             {"template": "hair/pf_hair_short", "bone": "head", "position": [0, 0.09, 0.045]}]})";

// Takes the first layer that has the state; an index equal to the number of states means that it
// is not there. A controller that fails to load ends in the same error.
clip_pose on_its_layer(const std::string& name) {
    const std::string state = "metarig|" + name;
    if (const auto controller = load_asset<animation_controller>("controllers/body")) {
        for (int number = 0; const controller_layer& layer : controller->layers) {
            if (layer.index_of(state) < layer.states.size()) return {.state = state, .layer = number};
            ++number;
        }
    }
    throw data_error(fmt::format("there is no state \"{}\"", state));
}

}  // namespace

// `framing` is a copy that serves as the pattern for every cell, so what one strip holds and plays
// must be cleared before the next.
std::vector<cell> clip_cells(const std::vector<std::string>& strips, int frames, cell framing) {
    read_context context;
    from_json(json::parse(dressed_body), framing, context);
    std::vector<cell> cells;
    for (const std::string& strip : strips) {
        framing.hold.clear();
        // The idle clip comes first, so `clips.back()` exists even for a strip that is only a
        // number.
        framing.clips = {on_its_layer("AAAIdle")};
        for (const std::string& name : split(strip, '+')) {
            // A part that reads as a number is the id of something to hold, not a clip.
            if (parse_int(name)) {
                framing.hold = name;
            } else {
                framing.clips.push_back(on_its_layer(name));
            }
        }
        for (int frame = 0; frame < frames; ++frame) {
            // Five frames give 0, 0.25, 0.5, 0.75 and 1, both ends included. A single frame
            // divides by one and shows time 0.
            framing.clips.back().time = static_cast<float>(frame) / static_cast<float>(std::max(frames - 1, 1));
            framing.label = fmt::format("{} {:.2f}", strip, framing.clips.back().time);
            cells.push_back(framing);
        }
    }
    return cells;
}

}  // namespace talvik::sheet
