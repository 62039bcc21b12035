#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "platform/storage/assets.h"

namespace talvik {

// Shows one of the panels that the title and the phone share: the settings, the languages, the save slots, the help,
// the news and the report card. The panel's id becomes `gui_state`, and tells where its buttons lead back to.
class cs_gui_btns : public component {
public:
    void f_activate(std::string_view id);
    void f_save_load_btn();
    void f_save_load_cancel();
    void f_sett_btn();
    void f_sett_save();
    void f_lang_btn();
    // `id` carries a `cs_plang`.
    void f_set_lang(object id);
    void f_set_color();
    void f_lang_save();
    void f_grades_activate();
    // ---- The ride's push button: flow/ride_button.cpp
    // Its key "a" is the button's only while the button shows; at any other time it walks.
    void on_frame() override;
    void on_step() override;
    // The on-screen button, which flashes, then pushes.
    void f_btn_a();
    // The push of the swing, the rocking horse or the seesaw that the player sits on.
    void f_swing();

    float saw_angle = 0;         // degrees the seesaw tilts, the near end down
    float saw_angle_target = 0;  // degrees it heads for: `saw_tilt` either way, or 0
    float swing_full = 0;        // degrees of the current half-swing; 0 before the first push

    asset_name xml_update;
    object gui_settings, gui_language, gui_save_load;

private:
    void show_settings();
    void show_slots(bool saving);
    void show_news();
    void show_push_button();
    void push_seesaw(object seat);
    void rock_seesaw();
    // The ring that shows a press.
    routine f_btn_reset(object flash);
    // Over the phone if that is out, else in place of the title's menu.
    void open(std::string_view id_on_phone, std::string_view id_on_title);
    void go_back();
};

// One language's button.
class cs_plang : public component {
public:
    void on_enable() override { f_set_stats(); }
    void f_set_stats();

    std::string lang_code;
    std::string language;  // its own name for itself
};

}  // namespace talvik
