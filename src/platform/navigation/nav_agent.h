#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/scene/component.h"

namespace talvik {

class path_corridor;

// An agent or an obstacle as the others steer round it in a frame: read once, by the first agent that minds them, for
// all of them, where each would read every other's pose.
struct nav_neighbour {
    object self;
    vec3 position;
    float radius = 0;
};

// How far an object's body reaches out from its upright axis: its solid collider's, or else `otherwise`.
float body_reach(object self, float otherwise);

// Walks its object over the walkable mesh, round other agents and obstacles, and turns it the way it goes. While it
// is on the mesh it holds the object's rigid body, if there is one. Switched off (`enabled = false`) it forgets its
// destination, reports no velocity and ignores orders.
class nav_agent : public component {
public:
    nav_agent();
    ~nav_agent() override;

    // Cheap enough for every frame. The agent goes as near as the mesh allows.
    void set_destination(vec3 point);
    void clear_destination() { destination_.reset(); }
    std::optional<vec3> destination() const { return destination_; }
    // Puts the object on the mesh near `point` and stops it; false if there is none. It also works while switched off.
    bool warp(vec3 point);

    bool on_mesh();
    float remaining_distance() const { return remaining_; }  // m along the way
    vec3 velocity() const { return velocity_; }
    vec3 desired_velocity() const { return desired_velocity_; }
    // Whether a firm body that stands on its destination holds it off there, as near as it will come.
    bool held_at_end() const { return held_at_end_; }
    // s in a row that a firm body has held it up on its way, not at its end: waiting against her, where there is no
    // room to go round her, or stepping round her.
    float held_up_for() const { return static_cast<float>(held_frames_) * frame_time; }
    // Held up so long that its owner had best give up where it goes, as she may stand there for as long as she likes.
    bool held_too_long() const { return held_up_for() > longest_hold; }
    static constexpr float longest_hold = 8;  // s
    // Whether it is stepping round the firm body that held it up, rather than waiting against her.
    bool stepping_round() const { return static_cast<bool>(rounding_); }

    float speed = 2.5f;           // m/s
    float acceleration = 8;       // m/s²
    float angular_speed = 300;    // degrees/s; 0 leaves the rotation alone
    float stopping_distance = 0;  // m from the end, where it starts to brake; with 0 it brakes to stop on the spot
    float base_offset = 0;        // m from the ground up to the object
    float radius = 0.4f;          // m that others keep clear

    // For the navigation's own code.
    // `others` starts empty in each frame, and nobody moves until all have steered. `firm` holds the firm obstacles,
    // each with the reach of its body as its radius.
    void steer(std::vector<nav_neighbour>& others);
    void advance(std::span<const nav_neighbour> firm, std::vector<nav_neighbour>& others);

private:
    void on_disable() override;
    bool settle();
    void leave_mesh();
    vec3 velocity_along_path();
    vec3 avoiding_others(vec3 wanted, std::vector<nav_neighbour>& others) const;
    vec3 held_off(vec3 velocity, std::span<const nav_neighbour> firm, object& holder);
    vec3 going_round(float pace, vec3 held, object holder, std::span<const nav_neighbour> firm,
                     std::vector<nav_neighbour>& others);
    float side_with_room(const nav_neighbour& holder, std::vector<nav_neighbour>& others, float only);
    void step_clear_of(std::span<const nav_neighbour> firm);
    void place_object();

    std::unique_ptr<path_corridor> corridor_;  // only while on the mesh
    std::optional<vec3> destination_;
    vec3 placed_;  // where it last put the object
    vec3 velocity_;
    vec3 desired_velocity_;
    float remaining_ = 0;
    bool held_at_end_ = false;
    int held_frames_ = 0;  // in a row that a firm body has held it up on its way
    object rounding_;      // the firm body that it steps round
    // The way round it: 1 turns from it as `angle_axis` turns about the vertical, -1 the other.
    float rounding_side_ = 0;
    object taken_from_;     // the firm body that it last stepped round
    float taken_side_ = 0;  // the side it took round her, while it stays near her; 0 for none
};

}  // namespace talvik
