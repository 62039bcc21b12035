/*
 * Sets up the player's body and drives it through its three regular callbacks. The frame callback
 * eases height and kiss angles, the step callback walks and pushes the body and then shows and
 * sounds the resulting gait, and the one after animation turns head and chest. The kiss angles are
 * shared state: they are eased here and read by the overlay that leans both bodies. Posture is
 * shared too, and nearly every stage depends on it, so the order of calls within a step matters.
 */
#include "appearance/cs_clothes.h"
#include "appearance/cs_customize.h"
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "avatar/putting_down.h"
#include "avatar/shortcuts.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/declare.h"
#include "state/bag.h"
#include "state/cs_main.h"
#include "state/kissing.h"

namespace talvik {
namespace {

constexpr float least_push = 0.2f;  // m
constexpr float eye_share = 100;    // degrees
// Off the saddle: behind, to either side, or in front.
constexpr vec3 saddle_exits[] = {{0, 0.6f, -0.7f}, {0.7f, 0.6f, 0}, {-0.7f, 0.6f, 0}, {0, 0.6f, 0.7f}};

constexpr std::pair<int, int> passing_layers[] = {
    {layer::player, layer::player}, {layer::player, layer::blocker},    {layer::player, layer::other_blocker},
    {layer::player, layer::shots},  {layer::companion, layer::blocker}, {layer::companion, layer::other_blocker},
    {layer::seats, layer::wheels},
};

// Looks in the inventory, among worn things and on every rack; f_pillow_restore() hands out a
// pillow only when all three lack it.
bool owns_pillow() {
    const auto holds_it = [](const auto& places) { return contains(places, cs_main::player.pillow); };
    return holds_it(cs_main::storage.inventory) || holds_it(cs_main::player.equip) ||
           std::ranges::any_of(cs_main::storage.racks, holds_it, &item_rack::items);
}

}  // namespace

TALVIK_COMPONENT(cs_body) {
    FIELDS(walk_state, target_pos_counter, sea_level, bscale, run_force, idle_counter);
    OPERATIONS(f_sit, f_bench_move, f_run);
    SHARED(sit_state, wgun, kiss_angle, kiss_angle_target, action_trigger, bench_spot);
}

bool cs_body::at_play() {
    return is_any(cs_main::gui_state, "none", "nogui", "message");
}

bool cs_body::shod() {
    return !cs_main::player.equip[outfit::shoes].empty();
}

void cs_body::on_create() {
    // Set-up is skipped when the animator is already there.
    if (!animator_comp) f_initialize();
}

void cs_body::f_initialize() {
    cs_main::obj_player = self();
    assemble("obj_cam_block", eye_share);
    bicycle_exits = saddle_exits;
    others_afloat = only_layers(layer::companion);
    for (const auto& [first, second] : passing_layers) ignore_layer_pair(first, second);
    if (appearance && clothes) {
        appearance->f_initialize();
        clothes->f_initialize();
        appearance->f_body_rebuild();
        // Comes before f_clothes_update(), so that the update finds the hand as the restoring left
        // it.
        f_pillow_restore();
        clothes->f_clothes_update();
    }
    adopt_proportions();
    start(look.f_saccade());
}

void cs_body::on_frame() {
    pose_on_bicycle();
    read_stick();
    // A tool stays raised only while the body is free and the interface is in one of the at_play()
    // states.
    if (tool_raised() && (sit_state != posture::free || !at_play())) f_wgun_reset();
    if (in_tool_stance && wgun == tool_mode::none) leave_tool_stance();  // the tool has left the hand
    if (!rb_comp->kinematic()) f_fix_height(false);
    ease_kiss();
    ease_kiss_nod();
}

void cs_body::on_step() {
    if (is_any(sit_state, posture::asleep, posture::on_deck_chair)) f_ico_spawn("zzz");
    if (idle_tick_due()) idle_tick();
    scan_surroundings();
    if (sit_state != posture::swimming) boost_fall();

    // Taken before the walk advances, since arrive() can change the posture; the push below uses
    // the permission from the start of the step.
    const bool permitted = stick_moves_body();
    // Must precede advance_walk(), or the body would head for where a moving seat was a step ago.
    follow_moving_seat();
    if (advance_walk(least_push)) arrive();
    push_body(permitted);
    hold_back();
    crawl_if_asked();

    walk_state = choose_gait();
    show_gait(*animator_comp, walk_state, sit_state);
    // A shorter body has a larger `bscale` and takes quicker steps for the same speed: at 0.2, a
    // speed of 1 counts as 1 / 0.8 = 1.25. `bscale` must stay below 1.
    match_stride(*animator_comp, length(flattened(rb_comp->velocity())) / (1 - bscale));
    sound_footsteps(walk_state, sit_state, shod());
    sound_strokes(walk_state, sit_state);
    splash(walk_state, sit_state);
    splash_round_ring();
    level_ride();
}

void cs_body::on_after_animation() {
    const auto rig = cs_main::camera_rig();
    if (cs_main::gui_state == "phone_selfie" && rig && rig->cam_inv_target) look.obj_look_target = rig->cam_inv_target;
    look.aim();
    // Cleared between aim() and apply(), so that no glance is added to the lean of a kiss. The
    // chest also stays still in postures other than free and on the floor.
    if (kiss_angle > 0) look.head_rot_target = {};
    if (kiss_angle > 0 || !is_any(sit_state, posture::free, posture::on_floor)) look.chest_rot_target = {};
    look.apply();
    end_swim_out_of_water();
}

void cs_body::f_fix_height(bool instant) {
    // Relies on the order of the posture values: from `crawling` on, shoes do not count towards
    // height.
    ease_height(sit_state, shod() && sit_state < posture::crawling, instant);
}

void cs_body::f_rb_reset() {
    // This call and the next take the parent, so they run before leave_carrier().
    dismount_bicycle(self().parent());
    rescue_pillow_from(self().parent());
    run_force = 0;
    sibling<nav_obstacle>()->enabled = true;
    leave_carrier();
    f_capsule_reset();
}

// The pillow is the partner of this mode, and must never be lost with a level.
void cs_body::f_pillow_restore() {
    if (cs_main::player.mode != game_mode::free_pillow || cs_main::vr != event_game::none) return;
    // Removing the loose pillow first means that the one handed out below does not become a
    // second.
    find_object("pf_pillow").destroy();
    if (owns_pillow()) return;

    const item_value displaced = cs_main::held();
    put_in_hand(cs_main::player.pillow);
    // A negative result means that the bag did not take the displaced item; the pillow is then put
    // down and the item returns to the hand.
    if (!displaced || store_in_bag(displaced) >= 0) return;
    put_pillow_down({});
    put_in_hand(displaced);
}

// Over a shared biscuit stick the head tilts in stages.
void cs_body::ease_kiss() {
    const auto ease = [](float goal, float rate) { kiss_angle = lerp(kiss_angle, goal, rate * frame_time); };
    const int stage = kissing::kiss_state;
    // Easing covers a share of the remaining way each frame and would not quite arrive, so the
    // last hundredth is skipped.
    if (std::abs(kiss_angle - kiss_angle_target) <= 0.01f) {
        kiss_angle = kiss_angle_target;
    } else if (kiss_angle_target == 0) {
        // Straightening up works at any stage, whereas leaning in needs a stage above 0.
        ease(0, 3);
    } else if (stage > 0 && kiss_angle_target > 0) {
        const bool by_stages = !kissing::pocky_kind.empty() && kissing::kiss_mode == kissing::mode::standing;
        if (!by_stages) return ease(kiss_angle_target, 0.7f);
        // With a target of 17 degrees, stage 1 eases towards 17 / 1.7 = 10 and stage 2 towards the
        // full 17. From stage 3 on the angle holds where it is.
        if (stage == 1) ease(kiss_angle_target / 1.7f, 0.7f);
        if (stage == 2) ease(kiss_angle_target, 0.5f);
    }
}

void cs_body::ease_kiss_nod() {
    constexpr float nod = 8;  // degrees
    if (kiss_angle_target <= 0) {
        // The next kiss starts its nod from rest, while the present angle fades out below instead
        // of jumping.
        kissp_lerp_time = kissp_angle_target = 0;
        if (kissp_angle > 0.01f) kissp_angle = lerp(kissp_angle, 0, 3 * frame_time);
    } else if (std::abs(kissp_angle - kissp_angle_target) > 1) {
        // The share grows with time, so each swing starts gently and speeds up: after one second
        // `kissp_lerp_time` is 1/40, which gives a rate of 50 / 40 = 1.25 per second.
        kissp_lerp_time += frame_time / 40;
        kissp_angle = lerp(kissp_angle, kissp_angle_target, kissp_lerp_time * frame_time * 50);
    } else {
        kissp_lerp_time = 0;
        // Swings between 0 and 8 degrees, turning within 1 degree of the goal: at about 7 on the
        // way up and 1 on the way down. From stage 3 on, each new upward swing spawns the icon.
        kissp_angle_target = kissp_angle_target == nod ? 0 : nod;
        if (kissp_angle_target == nod && kissing::kiss_state >= 3) f_ico_spawn("chuu");
    }
}

}  // namespace talvik
