#pragma once

#include "minigames/drawing/sheet.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/storage/assets.h"
#include "platform/ui/rect.h"

namespace talvik {

// The drawing game: the player colours one of three pictures with crayons, and each finished stroke is scored by how
// many pixels match the coloured sample. A first match above 90 % in an opening trains the arts; from 90 % the drawing
// may be kept, outline and all, and the easel of the level shows it.
class cs_crayon : public component {
public:
    static inline object gui_crayon;  // its panel

    static constexpr std::string_view picture_file = "kv9m_draw.png";
    static constexpr int saved_from = 90;     // % at which a drawing may be kept
    static constexpr int trained_above = 90;  // % to pass for the arts to rise, once an opening
    static constexpr int arts_reward = 5;     // skill points

    // What of a 512 x 512 picture shows, on the sheet and on the easel.
    static ui_box paintable_part();

    // A fresh sheet and a picture drawn at random.
    void f_activate();
    // The toolbar's crayon at this place from the left; the one in pure white is the eraser.
    void f_crayon(int index);
    void f_score();
    void f_save();

    object gui_draw;  // shows the sheet
    asset_name spr_sample1, spr_sample1_col, spr_sample2, spr_sample2_col, spr_sample3, spr_sample3_col;
    int default_crayon = 0;  // selected at opening

    // What the sheet holds now, and the picture it is held to.
    image save_scr, spr_colored, spr_outlines;
    pixel active_color{0, 0, 0, 255};
    int brush_size = drawing::crayon_size;
    drawing::stroke pointer;
    bool mouse_down = false;  // a stroke has painted since the last score
    bool finished = false;    // the arts were trained in this opening
    int final_score = 0;      // % of the last score; below 0 when paint outside outweighs the picture

private:
    void on_frame() override;
    // The sheet's pixel under a screen pixel.
    vec2 sheet_point(vec2 screen) const;
    void show_sheet();

    texture shown_;
    bool changed_ = false;
};

}  // namespace talvik
