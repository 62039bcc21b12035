// The crane screen: the buy button with the price and the credits, the two moves, the drop and the camera sides.
#include "activities/cs_shop_btn.h"
#include "avatar/cs_camera.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "hud/cs_sfx.h"
#include "minigames/crane/cs_ufo.h"
#include "platform/input/input.h"
#include "platform/scene/declare.h"
#include "platform/ui/ui.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr color held_tint{0.6f, 0.6f, 0.6f};
constexpr color usual_tint{1, 1, 1};
constexpr int primary_button = 0;

}  // namespace

TALVIK_COMPONENT(cs_gui_ufo) {
    FIELDS(btn_hold, obj_credits_text, credits, ufo_price, btn_buy, btn_up, btn_right, btn_a, camera_angle, ufo_spot);
    OPERATIONS(f_buy_credits, f_btn_right, f_btn_up, f_btn_a, f_camera_left, f_camera_right);
}

// Empty when the spot carries no crane, so each caller tests it before use.
ref<cs_ufo> cs_gui_ufo::machine() const {
    return ufo_spot.get<cs_ufo>();
}

// Credits left from an earlier visit are gone.
void cs_gui_ufo::f_activate(object tmp_spot) {
    camera_angle = 0;
    credits = 0;
    btn_hold = "none";
    ufo_spot = tmp_spot;
    const auto crane = machine();
    // The machine's price is copied once per opening; the label below and each purchase then use
    // the same figure.
    if (crane) ufo_price = crane->ufo_price;
    show_credits();
    // The first opening records the carriage's home, without which the machine's frame step does
    // nothing.
    if (crane) crane->f_activate();
    set_text(btn_buy.child("cell_price"), cs_main::money_text(ufo_price));
    for (const object button : {btn_up, btn_right, btn_a}) set_tint(button, usual_tint);
}

void cs_gui_ufo::show_credits() {
    set_text(obj_credits_text, std::to_string(credits));
}

void cs_gui_ufo::f_buy_credits() {
    start(flash_grey(btn_buy));
    if (cs_main::player.money < ufo_price) return cs_message::f_gui_message("nomoney");
    // Tested before any money moves, so a press at 99 credits costs nothing.
    if (credits >= most_credits) return;
    cs_sfx::f_gui_sfx("sfx_cash");
    cs_main::f_money_update(-ufo_price);
    cs_hud::refresh_money();
    ++credits;
    show_credits();
}

// Moves the machine from idle to ready in exchange for one credit. During a try it gives false and
// leaves the remaining credits for later tries.
bool cs_gui_ufo::take_credit() {
    const auto crane = machine();
    if (!crane || crane->current() != cs_ufo::state::idle || credits <= 0) return false;
    crane->crane_state = static_cast<int>(cs_ufo::state::ready);
    --credits;
    show_credits();
    cs_sfx::f_gui_sfx("sfx_ufo_start");
    return true;
}

// A press on a waiting machine only takes the credit; the carriage moves from the next call on.
void cs_gui_ufo::f_btn_right() {
    // While the button or key is held, this runs every frame, and each call renews the machine's
    // five-step linger; once the calls stop, the carriage halts within those steps.
    if (!take_credit())
        if (const auto crane = machine()) crane->f_crane_right();
    hold(btn_right, "right");
}

void cs_gui_ufo::f_btn_up() {
    if (!take_credit())
        if (const auto crane = machine()) crane->f_crane_up();
    hold(btn_up, "up");
}

// On an idle machine with a credit, one press both pays and drops, straight from the home corner.
// While a move still lingers the state is not yet ready, so the press only flashes the button.
void cs_gui_ufo::f_btn_a() {
    take_credit();
    const auto crane = machine();
    if (crane && crane->current() == cs_ufo::state::ready) {
        crane->f_crane_action();
        cs_sfx::f_gui_sfx("sfx_ufo_drop");
    }
    set_tint(btn_a, held_tint);
    start(f_btn_reset(btn_a));
}

void cs_gui_ufo::hold(object button, std::string_view kind) {
    btn_hold = kind;
    set_tint(button, held_tint);
}

routine cs_gui_ufo::f_btn_reset(object btn) {
    // Only the drop button waits, since a press on it is momentary; a move button is reset once
    // its hold has ended.
    if (btn == btn_a) co_await seconds(drop_flash);
    btn_hold = "none";
    set_tint(btn, usual_tint);
}

void cs_gui_ufo::on_frame() {
    if (cs_main::gui_state != "ufo") return;
    const bool pointer_held = input::button_held(primary_button);
    if (input::key_held("right") || (btn_hold == "right" && pointer_held)) {
        f_btn_right();
    } else if (btn_hold == "right") {
        start(f_btn_reset(btn_right));
    }
    // With both keys held, this call comes second, so the machine ends the frame moving up.
    if (input::key_held("up") || (btn_hold == "up" && pointer_held)) {
        f_btn_up();
    } else if (btn_hold == "up") {
        start(f_btn_reset(btn_up));
    }
    if (input::key_pressed("a")) f_btn_a();
}

// The camera swings round the machine a quarter turn at a time, no further than either side.
void cs_gui_ufo::f_camera_left() {
    if (camera_angle == 0) return turn_camera(-1, -90);
    if (camera_angle == 1) return turn_camera(0, -180);
}

void cs_gui_ufo::f_camera_right() {
    if (camera_angle == -1) return turn_camera(0, -180);
    if (camera_angle == 0) return turn_camera(1, -270);
}

void cs_gui_ufo::turn_camera(int side, float offset) {
    camera_angle = side;
    // Measured from the machine's own heading, not the camera's, so turns don't add up: at a
    // heading of 30, left, middle and right give -60, -150 and -240.
    if (const auto rig = cs_main::camera_rig()) rig->camera_x_target = ufo_spot.euler().y + offset;
}

}  // namespace talvik
