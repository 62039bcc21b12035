#pragma once

#include "platform/scene/component.h"

namespace talvik {

// Clouds, rain and wind.
class cs_weather : public component {
public:
    enum class state { clear, clouding, rain_building, raining, clearing };

    static inline state weather = state::clear;
    static inline bool under_roof = false;

    static bool f_pos_wet(vec3 position);
    static void f_set_wind(float force);
    void f_rain_start();
    void f_weather_reset();
};

}  // namespace talvik
