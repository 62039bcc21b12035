/*
 * Brings the interface up the first time it is enabled: `on_enable` calls `f_initialize`, which
 * creates the activities' panels, looks up the fixed ones, loads texts and game data, applies the
 * settings and starts the frame rate and clock routines. Panels are found by their path under
 * `gui_ref` and kept in static handles that the rest of the interface uses, so they have to be
 * bound before anything shows or hides them. Settings go from defaults, through the stored file,
 * into the renderer's `quality`.
 */
#include "avatar/cs_camera.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "hud/game_flow.h"
#include "hud/interface.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/scene/declare.h"
#include "platform/scene/spawn.h"
#include "platform/ui/ui.h"
#include "state/activity.h"
#include "state/cs_main.h"

namespace talvik {

TALVIK_COMPONENT(cs_hud) {
    OPERATIONS(f_action_btn, f_cinv_btn, f_close_all, f_day_req, f_drop_btn, f_gui_invite, f_inv_btn, f_obtain_final,
               f_pstats_btn, f_rent_close, f_rent_pay, f_req_close, f_req_confirm, f_req_table, f_sit_btn, f_stats_btn,
               f_toggle_run, f_toggle_zoom);
}

namespace {

// Marks in the interface's panels where the activities' own panels are to lie: among the item screens, and among the
// boxes. Each mark gives its place to the panels and goes.
constexpr std::string_view screens_mark = "gui_activity_screens";
constexpr std::string_view boxes_mark = "gui_misc/gui_activity_boxes";

// In the order of the activities' names, so that they always lie the same way one over another.
void make_activity_panels(object root) {
    // Pointers are sorted rather than the activities themselves, so the registered list keeps its
    // own order.
    std::vector<const activity*> sorted;
    for (const activity& each : activities()) sorted.push_back(&each);
    std::ranges::sort(sorted, {}, &activity::name);
    for (const auto [among, path] : {std::pair{activity::panel::layer::screens, screens_mark},
                                     std::pair{activity::panel::layer::boxes, boxes_mark}}) {
        const object mark = root.child(path);
        // Without its mark a layer gets no panels, and their handles stay as they were.
        if (!mark) continue;
        int place = mark.sibling_index();
        for (const activity* each : sorted) {
            for (const activity::panel& panel : each->panels) {
                if (panel.among != among) continue;
                const object made = spawn_inactive(panel.template_name, mark.parent());
                // Each panel goes in where the mark stands and pushes it one further. With the
                // mark at 4 and three panels, they end at 4, 5 and 6 and the mark at 7, from where
                // it is removed without leaving a gap.
                made.set_sibling_index(place++);
                if (panel.handle) *panel.handle = made;
            }
        }
        mark.destroy();
    }
}

void bind_panels(object root) {
    // The pairs hold references, so the assignment in the loop below sets the static handles
    // themselves. A slash in a path goes down one level.
    const std::pair<object&, std::string_view> panels[] = {
        {cs_hud::gui_action, "gui_ml"},
        {cs_hud::gui_announce, "gui_misc/gui_announce"},
        {cs_hud::gui_book, "gui_book"},
        {cs_hud::gui_btns, "gui_btns"},
        {cs_hud::gui_crosshair, "gui_crosshair"},
        {cs_hud::gui_details, "gui_details"},
        {cs_hud::gui_drop_btn, "gui_toolbar/gui_drop_btn"},
        {cs_hud::gui_fps, "gui_fps"},
        {cs_hud::gui_game_end, "gui_misc/gui_game_end"},
        {cs_hud::gui_infobox, "gui_infobox"},
        {cs_hud::gui_inv, "gui_inv"},
        {cs_hud::gui_map, "gui_map"},
        {cs_hud::gui_mess, "gui_mess"},
        {cs_hud::gui_money, "gui_tl/gui_money"},
        {cs_hud::gui_phone, "gui_phone"},
        {cs_hud::gui_phone_btn, "gui_toolbar/gui_phone_btn"},
        {cs_hud::gui_req, "gui_misc/gui_req"},
        {cs_hud::gui_sell, "gui_inv/gui_inv_sell"},
        {cs_hud::gui_sit_btn, "gui_toolbar/gui_sit_btn"},
        {cs_hud::gui_skillreq, "gui_misc/gui_skillreq"},
        {cs_hud::gui_stats, "gui_stats"},
        {cs_hud::gui_title, "gui_title"},
        {cs_hud::gui_tl, "gui_tl"},
        {cs_hud::gui_toolbar, "gui_toolbar"},
        {cs_hud::gui_tr, "gui_tr"},
        {cs_hud::gui_vr, "gui_vr"},
        {cs_hud::touch_controls, "touch_controls"},
    };
    for (const auto& [panel, path] : panels) panel = root.child(path);
    cs_hud::gui_action.set_active(false);
}

// A phone begins with lighter graphics, which a settings file then overrules.
void detect_touch() {
    cs_main::mobile = input::touch_mode();
    cs_hud::touch_controls.set_active(cs_main::mobile);
    cs_hud::f_text_align();
    if (!cs_main::mobile) return;
    cs_main::sett.aa = 2;
    cs_main::sett.shadows = 0;
}

// Copies the settings into the renderer, so a later change to `sett` has no effect on `quality`
// until this runs again. Numbers become switches here: any value but 0 turns vertical sync or
// shadows on.
void apply_display_settings() {
    const settings& sett = cs_main::sett;
    quality = {.anti_aliasing = sett.aa, .vertical_sync = sett.vsync != 0, .shadows = sett.shadows != 0};
    if (const auto rig = cs_main::camera_rig()) rig->f_set_ratio();
    cs_hud::f_toggle_fps();
}

}  // namespace

void cs_hud::on_enable() {
    // The handle doubles as the mark of a finished start. Without this test, switching the
    // interface off and on would start the routines a second time.
    if (!gui_ref) f_initialize();
}

void cs_hud::f_initialize() {
    gui_ref = self();
    install_hud_interface();
    make_activity_panels(gui_ref);
    bind_panels(gui_ref);
    // Called directly, so that the box's controls are known before the first message, whether or
    // not its own `on_create` has run. Doing it twice only looks up the same children again.
    if (const auto box = gui_mess.get<cs_message>()) box->f_activate();
    cs_main::f_load_xml();
    set_text_lookup([](std::string_view key) { return cs_message::f_gui_string(key); });
    cs_main::f_girls_clear();
    cs_main::f_build_rbook();
    cs_main::f_racks_clear();

    // The order matters from here: the touch defaults come first so that `load_settings` can
    // overwrite them, and `apply_display_settings` comes last so that `quality` gets the final
    // values.
    detect_touch();
    f_find_player();
    load_settings();
    apply_display_settings();
    start(f_fps_update());

    f_close_all();
    f_money_show();
    start(f_time_update());
}

void cs_hud::f_find_player() {
    cs_main::obj_player = find_object("obj_player");
}

}  // namespace talvik
