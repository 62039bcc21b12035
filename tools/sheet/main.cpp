// talvik-sheet: models, figures and levels as the game draws them, on one picture. See docs/contact-sheets.md.
#include <CLI/CLI.hpp>

#include "app/boot.h"
#include "platform/input/window.h"
#include "platform/storage/files.h"
#include "platform/storage/model.h"
#include "sheet/sheet.h"

namespace talvik::sheet {
namespace {

// Turns a command line into a list of cells and hands it to the drawing code. The parser fills a
// request, which says what to draw, and an options, which says how the sheet is made; draw then
// picks the one path that fits the kind. Most kinds first build cells, each a copy of the
// request's framing with its own subject filled in, while a level goes straight to draw_level with
// its cameras.
constexpr float square = 1, standing = 0.55f;  // shapes of pictures

// The kind decides how names is read. Only a level uses cameras, only turn and clips use views,
// and a level ignores framing.
struct request {
    std::string kind;
    std::vector<std::string> names;
    std::vector<std::string> cameras;
    int views = 4;
    cell framing;
};

std::vector<cell> model_cells(const request& asked) {
    std::vector<cell> cells;
    for (const std::string& prefix : asked.names) {
        for (const std::string& name : list_assets(prefix, model::ending)) {
            cell& added = cells.emplace_back(asked.framing);
            // Keeps what follows the last slash, so "cast/body" gives "body". With no slash, rfind
            // gives npos, and adding 1 wraps it to 0, which keeps the whole name.
            added.label = name.substr(name.rfind('/') + 1);
            added.object = name;
        }
    }
    return cells;
}

std::vector<cell> turnaround_cells(const request& asked) {
    std::vector<cell> cells;
    for (const std::string& name : asked.names) {
        for (int view = 0; view < asked.views; ++view) {
            cell& added = cells.emplace_back(asked.framing);
            // Adds to the yaw asked for, so four views from the default 25 stand at 25, 115, 205
            // and 295. With views at 0 or below the loop never runs, so nothing is divided by
            // zero.
            added.yaw += 360.0f * static_cast<float>(view) / static_cast<float>(asked.views);
            added.label = fmt::format("{} {:.0f}", name, added.yaw);
            added.object = name;
        }
    }
    return cells;
}

// Each entry starts from the one before it, so it need only say what differs.
std::vector<cell> cells_in_file(const request& asked) {
    const std::optional<std::string> text = read_file(asked.names.front());
    if (!text) throw data_error(fmt::format("cannot read {}", asked.names.front()));
    const json entries = json::parse(*text);
    std::vector<cell> cells;
    // Lives outside the loop so that values carry over: if the first entry sets yaw to 90 and the
    // second gives only a label, both are drawn at 90. The command line's framing serves as the
    // start for the first entry.
    cell current = asked.framing;
    read_context context;
    for (const json& entry : entries.items()) {
        from_json(entry, current, context);
        cells.push_back(current);
    }
    return cells;
}

// The parser keeps references to asked and chosen and writes to them only while parsing, so both
// must outlive it.
void add_options(CLI::App& line, request& asked, options& chosen) {
    line.add_option("kind", asked.kind)
        ->required()
        ->check(CLI::IsMember({"models", "turn", "cells", "clips", "worn", "level"}));
    line.add_option("names", asked.names,
                    "Prefixes of models; models or templates; a JSON file; states; item ids; a level")
        ->required();
    line.add_option("-o,--out", chosen.out, "The PNG file");
    // Text that parse_size can't read leaves the size as it was.
    line.add_option_function<std::string>(
        "--size", [&](const std::string& text) { chosen.size = parse_size(text).value_or(chosen.size); }, "WxH");
    line.add_option("--columns", chosen.columns);
    line.add_option("--samples", chosen.samples, "Of anti-aliasing");
    line.add_option("--frames", chosen.frames, "To run before drawing");
    line.add_option("--hour", chosen.hour);
    line.add_option("--clouds", chosen.clouds, "0.3 is fair, 0.8 rainy");
    line.add_option("--fogginess", chosen.fogginess, "0.4 in rain");
    line.add_flag("--no-shadows", chosen.no_shadows);
    // Each -c takes a single value, so names that come after it aren't swallowed as cameras;
    // repeat the option for more.
    line.add_option("-c,--camera", asked.cameras, "In a level: x,y,z,pitch,yaw[,field of view]")
        ->allow_extra_args(false);
    line.add_option("--views", asked.views, "Of a turnaround, or frames of a clip");
    line.add_option("--yaw", asked.framing.yaw, "Degrees round the subject; 0 is its front");
    line.add_option("--pitch", asked.framing.pitch, "Degrees above the subject");
    // Stays empty unless given, which lets worn_cells put in its own 2.3 m.
    line.add_option("--height", asked.framing.height, "Metres that a picture spans");
    // The brackets make the text a JSON array: "0,1,0" is parsed as [0,1,0].
    line.add_option_function<std::string>(
        "--at", [&](const std::string& text) { asked.framing.at = from_json<vec3>(json::parse("[" + text + "]")); },
        "x,y,z to look at");
}

// The parser's checks guarantee a known kind and at least one name, so one branch runs and front()
// is valid. Cells and level use just the first name.
void draw(const request& asked, const options& chosen) {
    if (asked.kind == "models") draw_cells(model_cells(asked), chosen, square);
    if (asked.kind == "turn") draw_cells(turnaround_cells(asked), chosen, standing);
    if (asked.kind == "cells") draw_cells(cells_in_file(asked), chosen, standing);
    if (asked.kind == "clips") draw_cells(clip_cells(asked.names, asked.views, asked.framing), chosen, standing);
    if (asked.kind == "worn") draw_cells(worn_cells(asked.names, asked.framing), chosen, standing);
    if (asked.kind == "level") draw_level(asked.names.front(), asked.cameras, chosen);
}

}  // namespace
}  // namespace talvik::sheet

int main(int argc, char** argv) try {
    using namespace talvik;
    sheet::request asked;
    sheet::options chosen;
    CLI::App command_line{"Draws contact sheets of Talvik's art.", "talvik-sheet"};
    sheet::add_options(command_line, asked, chosen);
    // Tests whether there is a code, not whether it is nonzero, so a code of 0 also ends the
    // program before drawing.
    if (const auto exit_code = parse_command_line(command_line, argc, argv)) return *exit_code;
    sheet::draw(asked, chosen);
} catch (const std::exception& error) {
    talvik::log_info("talvik-sheet: {}", error.what());
    return 1;
}
