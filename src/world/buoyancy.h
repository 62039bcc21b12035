#pragma once

#include "platform/scene/component.h"

namespace talvik {

// Makes a body float.
class Buoyancy : public component {
public:
    void f_activate(object water);
    void f_new_density(float density);
    void f_splash();
    void f_splash_delay(float delay);

    object water_ref;
    object pf_ripple;
    bool water_float = false;
    int sea_delay = 0;
};

}  // namespace talvik
