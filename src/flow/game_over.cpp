/*
 * Puts up the notice for an expulsion, an eviction or a rent bill, and takes the portrait that it
 * shows. f_game_over() chooses the screen and buttons, fills in the texts and arms the stamp
 * through f_reset(); on_step() then lands the stamp a little further at each step. A bill gets no
 * stamp or photo and can be paid, while the other two lead to the title. The photo is read from
 * the file that f_save_portrait() writes.
 */
#include "avatar/cs_body.h"
#include "flow/cs_game_end.h"
#include "flow/cs_loader.h"
#include "flow/day_rules.h"
#include "flow/pictures.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "platform/scene/declare.h"
#include "platform/ui/ui.h"
#include "state/activity.h"
#include "state/catalogues.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

const ivec2 portrait_size{512, 512};
const vec3 portrait_viewpoint{0, 0.08f, 0.7f};  // m, along the head's axes

// `kind` is also the message key of the header. An expulsion lists the grades, and the other kinds
// show the rent and a text about payment.
void fill_notice(object notice, std::string_view kind) {
    const bool about_grades = kind == "expulsion";
    set_text(notice.child("gui_header"), to_upper(cs_message::f_gui_string(kind)));
    set_text(notice.child("gui_name"), literal_text(cs_main::player.pname));
    set_text(notice.child("gui_header1"),
             about_grades ? to_upper(cs_message::f_gui_string("grades")) : money_text(cs_main::player.rent));
    set_text(notice.child("gui_text"), about_grades ? cs_loader::f_get_grades() : cs_message::f_gui_string("payment"));
    notice.child("gui_photo").get<ui_image>()->set_picture(read_picture(portrait_file));
}

}  // namespace

void cs_loader::f_game_over(std::string_view kind) {
    // week_verdict() answers with an empty text when the story goes on, and such a kind does
    // nothing here.
    if (!is_any(kind, "expulsion", "eviction", "rent")) return;
    const bool is_bill = kind == "rent";
    cs_hud::f_gui_simple();
    cs_hud::gui_map.set_active(false);
    if (is_bill) cs_hud::f_money_activate();
    cs_main::gui_state = is_bill ? "rent" : "exit";
    if (const auto lens = camera_main.get<camera>()) lens->grayscale = true;

    const object panel = cs_hud::gui_game_end, notice = panel.child("game_over");
    fill_notice(notice, kind);
    notice.child("gui_photo").set_active(!is_bill);
    notice.child("btn_title").set_active(!is_bill);
    notice.child("btn_pay").set_active(is_bill);
    // Called before the panel is shown, so an earlier stamp is never seen in its old state. A
    // count of 0 hides the stamp.
    panel.get<cs_game_end>()->f_reset(is_bill ? 0 : cs_game_end::landing_steps);
    panel.child("game_end").set_active(false);
    notice.set_active(true);
    panel.set_active(true);
}

std::string cs_loader::f_get_grades() {
    std::string list;
    // Names and grades are matched by position, the first name with grades[0]. class_day_names()
    // has cut the list to the days with classes, which keeps the index below that number.
    for (int day = 0; const std::string& name : class_day_names()) {
        list += fmt::format("{} : {}\n", name, cs_main::player.grades[day++]);
    }
    return fmt::format("{}--------------------\n{} : {}", list, to_upper(cs_message::f_gui_string("score")),
                       score_text(cs_main::player.grades));
}

void cs_loader::f_save_portrait() {
    const auto lens = picture_camera();
    const object head = cs_main::body() ? cs_main::body()->head_bone : object{};
    if (!lens || !head) return;
    // The camera stands 0.7 m in front of the head and 0.08 m above it, along the head's own axes,
    // and the half turn points it back at the face.
    lens->self().set_pose(head.position() + head.rotation() * portrait_viewpoint,
                          head.rotation() * from_euler(0, 180, 0));
    // `look` holds references to the camera's fields, while `usual` is a copy of their values.
    // Assigning to `look` therefore changes the camera itself, first to show the player alone on a
    // plain background, and later to put the old values back. A failed write is only logged, so
    // the restoring still happens.
    auto look = std::tie(lens->layer_mask, lens->clear, lens->background);
    const std::tuple<uint32_t, backdrop, color> usual = look;
    look = std::tuple{1u << layer::player, backdrop::color, color{}};
    if (!write_picture(portrait_file, lens->take_picture(portrait_size))) log_info("The portrait could not be saved.");
    look = usual;
    picture_camera();
}

void cs_game_end::f_reset(int count) {
    counter = count;
    gui_stamp.set_active(count > 0);
    show_progress(0);
}

void cs_game_end::on_step() {
    // The first step shows 1 / landing_steps, and the one that brings the counter to 0 shows
    // exactly 1, where the stamp then stays. The cast keeps the division from being done in whole
    // numbers.
    if (counter > 0) show_progress(1 - static_cast<float>(--counter) / landing_steps);
}

// At 0 the stamp is twice its size and invisible, at 0.5 it is 1.5 times its size and half opaque,
// and at 1 it is life-size and solid.
void cs_game_end::show_progress(float landed) const {
    gui_stamp.set_local_scale({vec2{2 - landed}, 1});
    set_opacity(gui_stamp, landed);
}

TALVIK_COMPONENT(cs_game_end) {
    FIELDS(gui_stamp);
}

// The rent bill, over the map.
TALVIK_ACTIVITY(rent_bill) {
    activity.screens = {"rent"};
    activity.close = cs_hud::f_rent_close;
}

}  // namespace talvik
