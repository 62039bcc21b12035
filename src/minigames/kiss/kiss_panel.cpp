// What the kiss game shows: the rule, the hearts, each stage's announcement and the gliding lanes.
#include "hud/cs_message.h"
#include "hud/pops.h"
#include "hud/shortcuts.h"
#include "minigames/kiss/cs_gui_kiss.h"
#include "platform/scene/spawn.h"
#include "platform/ui/ui.h"
#include "state/catalogues.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

// Canvas units.
constexpr float off_screen = 1280, far_off_screen = 2048;
constexpr float pair_inset = 350;  // from its side of the screen

constexpr float dimmed = 0.3f;  // opacity of a lost heart, or of a colour to let pass

// Both anchors meet in one lower corner, so the pair's position is measured from there: x grows to
// the right, and a pair on the right needs a negative x to be on screen.
void pin_to_corner(object pair, bool right) {
    const auto place = pair.get<ui_rect>();
    place->anchor_min = place->anchor_max = {right ? 1 : 0, 0};
}

}  // namespace

void cs_gui_kiss::reset_panel() {
    for (const object hidden : {btns_left, btns_right, btn_done}) hidden.set_active(false);
    for (const object heart : hearts) set_opacity(heart, 1);
    for (const object lane : lanes) lane.child("gui_flash").set_active(false);
    gui_stage_circle.set_active(true);
    // The glide starts from its resting place for an unswapped stage, whatever side the last game
    // ended on.
    dot_horizontal = pair_inset;
}

void cs_gui_kiss::show_rule() {
    const word_list rules = localized_texts(cs_main::xml_system.find("dotrules"), "text", kiss::rule::count);
    // Rules are numbered from 1, the texts from 0.
    set_text(gui_stage_text,
             fmt::format("{} ({}/{})", rules.at(rule_number - 1), dots_caught, kiss::actions_per_stage));
    // The factor 1.0f comes first to make the division fractional; in whole numbers the ring would
    // stay empty until the stage was complete.
    gui_stage_circle.child("gui_progress").get<ui_image>()->fill = 1.0f * dots_caught / kiss::actions_per_stage;
}

void cs_gui_kiss::show_announcement() {
    show_rule();
    set_text(gui_stage_circle.child("gui_text"), std::to_string(stage));
    // Hue hints are shown only for rules numbered below `matching_lane`. The loop asks about lane
    // 0 alone, so it gives one answer for a hue and none for differences between lanes.
    gui_stage_hint.set_active(rule_number < kiss::rule::matching_lane);
    for (int hue = 0; hue < kiss::hue::count; ++hue) {
        const bool wanted = f_check_dot(0, hue);
        set_opacity(gui_stage_hint.child(hue), wanted ? 1 : dimmed);
        gui_stage_hint.child(hue).child("gui_cross").set_active(!wanted);
    }
    set_anchored_x(gui_stage_text, -off_screen);
    set_anchored_x(gui_ready_text, off_screen);
    set_opacity(gui_ready_img, 0);
    gui_ready_img.set_active(true);
    gui_ready_text.set_active(true);
}

void cs_gui_kiss::slide_announcement() {
    constexpr float fade_pace = 0.05f, strongest = 0.8f;
    constexpr float slide_rate = 2.5f;  // 1/s
    if (!is_any(announce_state, phase::ready, phase::go)) return;
    const bool coming = announce_state == phase::ready;
    // The text covers a share of the remaining distance in each frame, so it slows down as it
    // nears its goal.
    const float x = lerp(anchored_position(gui_ready_text).x, coming ? 0 : -far_off_screen, slide_rate * frame_time);
    set_anchored_x(gui_ready_text, x);
    // While coming, the rule mirrors the ready text: at 640 for one, the other is at -640, and
    // they meet in the middle. From `go` on the rule is held at exactly 0 while the ready text
    // leaves to the left.
    set_anchored_x(gui_stage_text, coming ? -x : 0);
    set_opacity(gui_ready_img, move_towards(opacity_of(gui_ready_img), coming ? strongest : 0, fade_pace));
}

void cs_gui_kiss::blink_announcement() {
    constexpr int period = 11, dark = 4;  // steps
    // The counter runs from 0 to 10; the text is dark for 0 to 3 and lit for the other seven
    // steps.
    gui_ready_counter = (gui_ready_counter + 1) % period;
    set_opacity(gui_ready_text, gui_ready_counter < dark ? 0 : 1);
}

void cs_gui_kiss::show_lanes() {
    // The blinking may have stopped on a dark step, so the text is made visible again.
    set_opacity(gui_ready_text, 1);
    btns_left.set_active(true);
    btns_right.set_active(stage > 1);
    pin_to_corner(btns_left, plan().swapped);
    pin_to_corner(btns_right, !plan().swapped);
    // The corners may just have changed, so positions are set at once and not left to the next
    // frame.
    glide_lanes();
}

// A pair that has changed corners comes in from beyond the edge.
void cs_gui_kiss::glide_lanes() {
    constexpr float rate = 3;  // 1/s
    dot_level = lerp(dot_level, plan().row_height, rate * frame_time);
    // After a swap the left pair hangs on the right corner with x still near 350, which is off
    // screen; it then glides through 0 to -350. The right pair does the same in mirror image.
    dot_horizontal = lerp(dot_horizontal, plan().swapped ? -pair_inset : pair_inset, rate * frame_time);
    set_anchored_position(btns_left, {dot_horizontal, dot_level});
    set_anchored_position(btns_right, {-dot_horizontal, dot_level});
}

routine cs_gui_kiss::f_btn_reset(object lane) {
    lane.child("gui_flash").set_active(true);
    co_await seconds(0.1f);
    lane.child("gui_flash").set_active(false);
}

void cs_gui_kiss::show_miss() {
    set_opacity(hearts.at(dots_missed - 1), dimmed);
    tmp_miss.destroy();
    tmp_miss = spawn("panels/kiss/miss", gui_stage_miss);
    tmp_miss.add<cs_anim_scale>();
}

void cs_gui_kiss::show_score() {
    for (const object hidden : {btns_left, btns_right, gui_stage_hint}) hidden.set_active(false);
    btn_done.set_active(true);
    // The score is kept in tenths, so 37 correct actions show as 3.7.
    set_text(gui_stage_text, fmt::format("{}: {}", cs_message::f_gui_string("score"), tempscore / 10.0f));
}

}  // namespace talvik
