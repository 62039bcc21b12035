// Lights that look after themselves: street lamps that light up only near the player, a fire that flickers, and
// glow-in-the-dark paint that brightens as the daylight goes.
#pragma once

#include "platform/render/lights.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace talvik {

// A lamp whose light is on only while the player is within `light_dist`. It looks every couple of seconds, not every
// frame, since a level has dozens and only the few near the player are worth their cost in the picture.
class cs_light : public component {
public:
    static constexpr float poll_every = 2;  // s

    float light_dist = 7;  // m
    object obj_player;
    bool light_on = false;

    // One look at the player: switches the light past `light_dist`, and keeps it as it is right at that distance.
    void look();

private:
    void on_create() override;
    void switch_light(bool on);
    routine f_poll();
};

// A fire's light: it wavers along its local z axis towards a new aim every tenth of a second or so, and its
// brightness follows the waver, a quarter above or below the brightness it was given, so the shadows it casts seem to
// lick.
class cs_bonfire : public component {
public:
    static constexpr float wander = 0.1f;      // m either way along local z
    static constexpr float follow_rate = 4;    // per second, of the gap to the aim
    static constexpr float glow_per_m = 2.5f;  // share of its brightness per metre of waver

    float pos_y = 0;     // m, its local height, kept
    float new_z = 0.1f;  // m, the aim
    float pos_z = 0;     // m, now
    ref<point_light> light_comp;
    float base_glow = 1;  // the light's intensity as the level gave it

private:
    void on_create() override;
    void on_frame() override;
    routine f_new_aim();
};

// Paint that glows in the dark: its glow rises as night falls, at full strength from dusk on.
class cs_gitd : public component {
public:
    static constexpr float strength = 2;       // glow per unit of darkness, clamped to what a surface can show
    static constexpr float glow_step = 0.02f;  // finer changes are not seen, and each change copies the material

    float glow = -1;  // 0..1 as last shown; below 0 before the first frame

private:
    void on_enable() override;
    void on_frame() override;

    ref<mesh_renderer> rend;
};

}  // namespace talvik
