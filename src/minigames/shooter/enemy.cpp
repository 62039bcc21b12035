/*
 * Drives an arena enemy from its appearance until it is destroyed. One routine measures the
 * distance to the player every half second and decides whether to walk, stand or throw; the frame
 * update turns the enemy, switches its walking animation and tests for magic, working with the
 * distance the last look left behind. Water balls arrive through the contact callback, and both
 * kinds of hit cost one hit point. At zero the routine leaves its loop and clears the enemy away.
 */
#include "minigames/shooter/cs_wg.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/queries.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/declare.h"
#include "platform/scene/spawn.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr float stopping_distance = 0.5f;  // m short of the player
constexpr float turning = 0.1f;            // of the way to facing the player, each frame
constexpr float walking = 0.01f;           // m/s ahead, over which it walks
constexpr float throw_height = 0.7f;       // m above its feet
constexpr float throw_ahead = 0.5f;        // m before it

// The player, the blockers that keep her in and the enemies themselves (which stand on the see-through layer, so that
// a line does not end inside its own enemy) do not block the sight line.
constexpr query_filter sight_filter{
    .layers = all_layers_but(layer::ignored_by_casts, layer::player, layer::other_blocker, layer::see_through),
    .triggers = false};

// Indexed by enemy_type, so the order must stay that of cs_box_cat::kind.
constexpr std::string_view attack_states[] = {"cat_rig|Attack", "rig_ghost|Attack", "rig_bat|Attack"};

}  // namespace

TALVIK_COMPONENT(cs_box_cat) {
    FIELDS(pf_fireball, obj_hat, hp, cooldown, player_dist, enemy_type, ps_hit, obj_player, tmp_fireball);
    OPERATIONS(f_hit);
}

void cs_box_cat::on_create() {
    cooldown = 1;
    animator_comp = self().get_in_children<animator>();
    navmesh_comp = sibling<nav_agent>();
    audio_src = sibling<audio_source>();
    obj_player = cs_main::obj_player;
    ps_hit = self().child("ps_hit");
    if (obj_player) start(f_action());
    start(f_first_wait());
}

routine cs_box_cat::f_first_wait() {
    co_await seconds(first_wait);
    cooldown = 0;
}

routine cs_box_cat::f_action() {
    while (alive()) {
        look();
        co_await seconds(look_period);
    }
    // Until it is destroyed, a dead enemy is still a child of the arena, so it counts towards
    // most_enemies and holds back the victory.
    co_await seconds(dying_time);
    tmp_fireball.destroy();
    self().destroy();
}

// Walking and throwing overlap: in plain sight at 12 m it walks on and may throw, at 8 m it stands
// and may throw. With the sight line blocked it only walks.
void cs_box_cat::look() {
    player_dist = distance(self().position(), obj_player.position());
    if (player_dist > sight) return;
    if (!sees_player()) return chase();
    if (player_dist > standing_range) {
        chase();
    } else if (navmesh_comp) {
        navmesh_comp->enabled = false;
    }
    if (cooldown == 0 && player_dist < throwing_range && alive()) start(f_attack());
}

bool cs_box_cat::sees_player() const {
    const vec3 rise = self().up() * chest_height;
    return !linecast(obj_player.position() + rise, self().position() + rise, sight_filter);
}

void cs_box_cat::chase() {
    if (!navmesh_comp) return;
    navmesh_comp->enabled = true;
    navmesh_comp->stopping_distance = stopping_distance;
    navmesh_comp->set_destination(obj_player.position());
}

// This is no coroutine: the throw happens within the call itself, and only the cool-down is handed
// back to be started.
routine cs_box_cat::f_attack() {
    const size_t kind = std::clamp(enemy_type, 0, 2);
    if (animator_comp) animator_comp->play(attack_states[kind], 0);
    const vec3 aim = obj_player.position() + obj_player.up() * chest_height - self().position();
    const vec3 from = self().position() + self().up() * throw_height + self().forward() * throw_ahead;
    // One handle is enough, since a fireball lives 4 s and the next throw is at least 5 s away.
    tmp_fireball = spawn(pf_fireball, from, look_rotation(aim));
    cooldown = 1;
    return f_cool_down();
}

routine cs_box_cat::f_cool_down() {
    co_await seconds(throw_pause);
    cooldown = 0;
}

void cs_box_cat::on_frame() {
    if (!alive()) return;
    animate();
    if (player_dist < facing_range && obj_player) {
        vec3 to_player = obj_player.position() - self().position();
        to_player.y = 0;
        // Each frame takes a tenth of the angle still left: 90 degrees off becomes 81, then 72.9.
        // The turn is therefore quicker at a higher frame rate.
        self().set_rotation(slerp(self().rotation(), look_rotation(to_player), turning));
    }
    if (magic_touches(self().position() + self().up() * chest_height, magic_reach)) take_hit();
}

void cs_box_cat::animate() {
    if (!animator_comp || !navmesh_comp || animator_comp->in_transition(0)) return;
    const float ahead = dot(navmesh_comp->desired_velocity(), self().forward());
    if (ahead > walking && animator_comp->has_tag("tag_idle")) animator_comp->set_trigger("idle_walk");
    if (ahead <= walking && animator_comp->has_tag("tag_walk")) animator_comp->set_trigger("walk_idle");
}

void cs_box_cat::on_contact(const contact& touch) {
    if (!alive() || touch.other.name() != "obj_wball" || touch.other.doomed()) return;
    touch.other.destroy();
    take_hit();
}

// The last hit only hides the enemy and stops its walking; f_action destroys it later. Callers
// check alive() first, so this ending runs once.
void cs_box_cat::take_hit() {
    f_hit();
    hp = std::max(0, hp - 1);
    if (alive()) return;
    if (navmesh_comp) navmesh_comp->enabled = false;
    for (const auto& look : self().get_all_in_children<mesh_renderer>()) look->enabled = false;
    obj_hat.destroy();
}

// Sound and sparks only; unlike the portal's f_hit, it takes no hit point.
void cs_box_cat::f_hit() {
    if (audio_src) audio_src->play();
    for (const auto& effect : ps_hit.get_all_in_children<particle_emitter>()) effect->play();
}

}  // namespace talvik
