#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "minigames/kiss/kiss_stages.h"
#include "platform/core/codec.h"
#include "platform/scene/component.h"
#include "platform/storage/assets.h"
#include "state/kissing.h"

namespace talvik {

class cs_kiss_dot;

// The kiss: it brings the two together, lets a rhythm game decide how well it goes, and frees them again. Dots fall
// down four lanes, and each stage's rule says which to catch and which to let pass. Each group below names its file.
class cs_gui_kiss : public component, public kissing {
public:
    static inline object gui_kiss;  // its panel

    // Of one stage. Dots fall from `go` on, and count from `play` on.
    enum class phase { idle, ready, go, play };

    // ---- The two bodies: kiss_scene.cpp, kiss_stick.cpp

    void f_kiss_begin();
    void f_kiss_end();
    // Undoes all that the start did. Also for a kiss that is broken off.
    void f_kiss_clear();
    void on_after_animation() override;

    // ---- The game: kiss_game.cpp

    void on_frame() override;
    void on_step() override;
    // Whether the rule wants this dot caught.
    bool f_check_dot(int column, int color) const { return kiss::wants(rule_number, column, color); }
    void f_btn_a() { press_lane(0); }
    void f_btn_d() { press_lane(1); }
    void f_btn_left() { press_lane(2); }
    void f_btn_right() { press_lane(3); }
    void f_btn_miss() { f_miss_dot(); }
    void f_plus_dot();
    void f_miss_dot();
    std::vector<ref<cs_kiss_dot>> dots() const;

    static constexpr std::string_view lane_keys[kiss::hue::count] = {"a", "d", "left", "right"};

    int stage = 1;
    int dots_caught = 0;  // correct actions in this stage
    int dots_missed = 0;  // in the whole game
    int tempscore = 0;    // tenths of a point, one for each correct action
    int rule_number = kiss::rule::every_dot;
    phase announce_state = phase::idle;

    object gui_stage_circle, gui_stage_text, gui_stage_hint, gui_stage_miss, gui_ready_text, gui_ready_img, btn_done;
    object btns_left, btns_right;
    std::vector<object> hearts, lanes;
    std::vector<asset_name> dot_sprites;  // by hue
    asset_name pf_kiss_dot, pf_petals, pf_pstick;

private:
    // kiss_scene.cpp
    void meet_companion();
    void f_kiss_kiss();
    void scatter_petals();
    void rise_on_tiptoe();

    // kiss_stick.cpp
    void f_pstick_create();
    void nibble_stick();
    void set_kiss_speed(float speed);

    // kiss_game.cpp
    const kiss::stage_plan& plan() const { return kiss::stages[static_cast<size_t>(stage - 1)]; }
    void begin_game();
    void f_set_rule();
    routine f_stage_begin();
    void f_stage_next();
    void f_spawn_dot();
    void press_lane(int lane);
    void f_catch_dot(int lane);

    // kiss_panel.cpp
    void reset_panel();
    void show_rule();
    void show_announcement();
    void show_lanes();
    void show_miss();
    void show_score();
    void slide_announcement();
    void blink_announcement();
    void glide_lanes();
    routine f_btn_reset(object lane);

    object obj_pstick, pocky_target, petals, tmp_miss;
    float kiss_speed = 1;   // of the seated kisses' clips
    int spawn_counter = 0;  // steps until the next dot
    int gui_ready_counter = 0;
    float dot_level = 120;     // canvas units of the buttons above the lower edge
    float dot_horizontal = 0;  // and of the left pair from its corner; the right pair mirrors it
};
TALVIK_ENUM(cs_gui_kiss::phase, idle, ready, go, play);

}  // namespace talvik
