/*
 * Decides how she feels and shows it. Each call of feel advances the kiss countdown, and every
 * sixth one chooses a mood and fits her pose to it; the icons are then spawned from the result on
 * every call. The face is brought into line separately by show_mood_on_face, and a hit by a ball
 * ends in the same offence as a kiss that never came.
 */
#include "appearance/cs_customize.h"
#include "avatar/cs_camera.h"
#include "companion/cs_chara.h"
#include "companion/kiss_window.h"
#include "platform/animation/animator.h"
#include "platform/physics/queries.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr int mood_period = 6;    // steps
constexpr int hungry_below = 25;  // food or drink
constexpr float full = 100;       // likewise
constexpr float in_love = 100;    // intimacy

// The first thing that the ray meets within 3.5 m must be her block, so whatever stands between on
// a layer in the mask hides her.
bool is_being_photographed() {
    constexpr float close_up = 3.5f;  // m
    constexpr layer_mask seen = all_layers_but(layer::player, layer::companion, layer::townspeople, layer::petals,
                                               layer::other_blocker, layer::shots);
    const auto rig = cs_main::camera_rig();
    if (cs_main::gui_state != "phone_zoom" || !rig) return false;
    const auto hit = raycast(rig->self().position(), rig->self().forward(), close_up, {seen});
    return hit && hit->target.name() == "obj_chara_block";
}

}  // namespace

bool cs_chara::shows_own_mood() const {
    return !kiss_window::scene_sets_mood() && sit_state != posture::scripted;
}

void cs_chara::feel() {
    // Runs 0, 5, 4, 3, 2, 1 and back to 0, so the block below is entered once in six calls.
    mood_counter = (mood_counter + mood_period - 1) % mood_period;
    kiss_window::count_down(self());
    if (mood_counter == 0 && shows_own_mood()) {
        if (cs_main::partner().score > in_love) kiss_window::open_if_earned();
        mood = choose_mood();
        pose_for_mood();
    }

    if (is_any(sit_state, posture::asleep, posture::on_deck_chair)) return f_ico_spawn("zzz");
    // The mood may be up to five steps old, so the counter is asked as well: no heart appears once
    // the wait has ended.
    if (mood == companion_mood::kiss && cs_main::kiss_counter > 0) return f_ico_spawn("heart");
    if (mood == companion_mood::overeat) f_ico_spawn("bubble");
}

// The first match wins. With food at 120 and a camera close on her she is camera, not overeat, and
// an open kiss window outranks even hunger.
companion_mood cs_chara::choose_mood() const {
    using enum companion_mood;
    const gstats& her = cs_main::partner();
    if (kiss_window::is_open()) return kiss;
    if (cs_main::f_check_hungry(hungry_below)) return hungry;
    if (her.dayscore < 0) return angry;
    if (is_being_photographed()) return camera;
    return her.food > full || her.drink > full ? overeat : std;
}

// She waits for a kiss, or poses for a photo, only while she stands or sits at ease.
void cs_chara::pose_for_mood() {
    if (animator_comp->in_transition() || anim_cooldown.running()) return;
    const bool at_ease = is_any(animator_comp->state_tag(), "tag_idle", "tag_rotate") &&
                         is_any(sit_state, posture::free, posture::seated);
    const bool awaits_kiss = at_ease && mood == companion_mood::kiss, poses = at_ease && mood == companion_mood::camera;
    const std::string shown = appearance->pose_shape;
    // At most one change is made per call. From a kiss she goes back to std first, and can take up
    // the camera pose only on a later call, after the cooldown.
    if (awaits_kiss && !is_any(shown, "kiss", "shy")) {
        appearance->f_emotion("kiss");
    } else if (!awaits_kiss && shown == "kiss") {
        appearance->f_emotion("std");
    } else if (poses && shown != "camera") {
        appearance->f_emotion("camera");
    } else if (!poses && shown == "camera") {
        appearance->f_reset_emotion(0);
    } else {
        return;
    }
    anim_cooldown.start(0.5f);
}

void cs_chara::show_mood_on_face() {
    const std::string shown = appearance->emotion_state;
    // True when mood and face disagree either way: hungry with a std face, or a hungry face after
    // the hunger has passed.
    const auto lags = [&](companion_mood feeling) { return (mood == feeling) != (shown == name_of(feeling)); };
    using enum companion_mood;
    if (!appearance->reset_pending() && (lags(hungry) || lags(angry) || lags(overeat))) appearance->f_reset_emotion(0);
    if (shown != "hungry" || idle_counter > 0) return;
    look_down_at_hands();
    look.chest_rot_target = {};
}

void cs_chara::on_contact(const contact& touch) {
    // A ball already on its way out is ignored, so that it cannot offend her twice.
    if (touch.other.name() != "obj_wball" || touch.other.doomed()) return;
    touch.other.destroy();
    f_hit();
}

void cs_chara::f_hit() {
    if (sit_state != posture::scripted) kiss_window::take_offence();
}

}  // namespace talvik
