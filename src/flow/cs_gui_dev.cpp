/*
 * Turns debug keys into screenshots, a language report, a jump to the shrine and a character
 * rebuild, and runs a caption card. The card is a small state machine: f_white_begin picks the
 * words and starts the fade, on_step moves opacity and scale, and f_white_wait times the hold,
 * then hands back to on_step for the fade out. They work together through gui_white_step.
 */
#include "flow/cs_gui_dev.h"

#include "avatar/cs_body.h"
#include "flow/cs_gui_btns.h"
#include "flow/cs_loader.h"
#include "hud/cs_hud.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/declare.h"
#include "platform/storage/files.h"
#include "platform/ui/ui.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

const ivec2 poster_size{3840, 2160};
constexpr int poster_samples = 8;

constexpr std::array<std::string_view, 3> captions{"New hairstyle", "Backpacks", "Girlfriend's behaviors"};
constexpr float card_opacity = 0.9f;
constexpr float card_fade = 0.01f;  // a step
constexpr float card_hold = 5;      // s
constexpr float far_scale = 10;     // at which the words are invisible

void save_screenshot(const image& picture) {
    const std::string name = "qz_scr" + float_text(random_float(0, 1000)) + ".png";
    // The picture is written while the arguments of the log call are evaluated, so removing this
    // line would also stop the saving.
    log_info("{} {}", write_file(name, picture.to_png()) ? "Saved" : "Could not save", name);
}

}  // namespace

void cs_gui_dev::on_frame() {
    if (!cs_main::debug) return;
    if (input::key_pressed("f10")) f_screenshot_gui();
    if (input::key_pressed("f11")) start(f_screenshot());
    if (input::key_pressed("f7")) log_info("{}", language_figures());
    if (input::key_pressed("f6")) cs_loader::request_level(level_name::shrine);
    if (input::key_pressed("f2")) {
        if (const auto body = cs_main::body()) body->f_idle_begin("free");
        cs_main::f_chara_build();
    }
}

void cs_gui_dev::f_screenshot_gui() {
    save_screenshot(capture_screen());
}

routine cs_gui_dev::f_screenshot() {
    co_await end_of_frame();
    save_screenshot(camera::main()->take_picture(poster_size, poster_samples));
}

std::string cs_gui_dev::language_figures() {
    std::string text = "<index>";
    for (const auto& each : cs_hud::gui_btns.child("gui_language").get_all_in_children<cs_plang>()) {
        text += fmt::format("\n<item lang='{}'>{}</item>", each->lang_code, cs_main::f_lang_full(each->lang_code));
    }
    return text + "\n</index>";
}

void cs_gui_dev::f_white_begin() {
    std::string& words = gui_white_text.get<ui_text>()->text;
    // A text that is none of the captions gives 3 here and stays as it is. Otherwise the next one
    // follows, and the last wraps round: 1 leads to 2, and 2 to (2 + 1) % 3 = 0.
    const size_t shown = std::ranges::find(captions, words) - captions.begin();
    if (shown < captions.size()) words = captions[(shown + 1) % captions.size()];
    gui_white_step = caption_step::fading_in;
    gui_white_alpha = 0;
}

void cs_gui_dev::on_step() {
    const bool leaving = gui_white_step == caption_step::fading_out;
    // At rest, as the component also starts: nothing moves until f_white_begin.
    if (leaving && gui_white_alpha == 0) return;
    // At 0.01 a step, reaching 0.9 takes about 90 steps. The equality test below counts on
    // move_towards stopping exactly at its target.
    gui_white_alpha = move_towards(gui_white_alpha, leaving ? 0 : card_opacity, card_fade);
    if (gui_white_step == caption_step::fading_in && gui_white_alpha == card_opacity) start(f_white_wait());
    // Once the hold begins, the words shrink from 10 to 1 in 9 steps, and their opacity rises from
    // 1 - 10 / 10 = 0 to 1 - 1 / 10 = 0.9. On leaving they are gone after 9 steps, long before the
    // card.
    gui_white_scale = move_towards(gui_white_scale, gui_white_step == caption_step::holding ? 1 : far_scale, 1);
    set_opacity(gui_white, gui_white_alpha);
    set_opacity(gui_white_text, 1 - gui_white_scale / far_scale);
    gui_white_text.set_local_scale(vec3{gui_white_scale});
}

routine cs_gui_dev::f_white_wait() {
    gui_white_step = caption_step::holding;
    co_await seconds(card_hold);
    gui_white_step = caption_step::fading_out;
}

routine cs_gui_dev::f_360_canvas() {
    const object panorama = camera::main()->self().child("360");
    // Detached, it no longer follows the camera's movements.
    panorama.set_parent({});
    co_await seconds(card_hold);
    panorama.set_active(false);
}

routine cs_gui_dev::f_time_counter() {
    for (int counted = 1;; ++counted) {
        co_await seconds(1);
        log_info("{}", counted);
    }
}

TALVIK_COMPONENT(cs_gui_dev) {
    FIELDS(gui_white, gui_white_text);
    OPERATIONS(f_screenshot_gui, f_screenshot, f_white_begin, f_360_canvas, f_time_counter);
}

}  // namespace talvik
