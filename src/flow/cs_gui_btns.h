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
    // The push button of the swing and the rocking horse.
    void f_swing();

    asset_name xml_update;
    object gui_settings, gui_language, gui_save_load;

private:
    void show_settings();
    void show_slots(bool saving);
    void show_news();
    void show_push_button();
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
