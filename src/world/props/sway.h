// Props that move by themselves: plants that bend under the player's feet, a train car that sways on its springs and
// the grips that roll with it, and turntables.
#pragma once

#include "platform/core/codec.h"
#include "platform/physics/listener.h"
#include "platform/scene/component.h"

namespace talvik {

// A plant with a trigger round it. The player pushes it over the way she walks, up to a limit, or bends it well over
// by standing in it; it springs back, more slowly, once she has left.
class cs_tree : public component, public physics_listener {
public:
    enum class bend { rest, springing_back, bending };
    static constexpr float push_per_speed = 200;  // degrees per m/s of the player's walk
    static constexpr float most_bend = 70;        // degrees on each axis
    static constexpr float standing_bend = 65;    // degrees about x, for a player who stands still in it
    static constexpr float bending_divisor = 8, springing_divisor = 25;
    static constexpr float snap_below = 0.01f;  // degrees per frame: it is there

    // As the player's body does on entering or staying, moving at `velocity`.
    void f_push(vec3 velocity);
    void f_release();

    bend bend_step = bend::rest;
    float rot_x_target = 0, rot_z_target = 0;  // degrees about local x and z
    float rot_x = 0, rot_z = 0;

private:
    void on_start() override;
    void on_trigger_enter(object other) override;
    void on_trigger_stay(object other) override;
    void on_trigger_exit(object other) override;
    void on_frame() override;

    float heading = 0;  // degrees, as the level placed it
};
TALVIK_ENUM(cs_tree::bend, rest, springing_back, bending);

// Sways to and fro about where it started, easing into each turn. The car moves along its right axis, a grip rolls
// about its own forward axis; each half-sway starts slow and hurries, so they never look like a metronome.
class sway : public component {
public:
    float lerp_time = 0;  // grows through each half-sway
    float target_x = 0;
    float current_x = 0;

protected:
    sway(float reach, float close_enough) : reach_(reach), close_enough_(close_enough) { target_x = reach; }
    virtual void apply() = 0;

private:
    void on_step() override;

    float reach_, close_enough_;
};

class cs_train_shake : public sway {
public:
    static constexpr float reach = 0.02f;  // m either side
    cs_train_shake() : sway(reach, 0.001f) {}

    vec3 start_pos{};  // m, world

private:
    void on_create() override;
    void apply() override;
};

class cs_grip : public sway {
public:
    static constexpr float reach = 3;  // degrees either side
    cs_grip() : sway(reach, 0.2f) {}

private:
    void apply() override;
};

// A turntable: turns about its upright axis for ever.
class cs_base : public component {
public:
    static constexpr float degrees_per_speed = 50;  // degrees per second for each unit of `rot_speed`

    float rot_speed = 1;
    float rot_y = 0;  // degrees

private:
    void on_frame() override;
};

}  // namespace talvik
