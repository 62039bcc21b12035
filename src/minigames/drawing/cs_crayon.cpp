/*
 * Takes the player through one round of colouring: f_activate picks a sample and lays out a clear
 * sheet, on_frame turns the held pointer into paint, and letting go leads to f_score. All paint
 * goes into the image save_scr, which is what gets scored and saved; the texture on the panel is a
 * copy, refreshed at the end of a frame that painted. f_save relies on the score of the last
 * release, so f_activate has to reset it along with the stroke state.
 */
#include "minigames/drawing/cs_crayon.h"

#include "hud/cs_message.h"
#include "hud/shortcuts.h"
#include "minigames/drawing/cs_img_load.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/scene/declare.h"
#include "platform/storage/files.h"
#include "platform/ui/image.h"
#include "platform/ui/ui.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "world/cs_action.h"

namespace talvik {
namespace {

constexpr float raised = 0, lowered = -80;  // canvas units: the chosen crayon stands out of the row

image picture(const asset_name& name) {
    const auto decoded = decode_asset<image>(name);
    return decoded ? *decoded : image{};
}

// Only the paintable middle of a picture is shown, as the sheet is.
void show_sprite(object graphic, const asset_name& name) {
    const auto shown = graphic.get<ui_image>();
    if (!shown) return;
    shown->sprite = name;
    shown->uv = cs_crayon::paintable_part();
}

// Rounds each channel to the nearest byte, so 0.5 becomes 127.5 and then 128. match compares
// pixels for equality, so a channel off by one would make a crayon's paint count as wrong. The
// clamp keeps the conversion within a byte.
pixel as_paint(const color& tint) {
    const auto channel = [](float value) {
        return static_cast<uint8_t>(std::nearbyint(glm::clamp(value, 0.f, 1.f) * 255));
    };
    return {channel(tint.r), channel(tint.g), channel(tint.b), channel(tint.a)};
}

}  // namespace

TALVIK_COMPONENT(cs_crayon) {
    FIELDS(gui_draw, spr_sample1, spr_sample1_col, spr_sample2, spr_sample2_col, spr_sample3, spr_sample3_col,
           default_crayon, brush_size, mouse_down, finished, final_score);
    OPERATIONS(f_activate, f_crayon, f_score, f_save);
}

// With margins of 80 and 32 px on 512 px this runs from (0.15625, 0.0625) to (0.84375, 0.9375).
// sheet_point assumes the same crop.
ui_box cs_crayon::paintable_part() {
    constexpr float side = drawing::side;
    return {{drawing::margin_x / side, drawing::margin_y / side},
            {1 - drawing::margin_x / side, 1 - drawing::margin_y / side}};
}

void cs_crayon::f_activate() {
    finished = false;
    mouse_down = false;
    pointer = {};
    // Kept from the last opening, a good score would let Save put a blank sheet over the stored drawing.
    final_score = 0;
    const asset_name* samples[][2] = {
        {&spr_sample1, &spr_sample1_col}, {&spr_sample2, &spr_sample2_col}, {&spr_sample3, &spr_sample3_col}};
    // The pairs keep each outline with its coloured version, so one draw settles both the picture
    // shown and the one scored.
    const auto& [outline, coloured] = samples[random_int(0, 3)];
    spr_outlines = picture(*outline);
    spr_colored = picture(*coloured);
    show_sprite(self().find_deep("gui_outlines"), *outline);
    show_sprite(self().find_deep("gui_base/gui_preview/gui_colored"), *coloured);
    show_sprite(self().find_deep("gui_base/gui_preview/gui_outlines"), *outline);

    const auto spot = cs_action::date_spot.get<cs_action>();
    cs_main::f_stamina_effect(spot ? -spot->stamina : 0);

    save_scr = image(drawing::side, drawing::side, drawing::clear);
    shown_ = texture(save_scr);
    gui_draw.set_active(true);
    if (const auto sheet = gui_draw.get<ui_image>()) {
        sheet->raw = shown_;
        sheet->uv = cs_crayon::paintable_part();
    }
    f_crayon(default_crayon);
    set_text(self().find_deep("gui_info/gui_text"), "0 %");
}

void cs_crayon::f_crayon(int index) {
    const object toolbar = self().find_deep("gui_toolbar");
    const object chosen = toolbar.child(index);
    const auto tint = chosen.get<ui_image>();
    if (!tint) return;
    // The eraser paints clear pixels: dab overwrites instead of blending, so they take paint away,
    // and match reads alpha 0 as bare paper.
    const bool eraser = tint->tint == color{1, 1, 1, 1};
    active_color = eraser ? drawing::clear : as_paint(tint->tint);
    brush_size = eraser ? drawing::eraser_size : drawing::crayon_size;
    for (const object crayon : toolbar.children()) set_anchored_y(crayon, crayon == chosen ? raised : lowered);
}

// The rectangle covers only the middle 352 x 448 px, so its centre, fraction (0.5, 0.5), is 80 +
// 176 and 32 + 224, pixel (256, 256). Without a rectangle the result is (0, 0), which paintable
// refuses.
vec2 cs_crayon::sheet_point(vec2 screen) const {
    const auto place = gui_draw.get<ui_rect>();
    if (!place) return {};
    // The sheet shows only its paintable middle.
    const vec2 margin{drawing::margin_x, drawing::margin_y};
    const vec2 shown = vec2{save_scr.width, save_scr.height} - 2.f * margin;
    return margin + place->to_fraction(screen) * shown;
}

void cs_crayon::on_frame() {
    if (cs_main::gui_state != "crayon" || save_scr.empty()) return;
    const input::pointer& touch = input::primary();
    if (touch.held) {
        const vec2 point = sheet_point(touch.position);
        if (drawing::paintable(point, {save_scr.width, save_scr.height}) && point != pointer.last) {
            mouse_down = true;
            drawing::paint_to(save_scr, pointer, point, brush_size, active_color);
            changed_ = true;
        } else {
            // Outside the paintable middle the last point is dropped, so a stroke that comes back
            // in starts afresh and no line is filled across. mouse_down stays set, and the release
            // still scores what was painted.
            pointer = {};
        }
    } else if (mouse_down) {
        pointer = {};
        f_score();
    }
    show_sheet();
}

void cs_crayon::show_sheet() {
    if (!std::exchange(changed_, false)) return;
    shown_.replace(save_scr);
}

void cs_crayon::f_score() {
    mouse_down = false;
    final_score = drawing::match(spr_colored, save_scr);
    set_text(self().find_deep("gui_info/gui_text"), fmt::format("{} %", final_score));
    if (finished || final_score <= trained_above) return;
    finished = true;
    ui().show(cs_main::f_skill_effect("arts", arts_reward));
}

void cs_crayon::f_save() {
    if (final_score < saved_from || save_scr.empty()) return;
    // The outline goes into a copy: save_scr keeps the bare paint, so scoring can go on after a
    // save without outline pixels counting as wrong.
    const image kept = drawing::with_outline(save_scr, spr_outlines);
    // The write comes first because the easel loads from this file.
    if (!user_files::write(picture_file, kept.to_png())) return cs_message::f_gui_message("drawnosave");
    cs_message::f_gui_message("drawsaved");
    if (const auto easel = find_object("canvas_easel").get<cs_img_load>()) easel->f_load();
}

}  // namespace talvik
