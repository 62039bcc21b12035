// What a tennis rally adds to a frame of the college's logic: the same level, first with the court idle, then with a
// match under way in which she chases and returns the ball, and the ball is served back whenever it lies still in the
// player's half. Nothing is drawn. Compare the two means: the difference is the rally's cost.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "minigames/tennis/cs_tennis.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/loop.h"
#include "platform/scene/spawn.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr int warming_frames = 120;

object open_court() {
    load_level("scene_school");
    run_frame();
    cs_main::player.gfref = girl_slot::created;
    return find_object("obj_tennis_net");
}

// The player's return: from where it lies, over the net, as her racket sends it.
void serve_back_when_still(object net) {
    const ref<cs_tennis> match = net.get<cs_tennis>();
    const auto ball = match->obj_tennis_ball.get<rigid_body>();
    const bool still = length(ball->velocity()) < 0.5f;
    if (!ball->kinematic() && !(still && match->obj_tennis_ball.position().z <= net.position().z)) return;
    ball->set_kinematic(false);
    ball->set_velocity({0, 5.3f, 11.3f});  // m/s: 12.5 at 25 degrees up
}

void court_idle(benchmark::State& state) {
    open_court();
    for (int i = 0; i < warming_frames; ++i) run_frame();
    for ([[maybe_unused]] auto each : state) run_frame();
    reset_scene();
}

void court_rally(benchmark::State& state) {
    const object net = open_court();
    net.get<cs_tennis>()->f_event_start();
    for (int i = 0; i < warming_frames; ++i) run_frame();
    for ([[maybe_unused]] auto each : state) {
        serve_back_when_still(net);
        run_frame();
    }
    state.counters["match_s"] = net.get<cs_tennis>()->timer_match;
    state.counters["her_half_s"] = net.get<cs_tennis>()->timer_player;
    reset_scene();
}

// On a busy machine the quickest repetition says more than the mean.
double quickest(const std::vector<double>& times) {
    return *std::ranges::min_element(times);
}

BENCHMARK(court_idle)
    ->Iterations(3000)
    ->Repetitions(5)
    ->ComputeStatistics("min", quickest)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(court_rally)
    ->Iterations(3000)
    ->Repetitions(5)
    ->ComputeStatistics("min", quickest)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace talvik
