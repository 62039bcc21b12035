// What the piano shows: the title line as it slides in, the running accuracy, each note's points and the misses.
#include "hud/pops.h"
#include "hud/shortcuts.h"
#include "minigames/piano/cs_piano.h"
#include "platform/scene/spawn.h"
#include "platform/ui/image.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui.h"
#include "state/cs_main.h"

namespace talvik {

void cs_piano::show_accuracy() {
    set_text(gui_acc.child("gui_text"), piano::tenths_text(tally.accuracy) + "%");
    gui_acc.child("gui_bar").get<ui_image>()->fill = static_cast<float>(tally.accuracy) / 1000;
}

// Rises from the key that was pressed and fades, so each note's worth is seen where it was played.
void cs_piano::show_note_score(int key_num, int score) {
    const object pop = spawn(pf_score, lanes.at(key_num - 1));
    set_text(pop, std::to_string(score));
    set_tint(pop, theme_color(score >= 90 ? "gold" : score >= 50 ? "paper" : "blush"));
    pop.add<cs_anim_scale>();
}

void cs_piano::show_miss() {
    tmp_miss.destroy();
    tmp_miss = spawn("panels/kiss/miss", gui_stage_miss);
    tmp_miss.add<cs_anim_scale>();
}

void cs_piano::slide_title() {
    constexpr float slide_rate = 2.5f;      // 1/s
    constexpr float far_off_screen = 2048;  // canvas units
    if (!is_any(announce_state, phase::ready, phase::go)) return;
    const float target = announce_state == phase::ready ? 0 : -far_off_screen;
    set_anchored_x(gui_stage_text, lerp(anchored_position(gui_stage_text).x, target, slide_rate * frame_time));
}

void cs_piano::blink_title() {
    constexpr int period = 11, dark = 4;  // steps
    gui_ready_counter = (gui_ready_counter + 1) % period;
    set_opacity(gui_stage_text, gui_ready_counter < dark ? 0 : 1);
}

routine cs_piano::f_btn_reset(object lane) {
    constexpr float lit = 0.25f;  // s
    lane.child("gui_flash").set_active(true);
    co_await seconds(lit);
    lane.child("gui_flash").set_active(false);
}

}  // namespace talvik
