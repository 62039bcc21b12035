/*
 * Lays pictures out in equal cells on one white sheet and writes it as a PNG. The constructor
 * fixes the columns and cell size, which callers need before they can draw; `add` then fills the
 * cells in order, and `save` puts the labels on top by showing the sheet as a user interface page
 * and capturing the screen. The camera and sky shared by the drawing tools are set up here too.
 */
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/render/sky.h"
#include "platform/scene/loop.h"
#include "platform/scene/spawn.h"
#include "platform/storage/files.h"
#include "platform/ui/ui.h"
#include "sheet/sheet.h"

namespace talvik::sheet {
namespace {

// Rounds up, so a last row that is only partly filled still counts: 7 pictures in 3 columns take 3
// rows.
int rows_for(int count, int columns) {
    return (count + columns - 1) / columns;
}

// The number of columns that shows pictures of that shape largest.
int best_columns(ivec2 size, int count, float aspect) {
    // The height that fits a cell is limited by its width or its height. Four square pictures on
    // 1200 by 600 get 150 in one column and 300 in two.
    const auto picture_height = [&](int columns) {
        const vec2 cell = vec2{size} / vec2{columns, rows_for(count, columns)};
        return std::min(cell.x / aspect, cell.y);
    };
    int best = 1;
    for (int columns = 2; columns <= count; ++columns) {
        // A tie keeps fewer columns, since only a strictly larger picture wins.
        if (picture_height(columns) > picture_height(best)) best = columns;
    }
    return best;
}

// `corner` is its bottom left, in pixels from the sheet's top left.
void add_label(object page, const std::string& text, vec2 corner, float width) {
    constexpr float height = 20;  // pixels
    const vec2 screen{input::screen_size()};
    json label = json::parse(R"({"ui_rect": {"size": [0, 0]},
                                 "ui_text": {"tint": "#2e2c3a", "bold": true, "wrap": false, "min_size": 6}})");
    // Anchors are fractions of the screen counted from the bottom, so y is flipped: 150 pixels
    // down a screen of 600 becomes 0.75.
    const vec2 low = vec2{corner.x, screen.y - corner.y} / screen;
    label["ui_rect"]["anchor_min"] = to_json(low);
    label["ui_rect"]["anchor_max"] = to_json(low + vec2{width, height} / screen);
    label["ui_text"]["text"] = text;
    spawn_described(label, page);
}

}  // namespace

grid::grid(const options& chosen, int count, float aspect) : file_(chosen.out) {
    // Must come before the layout, which would otherwise divide by zero rows.
    if (count == 0) throw data_error("nothing to draw");
    columns_ = chosen.columns > 0 ? chosen.columns : best_columns(chosen.size, count, aspect);
    // Whole pixels only, so a remainder stays white at the edge: 1000 across 3 columns gives cells
    // of 333 and one pixel over.
    cell_size_ = chosen.size / ivec2{columns_, rows_for(count, columns_)};
    sheet_ = image{chosen.size.x, chosen.size.y, {255, 255, 255, 255}};
}

void grid::add(const image& picture, const std::string& label) {
    // The number of labels so far is also the next free cell, so a picture and its label share an
    // index.
    const int index = static_cast<int>(labels_.size());
    sheet_.paste(picture, corner_of(index).x, corner_of(index).y);
    labels_.push_back(label);
}

void grid::save() {
    reset_scene();
    const ivec2 size{sheet_.width, sheet_.height};
    // The screen takes the sheet's size, so label positions in sheet pixels are also screen
    // pixels.
    input::set_screen_size(size);
    const object page = spawn_described(json::parse(R"({"ui_canvas": {}, "children": [{"ui_image": {}}]})"));
    page.child(0).get<ui_image>()->set_picture(sheet_);
    for (int index = 0; index < std::ssize(labels_); ++index) {
        add_label(page, labels_[index], corner_of(index) + ivec2{0, cell_size_.y}, cell_size_.x);
    }
    run_frame();
    if (!write_file(file_, capture_screen().to_png())) throw data_error(fmt::format("cannot write {}", file_));
}

ref<camera> set_up_view(const options& chosen) {
    quality.shadows = !chosen.no_shadows;
    const object rig = object::create("sheet_camera");
    // `draw_level` loads its level after this call, and the camera must outlive that.
    rig.keep_across_levels();
    const ref<sky> above = rig.add<sky>();
    above->hour = chosen.hour;
    above->cloud_coverage = chosen.clouds;
    above->fogginess = chosen.fogginess;
    return rig.add<camera>([](camera& eye) { eye.order = -1; });
}

}  // namespace talvik::sheet
