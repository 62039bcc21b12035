// Bringing the two together for a kiss, and freeing them afterwards.
#include "appearance/cs_clothes.h"
#include "appearance/cs_customize.h"
#include "appearance/cs_kiss_fit.h"
#include "avatar/character/measures.h"
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "avatar/shortcuts.h"
#include "companion/cs_chara.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "hud/cs_sfx.h"
#include "minigames/kiss/cs_gui_kiss.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/spawn.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "world/petals.h"

namespace talvik {
namespace {

using mode = cs_gui_kiss::mode;

// Stages a kiss from the walk into place until both bodies are released. f_kiss_begin sets camera
// and mood and has meet_companion clear hats and props and bring the two together; f_kiss_kiss
// then fixes them in the pose for kiss_mode. While it lasts, on_after_animation corrects the stick
// and the heights on top of the clips. f_kiss_end calls f_kiss_clear to undo all this and then
// reports tempscore, which the clearing leaves alone. Poses depend on the height_diff, shoe_diff
// and kiss_angle values shared through cs_main and cs_body.
constexpr float tilt = 15;  // degrees of a head, at full height

cs_customize& face_of(object body) {
    return *body.get<cs_customize>();
}

// A larger bscale means a shorter body, so a larger sum brings the two closer together in the
// seated and kneeling poses.
float both_shortenings() {
    return face_of(cs_main::obj_player).bscale + face_of(cs_main::obj_chara).bscale;
}

quat toward_player() {
    return look_rotation(flattened(cs_main::obj_player.position() - cs_main::obj_chara.position()));
}

// Where the player stands or kneels, once the companion faces that way.
vec3 place_before_her(quat facing) {
    // Standing ignores body size. Otherwise shortenings of 0.1 and 0.04 give 0.755 - 0.14 / 3.5 =
    // 0.715 m.
    const float apart = cs_gui_kiss::kiss_mode == mode::standing ? 0.33f : 0.755f - both_shortenings() / 3.5f;  // m
    return cs_main::obj_chara.position() + facing * world_forward * apart;
}

quat about_face(quat facing) {
    return facing * from_euler(0, 180, 0);
}

// An empty clip leaves the running animation alone. The body is made kinematic so that physics
// can't push it out of the pose; set_free reverses that.
void lean_in(object body, std::string_view clip, float time = 0) {
    set_kinematic(body, true);
    face_of(body).kiss_activated = true;
    if (!clip.empty()) face_of(body).rig().motion->play(clip, 0, time);
}

void face_each_other() {
    const object player = cs_main::obj_player, companion = cs_main::obj_chara;
    const quat facing = toward_player();
    // A positive shoe_diff means the companion wears the thicker soles, so the player starts that
    // much lower than she stands; a negative one puts the player higher.
    const float step_up = cs_gui_kiss::kiss_mode == mode::standing ? -sole * cs_main::shoe_diff : 0;
    companion.set_rotation(facing);
    player.set_pose(place_before_her(facing) + world_up * step_up, about_face(facing));
    // Replaces the plain tilt that f_kiss_kiss has just set, so it must run after it. The taller
    // of the two decides: shortenings of 0.1 and 0.2 give 15 * 1.1 = 16.5 degrees.
    cs_body::kiss_angle_target = tilt * (1 + std::min(face_of(player).bscale, face_of(companion).bscale));
}

// Somebody shorter is raised to reach the seat, and is narrower.
void sit_close() {
    constexpr float apart = 0.42f;  // m
    const object player = cs_main::obj_player;
    // With shortenings of 0.1 for the player and 0.06 for her, she sits 0.02 - 0.42 = -0.4 m along
    // the player's x axis and 0.02 m lower.
    const vec3 offset{both_shortenings() / 8 - apart, -cs_main::height_diff / 2, 0};
    cs_main::obj_chara.set_pose(player.position() + player.rotation() * offset, player.rotation());
}

// Only a seated body gets its idle clip here; f_kiss_clear deals with those on the floor.
void set_free(object body, posture pose) {
    set_kinematic(body, false);
    body.get<cs_clothes>()->f_restore_hat();
    face_of(body).f_emotion("std");
    face_of(body).rig().set_morph(morph::open_mouth, 0);
    if (pose == posture::seated) play_state(body, "metarig|SitBenchIdle");
}

// 19 is still a break, 20 to 79 a bad score, and 80 or more a good one.
std::string_view verdict(int tenths) {
    return tenths < 20 ? "kissbreak" : tenths < 80 ? "scorebad" : "wantmore";
}

}  // namespace

void cs_gui_kiss::f_kiss_begin() {
    // Also clears the 0 or 0.25 that a nibbled stick may have left from the last kiss.
    set_kiss_speed(1);
    frame_camera(camera_mode::kiss);
    cs_chara::behavior = companion_behavior::none;
    cs_chara::mood = companion_mood::kiss;
    cs_main::body()->f_idle_stop();
    face_of(cs_main::obj_player).f_emotion("sly");
    if (with_companion()) meet_companion();
    cs_main::partner().kissready = 1;
    cs_main::kiss_counter = 0;
    begin_game();
}

void cs_gui_kiss::meet_companion() {
    const object her = cs_main::obj_chara;
    const auto player = cs_main::body();
    const auto companion = cs_main::companion();
    for (const object body : {cs_main::obj_player, her}) {
        body.get<cs_clothes>()->f_hide_hat();
        // Only a body that held something has its hand emptied, and only she then needs her pose
        // restored.
        if (!held_prop(body)) continue;
        body.get<cs_clothes>()->f_change_hold({});
        if (body == her) face_of(her).f_restore_pose();
    }
    if (!pocky_kind.empty()) f_pstick_create();
    // Kept for sit_close, which uses it once the kiss itself starts.
    cs_main::height_diff = face_of(cs_main::obj_player).bscale - face_of(her).bscale;

    // An active agent would go on steering her against the places and poses given here.
    her.get<nav_agent>()->enabled = false;
    const quat facing = toward_player();
    // Her own position is her goal in both walks, so she only turns while the player comes to her.
    // On a bench nobody walks: she is just held still until sit_close moves her.
    if (kiss_mode == mode::on_ground) {
        player->f_walkto_sit(place_before_her(facing), about_face(facing));
        companion->f_walkto_sit(her.position(), facing);
    } else {
        set_kinematic(her, true);
    }
    if (kiss_mode == mode::standing) {
        player->f_walkto_spot(place_before_her(facing), about_face(facing));
        companion->f_walkto_spot(her.position(), facing);
    }
    companion->f_idle_stop();
    face_of(her).f_emotion(kiss_mode == mode::standing ? "kiss" : "sitkiss");
}

void cs_gui_kiss::f_kiss_kiss() {
    const object player = cs_main::obj_player, her = cs_main::obj_chara;
    const std::string_view expression = kiss_mode == mode::on_ground ? "sitkiss" : "kiss";
    face_of(player).f_emotion(expression);
    // Just above zero, so that the test in on_after_animation already lets the tiptoe correction
    // run.
    cs_body::kiss_angle = 0.01f;
    // A pillow needs less bend from a shorter player: a shortening of 0.2 gives 12 degrees.
    cs_body::kiss_angle_target = kiss_mode == mode::pillow ? tilt * (1 - face_of(player).bscale) : tilt;
    if (!with_companion()) return lean_in(player, {});
    player.add<cs_kiss_fit>()->partner = her;

    // On the bench they stay side by side, so this returns before face_each_other would turn and
    // move them.
    if (kiss_mode == mode::on_bench) {
        lean_in(player, "metarig|BenchKiss");
        lean_in(her, "metarig|BenchKissC");
        return sit_close();
    }
    const bool standing = kiss_mode == mode::standing;
    face_of(her).f_emotion(expression);
    lean_in(player, standing ? "metarig|AAAIdle" : "metarig|SitKiss");
    // Standing, both play the same clip; the different start time keeps them from moving in step.
    lean_in(her, standing ? "metarig|AAAIdle" : "metarig|SitKissC", standing ? 0.5f : 0);
    face_each_other();
}

void cs_gui_kiss::on_after_animation() {
    if (!with_companion()) return;
    if (!pocky_kind.empty() && kiss_state > 0) nibble_stick();
    if (kiss_mode == mode::standing && cs_body::kiss_angle > 0 && cs_main::shoe_diff != 0) rise_on_tiptoe();
}

void cs_gui_kiss::rise_on_tiptoe() {
    object barefoot = cs_main::obj_player, shod = cs_main::obj_chara;
    if (cs_main::shoe_diff < 0) std::swap(barefoot, shod);
    // Rises from one sole below the other body to level with it as the head tilts: at 7.5 of 15
    // degrees, half a sole. The move covers only the remaining difference, so repeating it doesn't
    // add up.
    const float height = shod.position().y - sole + sole * clamp01(cs_body::kiss_angle / tilt);
    barefoot.move(world_up * (height - barefoot.position().y));
}

void cs_gui_kiss::scatter_petals() {
    if (const object focus = cs_main::camera_rig()->cam_inv_target) petals = spawn(pf_petals, focus);
}

// The mode and tempscore must outlast f_kiss_clear, as both are read after it. Practice shows its
// score but gives no verdict or intimacy; elsewhere a tempscore of 55 counts as 5.5.
void cs_gui_kiss::f_kiss_end() {
    f_kiss_clear();
    cs_main::gui_state = "afterkiss";
    show_score();
    if (kiss_mode != mode::practice) {
        cs_message::f_gui_message(verdict(tempscore));
        ui().show(cs_main::f_intimacy_effect(static_cast<float>(tempscore) / 10));
    }
    tempscore = 0;
}

void cs_gui_kiss::f_kiss_clear() {
    constexpr float step_back = 0.45f;  // m
    for (const auto effect : petals.get_all_in_children<cs_petals>()) effect->f_disable();
    // A kiss raises an effect of its own, so each is let go once its last petals have landed.
    std::exchange(petals, {}).destroy_after(cs_petals::linger);
    cs_sfx::f_bgm_stop();
    cs_sfx::f_gui_sfx("sfx_bgmend");
    cs_sfx::f_resume_bgm();
    obj_pstick.destroy();
    pocky_kind.clear();
    // A zero shoe_diff also switches off the tiptoe correction.
    cs_body::kiss_angle_target = cs_main::shoe_diff = 0;
    kiss_state = -1;
    announce_state = phase::idle;
    cs_hud::f_dots_clear();
    cs_chara::behavior = companion_behavior::follow;
    cs_chara::mood = companion_mood::std;

    const object player = cs_main::obj_player;
    // The shared state above is reset even without a player; what follows needs the body.
    if (!player) return;
    if (kiss_mode == mode::practice) {
        cs_main::body()->animator_comp->set_float("eat_speed", 1);
        put_in_hand({});
    }
    set_free(player, cs_body::sit_state);
    if (cs_body::sit_state == posture::on_floor) cs_main::body()->f_ground_up();
    if (!with_companion()) return;
    set_free(cs_main::obj_chara, cs_chara::sit_state);
    if (cs_chara::sit_state == posture::on_floor) play_state(cs_main::obj_chara, "metarig|SitGroundIdle");
    if (kiss_mode == mode::on_bench) return;
    // Bench partners keep their seats. Otherwise the player, already up from the floor, backs away
    // without turning round.
    cs_main::body()->f_walkto_spot(player.position() - player.forward() * step_back, player.rotation());
}

}  // namespace talvik
