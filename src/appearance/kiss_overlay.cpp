// How two bodies lean so that their faces meet, whatever their heights.
#include "appearance/animation_layers.h"
#include "appearance/cs_customize.h"
#include "appearance/wearer.h"
#include "avatar/cs_body.h"
#include "platform/animation/animator.h"
#include "state/cs_main.h"
#include "state/kissing.h"

namespace talvik {
namespace {

using kiss_mode = kissing::mode;

constexpr float height_step = 0.05f;  // of `bscale`, between one proportion and the next

// Degrees for each degree of `cs_body::kiss_angle`.
struct lean {
    float spine = 0, head = 0, neck = 0, arms = 0;
    float forearms = 0;  // as a share of the arms'
};

// From two steps shorter than the other to two steps taller. `cs_kiss_fit` does the rest.
constexpr lean standing_leans[] = {
    {0.1f, -1.7f, -0.2f}, {0.3f, -1.7f, 0}, {0.5f, -1.6f, 0.4f}, {0.8f, -1.6f, 0.8f}, {1.1f, -1.7f, 1.1f},
};

// `taller` counts steps of proportion above the other body.
lean lean_for(kiss_mode mode, int taller) {
    const float gap = 0.5f * static_cast<float>(std::abs(taller));
    switch (mode) {
        case kiss_mode::standing: return standing_leans[std::clamp(taller, -2, 2) + 2];
        case kiss_mode::pillow: return {1.4f, -1.3f, 0.2f, 1 / 1.1f, 1.75f};
        case kiss_mode::on_ground:
            return taller > 0 ? lean{0, -0.4f * gap, 1.3f * gap} : lean{0, -0.6f * gap, -0.6f * gap};
        case kiss_mode::practice: return {0.3f, 0.65f};
        case kiss_mode::on_bench:
            return {(taller > 0 ? 0.1f : -0.1f) * gap, -0.5f * gap, (taller > 0 ? 1.3f : -0.5f) * gap};
    }
    return {};
}

// The fruit stays at the lips, instead of being eaten.
void pause_practice_bite(animator& motion) {
    constexpr float at_lips = 0.46f;
    if (cs_main::gui_state != "kiss" || kissing::kiss_state != 0) return;
    const bool biting = motion.in_state("metarig|EatOrange", anim_layer::holds);
    if (biting && motion.normalized_time(anim_layer::holds) > at_lips) motion.set_float("eat_speed", 0);
}

}  // namespace

void cs_customize::bend_for_kiss() {
    const bool player = is_player(self());
    const kiss_mode mode = kissing::kiss_mode;
    if (mode == kiss_mode::practice && !player) return;
    if (mode == kiss_mode::practice) pause_practice_bite(*rig_.motion);
    const float angle = cs_body::kiss_angle;
    if (angle <= 0) {
        if (std::exchange(kiss_activated, false)) rig_.set_morph(morph::open_mouth, 0);
        return;
    }

    const int taller = round_to_int((player ? -cs_main::height_diff : cs_main::height_diff) / height_step);
    const lean bend = lean_for(mode, taller);
    const int stage = kissing::kiss_state;
    const bool biscuit = !kissing::pocky_kind.empty();
    const bool seated = is_any(mode, kiss_mode::on_ground, kiss_mode::on_bench);
    const float tilt = stage >= (biscuit ? 2 : 1) ? cs_body::kissp_angle : 0;
    const float nibble = seated && biscuit && stage == 1 ? 0.25f * cs_body::kissp_angle : 0;

    rig_.spine.turn({bend.spine * angle - nibble / 3, 0, -nibble});
    rig_.head.turn({bend.head * angle, 0, tilt - angle});
    rig_.neck.turn({bend.neck * angle, 0, nibble + angle / 5});
    rig_.turn_both(&body_rig::side::upper_arm, {0, 0, -bend.arms * angle});
    rig_.turn_both(&body_rig::side::forearm, {0, 0, -bend.forearms * bend.arms * angle});
    // Whoever has no shoes stands on tiptoe.
    if (mode == kiss_mode::standing && cs_main::shoe_diff == (player ? 1 : -1)) {
        rig_.turn_both(&body_rig::side::foot, {0.5f * angle, 0, 0});
    }
    // Lips part only to hold the biscuit stick.
    rig_.set_morph(morph::open_mouth, !player && biscuit && stage <= 1 ? morph::full / 2 : 0);
}

}  // namespace talvik
