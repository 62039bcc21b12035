#pragma once

#include <array>
#include <string_view>

#include "platform/scene/component.h"

namespace talvik {

class cs_customize;

// The selectors of the creation screen. The five of the look act on whichever stand the camera frames, and each side's
// choices are remembered. A button's number is also where its row's marker glides to.
class cs_gui_create : public component {
public:
    enum side : int { player_side, companion_side, pillow_cover };

    void f_active_body(int id);
    void f_active_hair(int id);
    void f_active_hcolor(int id);
    void f_active_eyes(int id);
    void f_active_ecolor(int id);
    void f_active_pillow(std::string_view id);
    // The kind of partner, as its game mode: 0 a companion, 1 the pillow.
    void f_active_chara(int id);
    void f_array_reset();
    // Shows the remembered choices of a `side` again.
    void f_array_restore(int id);

    void on_frame() override;

    // The stands and their models, given by the title screen.
    object obj_base, obj_player;
    object obj_base1, npc_girl;
    // The rows' markers.
    object gui_active_body, gui_active_hair, gui_active_hcolor, gui_active_eyes, gui_active_ecolor;
    object gui_active_chara, gui_active_pillow;

private:
    enum row : int { body, hair, hair_color, eyes, eye_color, row_count };
    using choices = std::array<int, row_count>;

    static constexpr choices first_player{46, 46, 46, 46, 46};
    static constexpr choices first_companion{46, 478, 174, 334, 46};

    choices* framed_choices();
    // Moves the row's marker and remembers the choice. Gives the model that it is for, if any.
    ref<cs_customize> choose(row chosen, int id);
    void show_companion();

    choices active_array = first_player;
    choices active_array1 = first_companion;
    choices marked_ = first_player;
    float active_chara_target = 96;
    vec2 active_pillow_target{-96, 0};
};

}  // namespace talvik
