// Petals: those that lie on the ground and fly up under a walker's feet, the spawners that drop them near the player,
// and the drifting effect that a kiss raises. A fallen petal is also a leaf of the leaf ground, and the broom sweeps
// it.
#pragma once

#include "platform/core/color.h"
#include "platform/physics/listener.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/storage/assets.h"

namespace talvik {

// A petal on the ground: a light body on the petals' layer, with a trigger round it. Somebody who walks through it
// faster than a stroll kicks it up; while it is in the air it is on the layer that casts ignore, so that the broom
// sweeps only what lies, and it lands again after a while. A destructible one fades out once it has lain long enough,
// so that a spawner's ground never fills up.
class cs_petal : public component, public physics_listener {
public:
    static constexpr float kick_speed = 0.1f;  // m/s; slower walkers leave it lying
    static constexpr float airborne = 3;       // s before a kicked petal counts as lying again
    static constexpr float lifetime = 120;     // s on the ground before a destructible one fades
    static constexpr float fade_step = 0.01f;  // of its opacity, each frame

    // Kicks it up, as a walker at `velocity` does. Gives whether it flew.
    bool f_kick(vec3 velocity);

    int step = 0;  // 0 lying, 1 kicked up
    float alpha = 1;
    color col;                 // its colour when it was made
    bool destructible = true;  // false: it lies until swept, as the leaves of a ground for sweeping do

private:
    void on_create() override;
    void on_trigger_enter(object other) override;
    routine f_fade();
    routine f_land();
};

// Drops a petal near itself every few seconds while the player is close, up to a number lying under it; it looks the
// player up while there is none, as at the making of a level. Kind 1 is a great tree: a wider spread and larger petals.
class cs_petal_create : public component {
public:
    static constexpr float reach = 75;      // m from the player beyond which it rests
    static constexpr int most_petals = 35;  // lying under it at once

    int kind = 0;
    asset_name pf_petal;  // the fallen petal's template
    object obj_player;

private:
    void on_create() override;
    routine f_drop();
    void drop_one();
};

// The drifting petals of a kiss, which turn slowly about their upright axis. Stopped, they emit no more; the hearts
// below them, "pf_petals1", also leave the effect and go once the last of them has faded.
class cs_petals : public component {
public:
    static constexpr float turn_speed = 25;  // degrees/s
    static constexpr float linger = 30;      // s that stopped hearts stay before they go

    void f_disable();

    bool petals_rotate = true;

private:
    void on_create() override;
    void on_frame() override;
};

}  // namespace talvik
