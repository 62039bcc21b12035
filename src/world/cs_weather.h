#pragma once

#include "platform/core/codec.h"
#include "platform/scene/component.h"

namespace talvik {

class audio_source;
class particle_emitter;
class sky;

// A shower: the sky clouds over, rain builds, falls for a few minutes and clears. The one instance hangs below the sky,
// which outlives levels, and keeps its emitter above the player.
class cs_weather : public component {
public:
    enum class state { clear, clouding, rain_building, raining, clearing };

    static inline state weather = state::clear;
    static inline bool under_roof = true;  // of the player; only looked at while rain falls

    static bool rain_falls() { return weather == state::raining || weather == state::clearing; }
    // Whether rain reaches somebody who stands there.
    static bool f_pos_wet(vec3 position);
    static void f_set_wind(float force);

    void on_create() override;
    void on_step() override;
    // Not during a shower, nor in the last days of the story.
    void f_rain_start();
    void f_rain_stop();
    // A clear sky, at once.
    void f_weather_reset();

    ref<audio_source> audio_rain, audio_thunder;
    int rain_rate = 0;  // drops/s

private:
    void cloud_over();
    void clear_up();
    void change_rate(int amount);
    void ease_sound();
    void follow_player();
    routine f_rain_wait();

    ref<sky> sky_comp;
    ref<particle_emitter> rain_ps;
    running_routine raining;
    int upd_counter = 3;  // steps until the next look at the player
    float rain_vol = 0;   // what the sound eases toward
};
TALVIK_ENUM(cs_weather::state, clear, clouding, rain_building, raining, clearing);

}  // namespace talvik
