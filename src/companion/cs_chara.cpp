/*
 * Drives the companion's body: each step settles her drag, idling, bites, surroundings and mood,
 * then moves her with her seat or along a scripted walk, and last makes the sounds that fit her
 * gait. `cs_behavior` shares the static `behavior` and `sit_state` with this code and decides
 * where she goes. Her path agent is on only while she walks freely, and its base offset has to
 * follow her shoes and scale.
 */
#include "companion/cs_chara.h"

#include "appearance/wearer.h"
#include "avatar/character/cs_walk.h"
#include "avatar/cs_body.h"
#include "companion/cs_behavior.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/declare.h"
#include "state/cs_main.h"
#include "state/cs_ref.h"
#include "world/cs_action.h"
#include "world/cs_door.h"

namespace talvik {
namespace {

constexpr float least_push = 0.3f;   // m
constexpr float eye_share = 120;     // degrees
constexpr float moving_drag = 4;     // 1/s
constexpr float facing_within = 50;  // degrees
// Off the carrier, which is behind the saddle.
constexpr vec3 carrier_exits[] = {{0, 0.6f, -0.5f}, {0.7f, 0.6f, 0}, {-0.7f, 0.6f, 0}, {0, 0.6f, 1.25f}};

// In the story she has a home of her own.
bool accompanies_player() {
    const game_mode mode = cs_main::player.mode;
    if (!cs_main::has_companion() || mode == game_mode::free_pillow) return false;
    // In story mode a level with a `trigger_bed` leaves her out; in the other modes that reach
    // this line the bed does not matter.
    return mode != game_mode::story || !find_object("trigger_bed");
}

}  // namespace

TALVIK_COMPONENT(cs_chara) {
    FIELDS(target_pos_counter, target_bench, sea_level, idle_counter);
    OPERATIONS(f_sit, f_catch);
    SHARED(behavior, mood, sit_state, walk_spot);
}

bool cs_chara::shod() {
    return !cs_main::partner().equip[outfit::shoes].empty();
}

void cs_chara::on_create() {
    // A body that was set up before its creation call is not set up twice.
    if (!animator_comp) f_initialize();
}

void cs_chara::on_enable() {
    // Enabling her again must not start a second routine beside one that still runs.
    if (!saccades.running()) saccades = start(look.f_saccade());
}

void cs_chara::on_start() {
    // In any other posture the agent would pull her off her place and onto the mesh.
    if (sit_state == posture::free) sibling<cs_behavior>()->f_navmesh_enable();
}

void cs_chara::f_initialize() {
    cs_main::obj_chara = self();
    assemble("obj_chara_block", eye_share);
    posture_fade = 0.1f;  // s; the player's body changes at once
    bicycle_exits = carrier_exits;
    others_afloat = only_layers(layer::player);
    // She is registered and assembled by now, so an inactive body can still be found, but it is
    // not dressed. `f_initialize_reset` has to run before she is shown.
    if (!accompanies_player()) return self().set_active(false);
    f_initialize_reset();
}

void cs_chara::f_initialize_reset() {
    sibling<cs_ref>()->ref_id = cs_main::player.gfref;
    dress_body(self());
    adopt_proportions();
    navmesh_comp->base_offset = shoes_offset + scale_offset;
}

void cs_chara::on_frame() {
    f_fix_height(false);
}

void cs_chara::on_step() {
    // An agent, a scripted walk or the water may move her; with none of them she is held firm
    // against pushes.
    const bool moving = navmesh_comp->enabled || target_pos_counter > 0 || sit_state == posture::swimming;
    moving ? keep_moving(moving_drag) : stand_firm(moving_drag);
    if (idle_tick_due()) idle_tick();
    take_held_back_bite();
    notice_surroundings();
    if (sit_state != posture::swimming) boost_fall();
    feel();

    follow_moving_seat();
    // `arrive` runs on the step that ends the scripted walk, and turns the on-the-way posture into
    // the next one.
    if (advance_walk(least_push)) arrive();

    const gait pace = sibling<cs_walk>()->walk_state;
    sound_footsteps(pace, sit_state, shod());
    if (sit_state == posture::swimming) sound_strokes(pace, sit_state);
    splash(pace, sit_state);
    level_ride();
}

void cs_chara::f_fix_height(bool instant) {
    if (ease_height(sit_state, shod(), instant)) navmesh_comp->base_offset = shoes_offset + scale_offset;
}

void cs_chara::f_rb_reset() {
    swing_stop = false;
    leave_carrier();
}

// She looks at the player in front of her, turns to one beside her, and opens the doors that she comes to.
void cs_chara::notice_surroundings() {
    constexpr float reach = 0.95f;  // m
    object faced;
    // The sphere's centre is 0.5 m up, so it reaches from 0.45 m below her origin to 1.45 m above
    // it.
    for (const object near : overlap_sphere(self().position() + world_up * 0.5f, reach)) {
        if (near.tag() == "tag_action") open_door(near);
        if (near.tag() != "tag_action_p") continue;
        // A point 30 degrees off her facing is looked at, and one at 70 degrees makes her turn.
        // With several in front, the last one found wins.
        if (std::abs(bearing(self(), obj_h_dummy.position(), near.position())) < facing_within) {
            faced = near;
        } else {
            turn_to(near);
        }
    }
    // Spoken to, she looks at the player however far off she stands, and not about her: a glance aside held her face
    // a quarter turn from the player's through a line.
    const bool spoken_to = in_talk() && cs_main::gui_state != "date" && cs_main::body();
    // The talk overrides whatever the search found, and a running glance is stopped so that it
    // cannot compete for her head.
    if (spoken_to) {
        faced = cs_main::body()->obj_h_dummy;
        if (look.idle_state == head_pose::glance) f_idle_stop();
    }
    if (!faced || is_any(sit_state, posture::on_deck_chair, posture::on_dolphin, posture::asleep)) {
        return look.lose_target();
    }
    look.obj_look_target = faced;
}

void cs_chara::turn_to(object point) {
    constexpr float torque = 38;  // N m, at full height
    if (!is_any(sit_state, posture::free, posture::swimming) ||
        !is_any(behavior, companion_behavior::follow, companion_behavior::wait, companion_behavior::swim))
        return;
    // The sign of the bearing picks the direction of the turn. The divisor weakens it as `bscale`
    // grows: 38 at 0, about 12.7 at 1.
    const float side = bearing(self(), obj_h_dummy.position(), point.position());
    rb_comp->add_torque(self().up() * std::copysign(torque / (2 * bscale + 1), side));
}

void cs_chara::open_door(object point) {
    const auto use = point.get<cs_action>();
    const auto door = point.parent().get<cs_door>();
    // `wait` also covers the second after she has opened a door, so the same door is not tried
    // again meanwhile.
    if (behavior == companion_behavior::wait || !use || use->action != "door" || !door) return;
    if (door->door_state != cs_door::state::closed || !door->opens_freely()) return;
    audio_src->play_one_shot("sfx/sfx_door");
    start(f_wait_door());
    door->f_door();
}

routine cs_chara::f_wait_door() {
    const companion_behavior behavior_rem = std::exchange(behavior, companion_behavior::wait);
    navmesh_comp->enabled = false;
    co_await seconds(1);
    // Whoever changed her behaviour during that second has the last word, and the remembered one
    // is dropped.
    if (behavior != companion_behavior::wait) co_return;
    behavior = behavior_rem;
    // Seated or kinematic, she is held by something else and must not be warped to the mesh.
    if (sit_state == posture::free && !rb_comp->kinematic()) sibling<cs_behavior>()->f_navmesh_enable();
}

}  // namespace talvik
