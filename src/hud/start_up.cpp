#include "avatar/cs_camera.h"
#include "flow/cs_save.h"
#include "hud/cs_message.h"
#include "hud/interface.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

void bind_panels(object root) {
    const std::pair<object&, std::string_view> panels[] = {
        {cs_main::gui_action, "gui_ml"},
        {cs_main::gui_announce, "gui_misc/gui_announce"},
        {cs_main::gui_book, "gui_book"},
        {cs_main::gui_btns, "gui_btns"},
        {cs_main::gui_details, "gui_details"},
        {cs_main::gui_drop_btn, "gui_toolbar/gui_drop_btn"},
        {cs_main::gui_fps, "gui_fps"},
        {cs_main::gui_game_end, "gui_misc/gui_game_end"},
        {cs_main::gui_infobox, "gui_infobox"},
        {cs_main::gui_inv, "gui_inv"},
        {cs_main::gui_kiss, "gui_kiss"},
        {cs_main::gui_map, "gui_map"},
        {cs_main::gui_mess, "gui_mess"},
        {cs_main::gui_money, "gui_tl/gui_money"},
        {cs_main::gui_phone, "gui_phone"},
        {cs_main::gui_phone_btn, "gui_toolbar/gui_phone_btn"},
        {cs_main::gui_pocky, "gui_misc/gui_pocky"},
        {cs_main::gui_req, "gui_misc/gui_req"},
        {cs_main::gui_sell, "gui_inv/gui_inv_sell"},
        {cs_main::gui_sit_btn, "gui_toolbar/gui_sit_btn"},
        {cs_main::gui_skillreq, "gui_misc/gui_skillreq"},
        {cs_main::gui_stats, "gui_stats"},
        {cs_main::gui_title, "gui_title"},
        {cs_main::gui_tl, "gui_tl"},
        {cs_main::gui_toolbar, "gui_toolbar"},
        {cs_main::gui_tr, "gui_tr"},
        {cs_main::gui_vr, "gui_vr"},
        {cs_main::touch_controls, "touch_controls"},
    };
    for (const auto& [panel, path] : panels) panel = root.child(path);
    cs_main::gui_action.set_active(false);
}

// A phone begins with lighter graphics, which a settings file then overrules.
void detect_touch() {
    cs_main::mobile = input::touch_mode();
    cs_main::touch_controls.set_active(cs_main::mobile);
    if (!cs_main::mobile) return;
    cs_main::sett.aa = 2;
    cs_main::sett.shadows = 0;
}

void apply_display_settings() {
    const settings& sett = cs_main::sett;
    quality = {.anti_aliasing = sett.aa, .vertical_sync = sett.vsync != 0, .shadows = sett.shadows != 0};
    if (const auto rig = cs_main::camera_rig()) rig->f_set_ratio();
    cs_main::f_toggle_fps();
}

}  // namespace

void cs_main::on_enable() {
    if (!gui_ref) f_initialize();
}

void cs_main::f_initialize() {
    gui_ref = self();
    install_hud_interface();
    bind_panels(gui_ref);
    if (const auto box = gui_mess.get<cs_message>()) box->f_activate();
    f_load_xml();
    set_text_lookup([](std::string_view key) { return cs_message::f_gui_string(key); });
    f_girls_clear();
    f_build_rbook();
    f_racks_clear();
    set_text(gui_ref.child("gui_phone/phone_screen/DEMO"), std::string{version});

    detect_touch();
    f_find_player();
    cs_save::f_load_sett();
    apply_display_settings();
    start(f_fps_update());

    f_close_all();
    f_money_update(0);
    start(f_time_update());
}

void cs_main::f_find_player() {
    obj_player = find_object("obj_player");
}

}  // namespace talvik
