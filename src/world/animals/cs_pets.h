// Animals that ride on a character, put there by the outfit: a squirrel whose tail trails with the carrier's motion,
// and a bat that lifts its wings when she runs. A tap on one makes it hop or flap, with a heart, and on the companion
// she has something to say. A bat can also hang asleep at a nest, until a water ball knocks it down.
#pragma once

#include "platform/physics/listener.h"
#include "platform/scene/component.h"
#include "world/animals/animal_face.h"

namespace talvik {

class animator;
class collider;

// What both pets do when tapped.
class cs_pet : public component {
public:
    static constexpr int hop_steps = 35;  // physics steps of a hop
    // m past the player: the camera stands some metres behind her, and a pet on the companion across the room, in
    // plain view, is tapped as surely as the one on her own head.
    static constexpr float tap_reach = 5;

    // Whether a tap may make it hop now.
    bool may_hop();

    blinker face;
    int jump_cooldown = 0;
    std::string parent_name;  // what it sits on, noted at its last hop
    object parent_body;       // the carrier

protected:
    void on_create() override;
    // The primary pointer went down on it.
    bool tapped() const;
    void show_heart() const;

    ref<animator> motion;
    ref<collider> own_shape;
};

class cs_sq_simple : public cs_pet {
public:
    static constexpr float hop_height = 0.08f;  // m, in the model's own space
    static constexpr float hop_ease = 16;       // 1/s

    void f_jump();

    tail_bones tail;
    object sq_cute;  // the happy face
    float start_y = 0, target_y = 0;

private:
    void on_create() override;
    void on_enable() override;
    void on_frame() override;
    void on_step() override;
    void on_after_animation() override;
};

class cs_bat_simple : public cs_pet, public physics_listener {
public:
    static constexpr float flapping_above = 2;  // m/s of the carrier
    static constexpr int zzz_cycle = 26;        // physics steps

    void f_jump();
    void f_drop();
    void f_ico_spawn();

    bool is_sleeping = false;
    bool is_moving = false;
    float move_speed = 0;  // m/s forward, of the carrier
    int ico_spawn_counter = 0;

private:
    void on_create() override;
    void on_frame() override;
    void on_step() override;
    void on_contact(const contact& touch) override;
    void on_after_animation() override;
};

// Makes an animal model worn on a character a pet: "pf_sq" a squirrel, "pf_bat" a bat. Anything else is left alone.
void make_pet(object model);

}  // namespace talvik
