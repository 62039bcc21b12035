#pragma once

#include <vector>

#include "platform/physics/listener.h"
#include "platform/scene/component.h"

namespace talvik {

class collider;
class rigid_body;

// A pool or a river: a trigger volume whose object lies at the height of the surface.
bool is_water(object volume);

// Makes a rigid body float, by lifting it at a handful of points, and drifts it down a river. Loose things notice the
// water by themselves; the player and the companion decide for themselves when they are afloat.
class cs_buoyancy : public component, public physics_listener {
public:
    void on_enable() override;
    void on_frame() override;
    void on_step() override;
    void on_trigger_enter(object other) override;
    void on_trigger_exit(object other) override;

    // The body touches this water.
    void f_activate(object water);
    // A character forgets the water unless this is called now and then.
    void stay_wet() { sea_delay = 90; }
    void f_new_density(float density) { Density = density; }
    void f_splash();
    // A push downward and a splash, for somebody getting on or off.
    void f_splash_delay(float delay);
    void f_river_activate();

    float Density = 700;  // kg/m³; the further below 1000, the higher it floats
    int SlicesPerAxis = 2;
    bool IsConcave = false;  // leaves out the points that lie outside its mesh collider
    int VoxelsLimit = 16;
    float keel = 0;  // N m that turn it right side up in the water, so that a thrown float can be boarded

    object water_ref;
    object pf_ripple;
    bool water_float = false;
    int sea_delay = 0;  // frames

private:
    bool is_character() const;
    bool floating() const { return water_float && water_ref; }
    void sample_volume();
    routine f_spl_delay(float delay);
    routine f_river();

    ref<rigid_body> rb_comp;
    std::vector<vec3> voxels;   // in the object's space
    float voxelHalfHeight = 0;  // m
    object wp_current;          // its forward axis is the current
    running_routine drifting;
};

}  // namespace talvik
