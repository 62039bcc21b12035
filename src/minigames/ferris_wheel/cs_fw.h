#pragma once

#include <array>
#include <string_view>

#include "platform/core/codec.h"
#include "platform/physics/listener.h"
#include "platform/scene/component.h"

namespace talvik {

// The park's Ferris wheel, which turns from the moment the level opens until it closes. Sixteen cabins hang from
// points on its rim; they are not its children, so that they stay upright while it turns: each frame puts a cabin at
// its point. While the player waits on the platform it creeps as a cabin's doorway passes, as an attendant would slow
// it, so that stepping in takes no sharp timing.
//
// A cabin that physics holds (one near the platform or carrying somebody) is put at its point in every frame, and so
// is every cabin while the player is near the wheel. The others, seen from afar, are put there in one frame of
// `placed_every`, each in its own: the rim creeps 1.5 mm a frame, a small part of a pixel from where they are seen.
// Whatever reads one's place in the game (its doors, a seated rider, the state's digest) brings it to its point first.
class cs_fw : public component {
public:
    static constexpr int cabin_count = 16;
    static constexpr float boarding_share = 0.3f;  // of its speed, while the player may step in
    static constexpr float aligned_reach = 0.6f;   // m from the platform within which a cabin's doorway faces it
    static constexpr float waiting_reach = 2.5f;   // m from the platform within which the player waits to board
    static constexpr int placed_every = 4;         // frames, for a cabin nobody is near
    static constexpr float near_wheel = 25;        // m from its hub within which the player sees every cabin placed

    void on_create() override;
    void on_frame() override;

    // Puts the cabin at its point on the rim as the wheel stands now, if it is not there yet.
    void bring_to_point(object cabin);
    void bring_all_to_points();
    // While physics holds the cabin, it is put at its point in every frame.
    void hold_in_place(object cabin, bool held);

    float fw_speed = 0.6f;  // degrees a second: one turn in ten minutes, and more while somebody boards
    float rot_x = 0;        // degrees turned about the wheel's own x axis, never wrapped
    std::array<object, cabin_count> anchors, cabins;

private:
    float speed_now();
    void place(int cabin);
    int index_of(object cabin) const;

    object entrance;                                // the platform's boarding edge
    std::array<object, cabin_count> insides;        // each cabin's volume, which passes the edge's own place lowest
    uint64_t turn = 0;                              // the wheel's pose, counted each time it is turned
    std::array<uint64_t, cabin_count> placed_in{};  // the turn at which each cabin was last put at its point
    std::array<bool, cabin_count> put_away{};       // its walls and body, so that physics does not hold it
};

// The four gates of the boarding platform, which slide aside while a cabin stands at it. Their count runs in physics
// steps and their motion per frame; the end of the count puts them exactly where they belong.
class cs_fw_gates : public component {
public:
    enum class state { closed, opening, open, closing };
    static constexpr int travel_steps = 50;

    void on_create() override;
    void on_frame() override;
    void on_step() override;
    // "open" or "close". The gate's sound plays for any request; a movement reversed part way keeps its count.
    void f_activate(std::string_view id);

    object gate1, gate2, gate3, gate4;
    // Open at start, but standing closed, so that the first cabin to arrive opens them.
    state step = state::open;
    vec3 move_target{-1, 0, 0};  // m from a gate's closed place to its open one, in its parent's axes
    int move_current = 0;        // physics steps into the current movement

private:
    std::array<object, 4> gates() const { return {gate1, gate2, gate3, gate4}; }
};

TALVIK_ENUM(cs_fw_gates::state, closed, opening, open, closing);

// A cabin's volume, with its two sliding doors. It watches for the platform, opening the doors (and the platform's
// gates) while the cabin is at it, and carries whatever loose body steps in by making it the cabin's child. When the
// doors close on the player alone, the companion is seated beside her. An empty cabin away from the platform puts its
// walls, its doors' shapes, its seat, its own volume and its body away, as nobody can reach them there: sixteen turning
// cabins would otherwise cost physics most of the park's frame.
class cs_fw_trigger : public component, public physics_listener {
public:
    enum class state { closed, opening, open, closing };
    static constexpr int travel_steps = 30;
    static constexpr float platform_reach = 0.9f;  // m from the platform within which the doors open
    static constexpr float solid_reach = 4;        // m from the platform within which an empty cabin has its walls

    void on_create() override;
    void on_start() override;
    void on_step() override;
    void on_trigger_enter(object other) override;
    void on_trigger_exit(object other) override;

    // Seats the companion in this cabin if the player rides it without her.
    void f_check_inside();
    routine f_door_update();

    object obj_entrance, door, door1;
    object solids, seat;  // the cabin's walls and its seat, "solids" and "trigger_fw"
    state step = state::closed;
    vec3 move_target{0.5f, 0, 0};  // m from the closed place of `door` to its open one; `door1` opens the other way
    int move_current = 0;          // physics steps into the current movement

private:
    void slide_doors(float toward);
    void place_doors(vec3 offset);
    // Whether anybody, or anything loose, rides in the cabin.
    bool carries() const;
    void make_solid(bool solid) const;
    void let_off_standing() const;
    void hold_seated_rider() const;

    ref<cs_fw> wheel;
};

TALVIK_ENUM(cs_fw_trigger::state, closed, opening, open, closing);

}  // namespace talvik
