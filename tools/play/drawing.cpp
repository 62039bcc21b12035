// `colour_in`: a player who copies the coloured picture beside the open sheet, row by row, by a click on the crayon
// nearest each colour and a drag across each stretch of it.
#include <vector>

#include "minigames/drawing/cs_crayon.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "play/script.h"
#include "state/cs_main.h"

namespace talvik::play {
namespace {

// px of the sheet between rows: a quarter of a crayon, so that each row paints over all but the lowest strip of the one
// before, and a colour's edge is met within a few pixels.
constexpr int row_step = drawing::crayon_size / 4;
constexpr int shortest = 3;  // px; a stretch narrower than this is part of the one before, as an eye would see it

struct crayon {
    std::string name;
    pixel paint;
};

pixel paint_of(const color& tint) {
    const auto channel = [](float value) {
        return static_cast<uint8_t>(std::nearbyint(glm::clamp(value, 0.f, 1.f) * 255));
    };
    return {channel(tint.r), channel(tint.g), channel(tint.b), channel(tint.a)};
}

// The toolbar's crayons, all but the eraser.
std::vector<crayon> crayons_of(object panel) {
    std::vector<crayon> found;
    for (const object each : panel.find_deep("gui_toolbar").children()) {
        const auto tint = each.get<ui_image>();
        if (tint && tint->tint != color{1, 1, 1, 1}) found.push_back({each.name(), paint_of(tint->tint)});
    }
    return found;
}

// The crayon whose paint is nearest the picture's pixel; -1 for the bare paper.
int nearest(const std::vector<crayon>& crayons, const pixel& wanted) {
    if (wanted.a == 0) return -1;
    int best = -1, best_distance = 0;
    for (size_t i = 0; i < crayons.size(); ++i) {
        const pixel& paint = crayons[i].paint;
        const int distance = (paint.r - wanted.r) * (paint.r - wanted.r) + (paint.g - wanted.g) * (paint.g - wanted.g) +
                             (paint.b - wanted.b) * (paint.b - wanted.b);
        if (best < 0 || distance < best_distance) best = static_cast<int>(i), best_distance = distance;
    }
    return best;
}

struct stretch {
    int from, to;  // px of the sheet, the end excluded
    int crayon;
};

// Whether the crayon's dab, as tall as it is, stays on the picture there, off the bare paper above and below.
bool on_picture(const image& picture, int x, int middle) {
    const int half = drawing::crayon_size / 2;
    for (int y = middle - half; y < middle + half; ++y)
        if (drawing::at(picture, x, y).a == 0) return false;
    return true;
}

// One row of the picture, coloured as it is at `y`, as stretches of one crayon, each sliver folded into the stretch
// before it; where the dabs of a row centred on `middle` would reach the bare paper, none.
std::vector<stretch> stretches(const image& picture, const std::vector<crayon>& crayons, int y, int middle) {
    std::vector<stretch> row;
    for (int x = drawing::margin_x; x < picture.width - drawing::margin_x; ++x) {
        const int chosen = on_picture(picture, x, middle) ? nearest(crayons, drawing::at(picture, x, y)) : -1;
        if (row.empty() || row.back().crayon != chosen) row.push_back({x, x, chosen});
        row.back().to = x + 1;
    }
    std::vector<stretch> merged;
    for (const stretch& part : row) {
        if (!merged.empty() && (part.to - part.from < shortest || merged.back().crayon == part.crayon)) {
            merged.back().to = part.to;
        } else {
            merged.push_back(part);
        }
    }
    return merged;
}

std::string place_text(vec2 screen) {
    const vec2 fraction = screen / vec2{input::screen_size()};
    return fmt::format("[{}, {}]", fraction.x, fraction.y);
}

void colour_in(arguments&) {
    const auto game = cs_crayon::gui_crayon.get<cs_crayon>();
    if (!game || cs_main::gui_state != "crayon") {
        throw data_error(fmt::format("no drawing to colour in, but \"{}\"", cs_main::gui_state));
    }
    const image& picture = game->spr_colored;
    const std::vector<crayon> crayons = crayons_of(cs_crayon::gui_crayon);
    const ui_box sheet = screen_box(game->gui_draw);
    const vec2 shown{picture.width - 2 * drawing::margin_x, picture.height - 2 * drawing::margin_y};
    const auto on_screen = [&](float x, float y) {
        return sheet.at((vec2{x, y} - vec2{drawing::margin_x, drawing::margin_y}) / shown);
    };
    const int half = drawing::crayon_size / 2;
    int held = -1;
    for (int y = drawing::margin_y + half; y <= picture.height - drawing::margin_y - half; y += row_step) {
        // A row's dabs reach half a crayon either way, and the rows above paint over all but its lowest strip.
        for (const stretch& part : stretches(picture, crayons, y - half + row_step / 2, y)) {
            if (part.crayon < 0) continue;
            if (part.crayon != held) run_command("click", arguments{crayons[static_cast<size_t>(part.crayon)].name});
            held = part.crayon;
            const float middle = static_cast<float>(part.from + part.to) / 2;
            const float from = std::min(middle, static_cast<float>(part.from + half));
            const float to = std::max(middle, static_cast<float>(part.to - half));
            const float row = static_cast<float>(y) + 0.5f;
            run_command("drag", arguments{place_text(on_screen(from + 0.5f, row)) + " " +
                                          place_text(on_screen(to - 0.5f, row))});
        }
    }
}

const command colouring{"colour_in", colour_in};

}  // namespace
}  // namespace talvik::play
