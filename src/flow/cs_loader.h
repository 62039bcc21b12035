#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "state/item_value.h"

namespace talvik {

class cs_weather;

namespace level_name {
inline constexpr std::string_view title = "scene_start";
inline constexpr std::string_view train = "scene_intro";
inline constexpr std::string_view home = "scene_apart";
inline constexpr std::string_view college = "scene_school";
inline constexpr std::string_view shrine = "scene_jinja";
inline constexpr std::string_view park = "scene_park";
inline constexpr std::string_view district = "scene_akihabara";
}  // namespace level_name

// Lives for the whole run. It loads levels behind a fading overlay, and runs the night between two days and the
// story's endings. The rest of the game asks for these through `load_kind` and `level_to_load`.
class cs_loader : public component {
public:
    enum class load { idle, level, day };  // a level, or the night before the next day's

    static inline load load_kind = load::idle;
    static inline std::string level_to_load;
    enum : int { quick_fade, slow_fade };
    enum : int { title_shown = 1, title_wanted };
    static inline int scene_flag = quick_fade;   // how the next overlay fades in
    static inline int flag_title = title_shown;  // wanted: the menu opens once its level has loaded
    static inline bool rain_today = false;

    static constexpr int story_days = 8;
    static constexpr int class_days = 6;
    static constexpr int pass_mark = 50;  // for the grades of a week together
    static constexpr float morning = 8;   // o'clock

    static void request_level(std::string_view level) {
        level_to_load = level;
        load_kind = load::level;
    }
    static bool is_last_story_day();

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
};

// Scripts wait for "" while nothing loads.
constexpr auto enum_names(cs_loader::load) {
    using named = cs_loader::load;
    return std::array{std::pair{std::string_view{""}, named::idle}, std::pair{std::string_view{"level"}, named::level},
                      std::pair{std::string_view{"day"}, named::day}};
}

}  // namespace talvik
