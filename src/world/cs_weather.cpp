/*
 * Runs a shower as a state machine driven by on_step. f_rain_start leaves the clear state,
 * cloud_over then raises haze, clouds and drop rate to their full strength, and f_rain_wait times
 * the rain until f_rain_stop hands over to clear_up, which undoes it all and ends in
 * f_weather_reset. The state and under_roof are static, so f_pos_wet needs no instance; it counts
 * raining and clearing as rain, but not the build-up.
 */
#include "world/cs_weather.h"

#include "platform/audio/audio.h"
#include "platform/physics/queries.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sky.h"
#include "platform/scene/declare.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr float sky_pace = 0.001f;  // of haze and of cloud cover, in each step
constexpr float haze_of_first_drops = 0.3f, thickest_haze = 0.4f;
constexpr float clouds_default = 0.3f, clouds_max = 0.8f;
constexpr int full_rate = 2000, audible_rate = 150;     // drops/s
constexpr int rate_pace = 5;                            // drops/s more or less, in each step
constexpr int shortest_rain = 120, longest_rain = 300;  // s
constexpr int last_rainy_story_day = 6;
constexpr float weather_y = 45;   // m; the rain starts here, above every roof
constexpr float overhead = 1.8f;  // m above the feet

// The line runs straight down from sky_height to head height, so a hit means something is
// overhead. The excluded layers keep people from counting as a roof.
bool sheltered(vec3 feet, float sky_height) {
    constexpr layer_mask roofs = all_layers_but(layer::player, layer::companion, layer::townspeople, layer::blocker,
                                                layer::other_blocker, layer::see_through);
    return linecast({feet.x, sky_height, feet.z}, feet + world_up * overhead, {roofs, false}).has_value();
}

}  // namespace

TALVIK_COMPONENT(cs_weather) {
    FIELDS(audio_rain, audio_thunder, rain_rate);
    OPERATIONS(f_rain_start, f_rain_stop, f_weather_reset);
    SHARED(weather, under_roof);
}

bool cs_weather::f_pos_wet(vec3 position) {
    constexpr float clouds_above = 50;  // m
    return rain_falls() && !sheltered(position, position.y + clouds_above);
}

void cs_weather::f_set_wind(float force) {
    if (const auto wind = find_component<wind_zone>()) wind->strength = force;
}

void cs_weather::on_create() {
    sky_comp = self().get_in_parents<sky>();
    rain_ps = sibling<particle_emitter>();
}

void cs_weather::f_rain_start() {
    const bool finale = cs_main::player.mode == game_mode::story && cs_main::player.daycount > last_rainy_story_day;
    if (finale || weather != state::clear) return;
    weather = state::clouding;
    under_roof = true;
    // f_weather_reset leaves rain_rate as it was, so after a shower cut short at 2000 the next
    // would begin at full force; this brings it to 0 before the emitter plays.
    change_rate(-rain_rate);
    audio_rain->volume = 0;
    audio_thunder->play();
    rain_ps->play();
}

routine cs_weather::f_rain_wait() {
    co_await seconds(static_cast<float>(random_int(shortest_rain, longest_rain)));
    f_rain_stop();
}

void cs_weather::f_rain_stop() {
    if (weather != state::raining) return;
    weather = state::clearing;
    audio_thunder->play();
}

void cs_weather::f_weather_reset() {
    weather = state::clear;
    under_roof = true;
    // After an early f_rain_stop the wait still runs; left alone, it could end the next shower too
    // soon.
    raining.stop();
    rain_ps->stop();
    rain_ps->clear();
    audio_rain->stop();
    sky_comp->fogginess = 0;
    sky_comp->cloud_coverage = clouds_default;
    sky_comp->contrast = 1.5f;
    sky_comp->ambient_multiplier = 1;
    fog = {};
}

void cs_weather::on_step() {
    if (weather == state::clear) return;
    weather == state::clearing ? clear_up() : cloud_over();
    ease_sound();
    // Counts 3, 2, 1, 0 and round again, so the player is looked at in one step of four.
    upd_counter = upd_counter > 0 ? upd_counter - 1 : 3;
    if (upd_counter == 0) follow_player();
}

void cs_weather::cloud_over() {
    fog.start = move_towards(fog.start, 0, 1);
    if (weather == state::raining) return;
    sky_comp->fogginess = move_towards(sky_comp->fogginess, thickest_haze, sky_pace);
    sky_comp->cloud_coverage = move_towards(sky_comp->cloud_coverage, clouds_max, sky_pace);
    if (weather == state::clouding && sky_comp->fogginess > haze_of_first_drops) {
        weather = state::rain_building;
        audio_rain->play();
    }
    if (weather != state::rain_building) return;
    change_rate(rate_pace);
    // From a clear sky, clouds take some 500 steps to reach 0.8. The rate starts after about 300
    // and needs 400 more, so it is normally the last to arrive, near step 700.
    if (rain_rate < full_rate || sky_comp->cloud_coverage < clouds_max) return;
    weather = state::raining;
    raining = start(f_rain_wait());
}

void cs_weather::clear_up() {
    constexpr float silent = 0.01f;
    sky_comp->fogginess = move_towards(sky_comp->fogginess, 0, sky_pace);
    sky_comp->cloud_coverage = move_towards(sky_comp->cloud_coverage, clouds_default, sky_pace);
    fog.start = move_towards(fog.start, fog_settings{}.start, 1);
    change_rate(-rate_pace);
    const bool fair = sky_comp->fogginess <= 0 && sky_comp->cloud_coverage <= clouds_default;
    // The reset stops the sound at once, so it waits until the volume has all but faded.
    if (fair && rain_rate == 0 && audio_rain->volume < silent) f_weather_reset();
}

void cs_weather::change_rate(int amount) {
    rain_rate = std::clamp(rain_rate + amount, 0, full_rate);
    rain_ps->rate = static_cast<float>(rain_rate);
}

void cs_weather::ease_sound() {
    constexpr float muffled = 0.7f;
    constexpr float pace = 0.005f;  // of the volume, in each step
    // At exactly 150 neither line applies and the earlier target stays. under_roof holds true
    // through the build-up, so the sound first rises toward 0.7, and toward 1 only once
    // follow_player finds open sky.
    if (rain_rate < audible_rate) rain_vol = 0;
    if (rain_rate > audible_rate) rain_vol = under_roof ? muffled : 1;
    audio_rain->volume = move_towards(audio_rain->volume, rain_vol, pace);
}

void cs_weather::follow_player() {
    if (!cs_main::obj_player) return;
    const vec3 feet = cs_main::obj_player.position();
    self().set_position({feet.x, weather_y, feet.z});
    if (rain_falls()) under_roof = sheltered(feet, weather_y);
}

}  // namespace talvik
