// Expressions with their arm poses, the talking mouth and blinking.
#include "appearance/animation_layers.h"
#include "appearance/cs_customize.h"
#include "appearance/wearer.h"
#include "companion/cs_chara.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/render/mesh_renderer.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

using namespace morph;

constexpr int own = -1;   // the body's own eyes or mouth
constexpr int smile = 0;  // no mouth morph at all
constexpr int steps_of_blink = 8;
constexpr float pose_fade = 0.2f;

struct iris {
    std::string_view kind, highlight;
};

constexpr iris std_iris{"std", "eyes_light"};
constexpr iris round_iris{"round", "eyes_light_r"};
constexpr iris small_iris{"small", "eyes_light_s"};

// One row per expression. The arm pose is named apart from the id, so that several faces can share
// one: foldarms and kissangry both use the kiss pose. An arm pose other than none must also stand
// in arm_poses, where its place is looked up.
struct expression {
    std::string_view id;
    int mouth, eyes;
    iris irises;
    std::string_view blush, brows, arm_pose;
};

constexpr expression expressions[] = {
    {"std", own, own, std_iris, "empty", "std", "none"},
    {"neutral", flat_mouth, own, std_iris, "empty", "std", "none"},
    {"happy", smile, own, std_iris, "empty", "std", "none"},
    {"angry", flat_mouth, keen_eyes, std_iris, "blush2", "angry", "none"},
    {"shock", smile, wide_eyes, small_iris, "blush3", "std", "none"},
    {"shockblush", smile, own, small_iris, "blush", "std", "none"},
    {"surprize", flat_mouth, wide_eyes, std_iris, "empty", "std", "none"},
    {"scared", flat_mouth, wide_eyes, std_iris, "empty", "std", "scared"},
    {"sad", flat_mouth, gentle_eyes, std_iris, "empty", "sad", "none"},
    {"sly", smile, lidded_eyes, round_iris, "empty", "std", "none"},
    {"unhappy", flat_mouth, lidded_eyes, round_iris, "empty", "std", "none"},
    {"blush", smile, plain_eyes, std_iris, "blush", "std", "none"},
    {"think", flat_mouth, own, std_iris, "empty", "std", "think"},
    {"sleep", own, closed_eyes, std_iris, "empty", "std", "none"},
    {"kiss", smile, closed_eyes, std_iris, "blush2", "std", "kiss"},
    {"sitkiss", smile, closed_eyes, std_iris, "blush2", "std", "none"},
    {"kissangry", smile, keen_eyes, std_iris, "blush2", "angry", "kiss"},
    {"camera", own, own, std_iris, "empty", "std", "camera"},
    {"hungry", flat_mouth, gentle_eyes, std_iris, "blush3", "angry", "none"},
    {"overeat", smile, lidded_eyes, small_iris, "empty", "std", "none"},
    {"shy", smile, closed_eyes, std_iris, "blush2", "std", "shy"},
    {"hide", smile, closed_eyes, std_iris, "empty", "std", "hide"},
    {"crossarms", flat_mouth, keen_eyes, std_iris, "empty", "angry", "crossarms"},
    {"foldarms", smile, own, std_iris, "empty", "std", "kiss"},
    {"nyan", smile, closed_eyes, std_iris, "blush", "std", "nyan"},
    {"commander", smile, keen_eyes, std_iris, "empty", "angry", "commander"},
    {"rc", own, own, std_iris, "empty", "std", "rc"},
    {"dolphin", own, own, std_iris, "empty", "std", "dolphin"},
    {"bicycle", own, own, std_iris, "empty", "std", "bicycle"},
};

// In the order of the strip "metarig|Pose".
constexpr std::string_view arm_poses[] = {"camera",    "kiss", "think", "hide",    "shy",    "crossarms",
                                          "commander", "nyan", "rc",    "dolphin", "scared", "bicycle"};

bool is_riding_pose(std::string_view pose) {
    return is_any(pose, "rc", "dolphin", "bicycle");
}

// Her own irises and brows, if her face has them.
void paint_face(mesh_renderer& mesh, const expression& shown, std::string_view face) {
    const auto picture = [](std::string_view name) { return texture::load(fmt::format("cast/tex_{}", name)); };
    material& eyes = mesh.edit_material(body_material::eyes);
    eyes.second.picture = picture(face.empty() ? fmt::format("eyes_{}", shown.irises.kind)
                                               : fmt::format("eyes_{}_{}", face, shown.irises.kind));
    eyes.third.picture = picture(shown.irises.highlight);
    material& skin = mesh.edit_material(body_material::face);
    skin.second.picture = picture(shown.blush);
    skin.third.picture =
        picture(face.empty() ? fmt::format("ebrows_{}", shown.brows) : fmt::format("ebrows_{}_{}", face, shown.brows));
}

}  // namespace

// The id is kept even when no row has it; the face and arms then stay as they were, and
// paint_expression paints nothing until a known id comes.
void cs_customize::f_emotion(std::string_view id) {
    emotion_state = id;
    const auto* shown = std::ranges::find(expressions, emotion_state, &expression::id);
    if (shown == std::end(expressions)) return log_info("emotion not set: {}", emotion_state);
    show_face(shown->eyes == own ? own_eyes_shown() : shown->eyes, shown->mouth == own ? mouth_default : shown->mouth);
    paint_expression();
    show_arm_pose(std::exchange(pose_shape, shown->arm_pose));
}

void cs_customize::paint_expression() {
    const auto* shown = std::ranges::find(expressions, emotion_state, &expression::id);
    if (rig_.mesh && shown != std::end(expressions)) paint_face(*rig_.mesh, *shown, face);
}

// A blink follows at once, which hides the change.
void cs_customize::show_face(int eyes, int mouth) {
    // Both old shapes are cleared before the new ones are set, as a shape that stays in use would
    // otherwise end at 0.
    rig_.set_morph(std::exchange(eyes_shape, eyes), 0);
    rig_.set_morph(std::exchange(mouth_shape, mouth), 0);
    // closed_eyes is set to full along with the chosen eyes. A blink only takes the weight of
    // eyes_shape down, and what is left at 0 is the closed eyes.
    for (const int shown : {int{closed_eyes}, eyes, mouth}) rig_.set_morph(shown, full);
    wake_steps();
    // Two more than the blink has steps: the next call of blink counts to 9, and the one after to
    // 8, where the blink begins. The result of wake_steps is not needed above, since the count is
    // set afresh here.
    blink_count = steps_of_blink + 2;
}

void cs_customize::show_arm_pose(std::string_view previous) {
    const posture pose = posture_of(self());
    const bool arms_free = is_any(pose, posture::free, posture::scripted);
    // An arm pose needs an empty hand and a body that is free or in a scripted scene; riding poses
    // and the return to none pass in other postures too.
    if (!rig_.motion || !hand_empty() || !(arms_free || is_riding_pose(pose_shape) || pose_shape == "none")) return;
    const bool dismounted = is_any(pose, posture::free, posture::leaving_seat, posture::leaving_water_seat);
    // Until the rider has got off, a new expression changes only the face: the riding pose is put
    // back as pose_shape, and the next line finds nothing to play.
    if (is_riding_pose(previous) && !dismounted) pose_shape = previous;
    if (pose_shape == previous) return;

    animator& motion = *rig_.motion;
    if (pose_shape == "none") return motion.cross_fade_seconds("metarig|HoldNone", pose_fade, anim_layer::holds);
    // The poses are places in one state, so the layer is first set to HoldNone at once and the
    // fade starts from there, not from the previous pose.
    if (previous != "none") motion.play("metarig|HoldNone", anim_layer::holds);
    // think is third in arm_poses, so it starts at 2 / total_poses.
    const auto place = pose_shape == "camera" ? random_int(0, 2) : std::ranges::find(arm_poses, pose_shape) - arm_poses;
    motion.cross_fade("metarig|Pose", pose_fade, anim_layer::holds, static_cast<float>(place) / cs_main::total_poses);
}

// A positive counter leaves the expression on and lets on_step count it down; 0 or less goes back
// to the resting one at once. With 3, the second step reaches 1 and restores it.
void cs_customize::f_reset_emotion(int counter) {
    if (is_companion(self()) && is_any(cs_main::gui_state, "date", "final")) return;
    catch_up();
    emotion_counter = std::max(counter, 0);
    if (emotion_counter == 0) f_emotion(resting_expression());
}

// Sleep comes before mood. The mood's name serves as an expression id, so each mood listed here
// needs a row of that name in expressions.
std::string cs_customize::resting_expression() const {
    if (!is_companion(self())) return emotion_default;
    if (cs_chara::sit_state == posture::asleep) return "sleep";
    return is_any(cs_chara::mood, companion_mood::hungry, companion_mood::angry, companion_mood::overeat,
                  companion_mood::kiss)
               ? std::string{name_of(cs_chara::mood)}
               : emotion_default;
}

void cs_customize::f_restore_pose() {
    start(repeat_kiss_pose());
}

routine cs_customize::repeat_kiss_pose() {
    co_await seconds(1);
    if (cs_main::gui_state != "kiss") co_return;
    pose_shape = "remove";  // anything but the pose itself, so that it is played again
    f_emotion("kiss");
}

void cs_customize::f_talk(int length) {
    constexpr int shortest_line = 15;  // steps
    catch_up();
    talk_time = length + shortest_line;
}

// Between blinks, with nothing to count down, each step would only count down to the next: the steps rest until it
// comes, and what they would have counted is taken off when they wake.
void cs_customize::catch_up() {
    blink_count -= static_cast<int>(wake_steps());
}

void cs_customize::on_step() {
    catch_up();
    if (emotion_counter > 0) {
        --emotion_counter;
        if (emotion_counter == 1) f_reset_emotion(0);
    }
    if (talk_time > 0) talk();
    blink();
    // A count of 200 rests for 191 steps. On waking, catch_up takes them off, which leaves 9, and
    // blink counts on to 8, the blink's first step.
    if (emotion_counter == 0 && talk_time == 0 && blink_count > steps_of_blink + 1)
        rest_steps(blink_count - steps_of_blink - 1);
}

// The mouth opens by a random amount at state 1 and shuts at 5 of an 11-step cycle. The end of
// talk_time shuts it too, wherever the cycle stands: a 15-step line begun at state 0 opens it
// twice, and the second time only this end closes it.
void cs_customize::talk() {
    constexpr int cycle = 11, opens_at = 1, closes_at = 5;  // steps
    talk_state = --talk_time > 0 ? (talk_state + 1) % cycle : 0;
    if (talk_state == opens_at) rig_.set_morph(open_mouth, static_cast<float>(random_int(20, 90)));
    if (talk_state == closes_at || talk_time == 0) rig_.set_morph(open_mouth, 0);
}

void cs_customize::blink() {
    constexpr int shut_at = 5;  // steps before the blink's end
    blink_count = blink_count > 0 ? blink_count - 1 : random_int(180, 600);
    if (blink_count < 1 || blink_count > steps_of_blink || eyes_shape == closed_eyes) return;
    // The weight falls from three quarters at 8 to 0 at 5, fully shut, and is back at full at 1.
    // Once the count is 0, the next step draws a new wait.
    rig_.set_morph(eyes_shape, full / 4 * static_cast<float>(std::abs(blink_count - shut_at)));
}

}  // namespace talvik
