#pragma once

#include <initializer_list>
#include <string>

#include "platform/scene/component.h"

namespace talvik {

// The title screen: its menu, the credits, the gallery of endings, and the steps to a new game (mode, disclaimer,
// player, companion). Opening the menu resets the game, so every way out of the title starts from a clean state.
class cs_gui_title : public component {
public:
    // ---- The menu and what it opens: title_menu.cpp

    // Gives the screen to the title panel.
    static ref<cs_gui_title> show_title();
    // The title over the level's own scene.
    static void f_title_enable();

    void on_frame() override;
    void f_initialize();
    void f_title_menu();
    void f_title_hide();
    void f_continue_btn(int slot);
    // Loads the version that the slot offered replaced, once the player agrees.
    static void f_continue_previous();
    void f_credits_btn();
    void f_quit_btn();
    void f_achievements();
    void f_achievements_close();

    // ---- A new game: title_creation.cpp

    void f_title_pre();
    void f_mode(int mode);
    void f_title_disclaimer();
    void f_title_create();
    void f_title_chara();
    void f_title_final();
    // 1 to the right and -1 to the left, for as long as the button is held.
    void f_camera_rotate(int dir);

    object gui_main_menu, gui_sett_btn, gui_credits, gui_achievements, gui_close;
    object gui_pre, gui_select, gui_disclaimer, gui_create, gui_create_chara, gui_create_menu;

private:
    // Hides every other screen of the title.
    void show_only(std::initializer_list<object> screens) const;
    void show_empty_stand() const;
    void frame_stand(object stand) const;
    void hand_models_to_selectors() const;
    void focus_name_input() const;
    void press_back_shown() const;
    static void continue_loaded();
    void turn_figures();

    object obj_base, obj_base1;          // the player's stand and the companion's
    object obj_player, npc_girl;         // who stands on them
    float select_x_target = 0;           // where the mode's marker glides to
    int btn_hold = 0;                    // the direction of the turn button that is held
    float turned = 0;                    // degrees that she has turned since it was pressed
    static inline int slot_offered = 0;  // whose previous version the player is asked to load
};

}  // namespace talvik
