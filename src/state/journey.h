// What the loader is asked to do next. Any code may ask, from anywhere: the loader (flow/cs_loader.h) carries the
// request out between frames, behind its overlay.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace talvik {

namespace level_name {
inline constexpr std::string_view title = "scene_start";
inline constexpr std::string_view train = "scene_intro";
inline constexpr std::string_view home = "scene_apart";
inline constexpr std::string_view college = "scene_school";
inline constexpr std::string_view shrine = "scene_jinja";
inline constexpr std::string_view park = "scene_park";
inline constexpr std::string_view district = "scene_akihabara";
}  // namespace level_name

struct journey {
    enum class load { idle, level, day };  // a level, or the night before the next day's
    enum : int { quick_fade, slow_fade };
    enum : int { title_shown = 1, title_wanted };

    static inline load load_kind = load::idle;
    static inline std::string level_to_load;
    static inline int scene_flag = quick_fade;   // how the next overlay fades in
    static inline int flag_title = title_shown;  // wanted: the menu opens once its level has loaded

    static constexpr int story_days = 8;

    static void request_level(std::string_view level) {
        level_to_load = level;
        load_kind = load::level;
    }
    static bool is_last_story_day();
};

// Scripts wait for "" while nothing loads.
constexpr auto enum_names(journey::load) {
    using named = journey::load;
    return std::array{std::pair{std::string_view{""}, named::idle}, std::pair{std::string_view{"level"}, named::level},
                      std::pair{std::string_view{"day"}, named::day}};
}

// Locks input and asks the loader for that level.
void leave_for(std::string_view level);
// After the confession, the story ends at the shrine.
void begin_last_day();

}  // namespace talvik
