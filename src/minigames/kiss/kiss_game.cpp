// The rules of the rhythm game: stages, dots, catches and misses.
#include "appearance/animation_layers.h"
#include "appearance/cs_customize.h"
#include "avatar/cs_body.h"
#include "avatar/shortcuts.h"
#include "hud/cs_sfx.h"
#include "minigames/kiss/cs_gui_kiss.h"
#include "minigames/kiss/cs_kiss_dot.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/scene/declare.h"
#include "platform/scene/spawn.h"
#include "platform/ui/ui.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

// Stages at whose beginning something happens.
constexpr int first_bite = 2, kiss_over_stick = 2, plain_kiss = 3, kiss_counts = 4, petals_fall = 6;

}  // namespace

TALVIK_COMPONENT(cs_gui_kiss) {
    FIELDS(gui_stage_circle, gui_stage_text, gui_stage_hint, gui_stage_miss, gui_ready_text, gui_ready_img, btn_done);
    FIELDS(btns_left, btns_right, hearts, lanes, dot_sprites, pf_kiss_dot, pf_petals, pf_pstick);
    FIELDS(stage, dots_caught, dots_missed, tempscore, rule_number, announce_state);
    OPERATIONS(f_btn_a, f_btn_d, f_btn_left, f_btn_right, f_btn_miss);
    SHARED(kiss_mode, kiss_state, pocky_kind);
    type.order(10);  // the stick follows heads that have been leant and turned
}

// The stage is set first because `plan()` indexes the stage table with it. The rule must be
// settled before the stage begins, since the announcement prints it.
void cs_gui_kiss::begin_game() {
    stage = 1;
    tempscore = dots_caught = dots_missed = kiss_state = 0;
    reset_panel();
    f_set_rule();
    start(f_stage_begin());
}

void cs_gui_kiss::f_set_rule() {
    // A stage without a positive pitch lets the music of the stage before play on.
    if (plan().pitch > 0) {
        cs_sfx::f_bgm_stop();
        if (stage > 1) cs_sfx::f_gui_sfx("sfx_bgmend");
        cs_sfx::f_gui_bgm("bgm_kiss");
        cs_sfx::f_bgm_pitch(plan().pitch);
    }
    if (stage == petals_fall && kiss_mode != mode::practice) scatter_petals();
    rule_number = plan().rule;
    // These two rules are the first of a run of consecutive numbers, one for each hue. The top of
    // the draw is left out, so with four hues 0 to 3 is added, and the stage table itself stays
    // unchanged.
    if (is_any(rule_number, kiss::rule::all_but_one, kiss::rule::one_pair))
        rule_number += random_int(0, kiss::hue::count);
}

// The waits add up to 4.5 s before anything counts: 0.5 s idle, 3 s announcing, 1 s with dots
// already falling. Catches and misses are ignored until `play`.
routine cs_gui_kiss::f_stage_begin() {
    announce_state = phase::idle;
    show_announcement();
    co_await seconds(0.5f);
    announce_state = phase::ready;
    co_await seconds(3);
    if (stage == 1 && kiss_mode == mode::on_ground) set_kinematic(cs_main::obj_chara, true);
    show_lanes();
    announce_state = phase::go;
    co_await seconds(1);
    gui_ready_img.set_active(false);
    gui_ready_text.set_active(false);
    announce_state = phase::play;
}

void cs_gui_kiss::f_stage_next() {
    if (stage >= std::ssize(kiss::stages)) return f_kiss_end();
    ++stage;
    // Counted on reaching the fourth stage, so a game lost before then adds no kiss.
    if (stage == kiss_counts) ++cs_main::partner().kisses;
    if (stage == first_bite && kiss_mode == mode::practice) {
        cs_main::body()->animator_comp->play("metarig|EatOrange", anim_layer::holds);
    }
    // `kiss_state` counts stages from the first touch. With a stick it is 1 in stage 2 and 3 in
    // stage 4; without one it is 1 in stage 3 and 2 in stage 4.
    if (stage == (pocky_kind.empty() ? plain_kiss : kiss_over_stick)) {
        f_kiss_kiss();
        kiss_state = 1;
    } else if (kiss_state > 0) {
        ++kiss_state;
    }
    f_set_rule();
    start(f_stage_begin());
}

void cs_gui_kiss::on_frame() {
    if (cs_main::gui_state != "kiss") return;
    slide_announcement();
    if (announce_state >= phase::go) glide_lanes();
    for (int lane = 0; lane < kiss::hue::count; ++lane) {
        if (input::key_pressed(lane_keys[lane])) press_lane(lane);
    }
}

void cs_gui_kiss::on_step() {
    if (announce_state == phase::ready) blink_announcement();
    // The order of the tests matters: the counter runs down only from `go` on, and stands still
    // during an announcement. It also relies on the phases being declared in the order they
    // happen.
    if (announce_state < phase::go || --spawn_counter > 0) return;
    spawn_counter = stage == 1 ? random_int(50, 90) : random_int(30, 60);
    f_spawn_dot();
}

// The first stage has only the left pair of lanes.
void cs_gui_kiss::f_spawn_dot() {
    const int color = random_int(0, kiss::hue::count);
    // In stage 1 the whole-number division turns draws 0, 1, 2, 3 into lanes 0, 0, 1, 1, so both
    // left lanes are equally likely.
    const int lane = random_int(0, kiss::hue::count) / (stage == 1 ? 2 : 1);
    const object picture = spawn(pf_kiss_dot, lanes.at(lane));
    const auto dot = picture.get<cs_kiss_dot>();
    dot->column = lane;
    dot->color = color;
    dot->speed = plan().dot_speed;
    set_sprite(picture, dot_sprites.at(color));
    // The dot moves itself only in its own frame call, so it is put at its starting height here.
    set_anchored_position(picture, {0, dot->pos});
}

std::vector<ref<cs_kiss_dot>> cs_gui_kiss::dots() const {
    return self().get_all_in_children<cs_kiss_dot>();
}

void cs_gui_kiss::press_lane(int lane) {
    start(f_btn_reset(lanes.at(lane)));
    f_catch_dot(lane);
}

// One press takes every falling dot within reach in its lane but counts as one action: correct if
// at least one was wanted, otherwise a miss. Pressing with no dot in reach is a miss too.
void cs_gui_kiss::f_catch_dot(int lane) {
    bool wanted = false;
    for (const auto dot : dots()) {
        if (dot->column != lane || !dot->within_reach()) continue;
        dot->dot_state = cs_kiss_dot::state::caught;
        wanted = wanted || f_check_dot(lane, dot->color);
    }
    wanted ? f_plus_dot() : f_miss_dot();
}

// Reached by a good catch, and by a dot that the rule wanted left alone once it has fallen past.
void cs_gui_kiss::f_plus_dot() {
    if (announce_state != phase::play) return;
    cs_sfx::f_gui_sfx("sfx_beep2");
    ++dots_caught;
    ++tempscore;
    show_rule();
    if (dots_caught < kiss::actions_per_stage) return;

    // Cleared before the next stage is announced, because the announcement prints this count. Dots
    // still falling are marked as passed, so they fade out without reporting under the new rule.
    dots_caught = 0;
    for (const auto dot : dots()) {
        if (dot->dot_state == cs_kiss_dot::state::falling) dot->dot_state = cs_kiss_dot::state::passed;
    }
    f_stage_next();
}

void cs_gui_kiss::f_miss_dot() {
    constexpr int frown_lasts = 300;  // steps
    if (announce_state != phase::play) return;
    if (with_companion()) {
        const auto face = cs_main::obj_chara.get<cs_customize>();
        face->f_emotion("kissangry");
        face->f_reset_emotion(frown_lasts);
    }
    cs_sfx::f_gui_sfx("sfx_miss");
    // Raised before `show_miss`, which dims heart `dots_missed - 1`: the first miss dims heart 0.
    ++dots_missed;
    show_miss();
    if (dots_missed >= kiss::lives) f_kiss_end();
}

}  // namespace talvik
