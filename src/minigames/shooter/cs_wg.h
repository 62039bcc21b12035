#pragma once

#include "platform/physics/listener.h"
#include "platform/scene/component.h"
#include "platform/storage/assets.h"

namespace talvik {

class animator;
class audio_source;
class nav_agent;

// The shooting game in the VR arena. It sits on the arena's interaction point: its start shows the three portals,
// out of which enemies come every few seconds while fewer than two are about, and it is won once every portal and
// every enemy is gone, or lost when the player's hit points run out or the player backs out. Its enemies are its
// children; its child "prizes" keeps what the fallen portals dropped.
class cs_wg : public component {
public:
    static constexpr int portal_count = 3;
    static constexpr int player_hp = 5;       // hit points at each start
    static constexpr float spawn_period = 3;  // s between two looks at whether an enemy should come
    static constexpr int most_enemies = 2;    // at once, dying ones included
    static constexpr int sports_points = 3;   // won, or lost

    void on_create() override;

    void f_wg_start();
    routine f_action();
    void f_victory();
    void f_defeat();

    // The portal that an enemy comes out of when the draw gives `drawn`: that one, or the next living one after it.
    // -1 when none lives.
    int portal_for(int drawn) const;
    bool any_portal_lives() const;
    // Living and dying enemies alike.
    int enemy_count() const;
    // The template of the next enemy, by the game's random source.
    const asset_name& enemy_template() const;

    asset_name pf_cat;   // drawn two times in three
    asset_name pf_cat1;  // drawn one time in three
    asset_name pf_cat2;  // if set, shares pf_cat1's draws evenly with it, so that an arena can field three kinds
    object teleport, teleport1, teleport2;
    object wg_block;  // shown while the game runs, if the arena has one

private:
    object portal(int index) const;
    void spawn_enemy();
    void end_game();
    void clear_children_of(object parent) const;
};

// A portal of the arena. Each hit by a water ball or by the wand's magic costs it a hit point, shown over it; at none
// it drops its prize and fades away.
class cs_teleport : public component, public physics_listener {
public:
    static constexpr float prize_rise = 1.25f;    // m above the portal's foot that the prize appears at
    static constexpr float prize_impulse = 25;    // N s upward
    static constexpr float prize_spin = 25;       // N m s about the portal's up
    static constexpr float fade_time = 7;         // s from its fall until it is switched off
    static constexpr float magic_reach = 1.1f;    // m round its middle within which the wand's magic hits it
    static constexpr float middle_height = 1.3f;  // m above its foot

    void on_create() override;
    void on_frame() override;
    void on_trigger_enter(object other) override;

    void f_enable();
    void f_disappear();
    routine f_disable();
    void f_hit();

    int hp_max = 25;
    int hp = 25;  // never below 0
    object obj_ico, obj_ico_text, ps_hit;
    asset_name pf_prize;

private:
    void reset();
    void show_hp();

    ref<audio_source> audio_src;
};

// An enemy of the arena: a cat, a ghost or a bat. It walks to the player while it cannot see her or is far off, and
// stands and throws fireballs when close; water balls and the wand's magic take its hit points.
class cs_box_cat : public component, public physics_listener {
public:
    enum class kind { cat = 0, ghost = 1, bat = 2 };

    static constexpr float look_period = 0.5f;   // s between two looks at the player
    static constexpr float sight = 65;           // m; farther off it does nothing
    static constexpr float standing_range = 10;  // m; within it it stops to throw
    static constexpr float throwing_range = 15;  // m
    static constexpr float facing_range = 11;    // m; within it it turns to the player
    static constexpr float chest_height = 0.5f;  // m above the feet that the sight line runs at
    static constexpr float first_wait = 1;       // s after it appears before it may throw
    static constexpr float throw_pause = 5;      // s between two throws
    static constexpr float dying_time = 1.5f;    // s from its last hit point until it is gone
    static constexpr float magic_reach = 0.6f;   // m round its middle within which the wand's magic hits it

    void on_create() override;
    void on_frame() override;
    void on_contact(const contact& touch) override;

    routine f_action();
    routine f_attack();
    void f_hit();

    bool alive() const { return hp > 0; }

    asset_name pf_fireball;
    object obj_hat;
    int hp = 3;
    int cooldown = 0;  // 1 while it may not throw
    float player_dist = 0;
    int enemy_type = 0;
    object ps_hit, obj_player, tmp_fireball;

private:
    routine f_first_wait();
    routine f_cool_down();
    void look();
    bool sees_player() const;
    void chase();
    void animate();
    void take_hit();

    ref<animator> animator_comp;
    ref<nav_agent> navmesh_comp;
    ref<audio_source> audio_src;
};

// A fireball that an enemy has thrown. It flies straight on, ends when its time is up or the game has ended, and
// bursts on the player (the player's body sees to that by its name).
class cs_fireball : public component {
public:
    static constexpr float speed = 15;    // m/s
    static constexpr float lifetime = 4;  // s; by then it has crossed the arena twice

    void on_start() override;
    void on_frame() override;
};

// A burst that is left behind where something struck, and clears itself away.
class cs_burst : public component {
public:
    void on_enable() override;

    float lifetime = 1;  // s
};

// Whether the wand's magic, flying, touches the ball of `reach` round `middle`. The particles that touch end there,
// so that each counts once.
bool magic_touches(vec3 middle, float reach);

}  // namespace talvik
