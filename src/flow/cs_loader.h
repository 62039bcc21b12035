#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "state/item_value.h"
#include "state/journey.h"

namespace talvik {

class cs_weather;

// Lives for the whole run. It loads levels behind a fading overlay, and runs the night between two days and the
// story's endings. The rest of the game asks for these through `journey`.
class cs_loader : public component, public journey {
public:
    static inline bool rain_today = false;

    static constexpr int class_days = 6;
    static constexpr int pass_mark = 50;  // for the grades of a week together

    // The records of a new game, and what the bodies and the loader keep for the run: flow/new_game.cpp.
    static void f_newgame_reset();

    // ---- Levels: level_loading.cpp

    void on_create() override;
    void on_frame() override;
    void f_level_update();
    void f_show_title();
    void f_fade_white();

    // ---- The night: night.cpp

    routine f_wait_night();
    void f_day_update();
    // Ages the food by a day. `array_id` is the rack's number, or -1 for anything else.
    static void f_food_corrupt(std::span<item_value> items, int array_id);
    routine f_rain_delay();

    // ---- The last day: endings.cpp

    void f_check_game_end();
    void f_game_end();
    routine f_game_final();

    // ---- Bad news: game_over.cpp

    // "expulsion", "eviction", or "rent" for the bill.
    void f_game_over(std::string_view kind);
    static std::string f_get_grades();
    static void f_save_portrait();

    object gui_main, sky_dome, camera_main;  // kept across levels
    object gui_daycount, gui_loading, gui_white;

private:
    enum class night_stage { none, running, over };

    static constexpr float idle_alpha = -1;
    static constexpr float day_hour = 11, night_hour = 2;  // of the sky

    void serve_night();
    void fade_in_and_load();
    void load_now();
    void fade_out();
    void show_overlay(float alpha) const;
    void begin_night();
    void show_day_card() const;
    void check_week();
    void set_sky_hour(float hour) const;
    ref<cs_weather> weather() const;

    float gui_loading_alpha = 1;
    float gui_white_alpha = 1;
    night_stage day_loaded = night_stage::none;
    bool player_loaded = false;
    bool prepared_ahead = false;  // the level that the overlay fades in for
};

}  // namespace talvik
