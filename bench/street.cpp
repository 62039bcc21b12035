// One picture of the college's avenue with eight dressed people walking on it, at 1280x720 with shadows. With
// STREET_PICTURE=file.png it keeps the last picture without anti-aliasing, to compare one version with another.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>

#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/sky.h"
#include "platform/scene/loop.h"
#include "platform/scene/spawn.h"

namespace talvik {
namespace {

constexpr vec3 camera_spot{0, 1.5f, -21.8f};
constexpr vec3 hair_offset{0, 0.09f, 0.045f};
// From the camera, on the ground.
constexpr vec2 places[] = {{0, 3.3f},  {1.1f, 3.8f}, {-1.4f, 6}, {1.5f, 8},
                           {-0.8f, 9}, {0.6f, 11},   {-2, 13},   {2.2f, 15}};

// Dresses one body and sets it walking. The place is an offset from the ground under the camera,
// so {0, 3.3} becomes z = -18.5, and the half turn makes her face the camera.
void add_walker(vec2 place) {
    const object body = spawn("cast/body", flattened(camera_spot) + vec3{place.x, 0, place.y}, from_euler(0, 180, 0));
    const ref<animator> legs = body.add<animator>([](animator& added) { added.set_controller("controllers/body"); });
    legs->play("metarig|Walk");
    for (const int tuck_in : {5, 10, 11}) body.get_in_children<mesh_renderer>()->set_morph_weight(tuck_in, 100);
    for (const char* garment : {"clothes/pf_60004", "clothes/pf_80002", "clothes/pf_72007"}) {
        spawn(garment).get_in_children<mesh_renderer>()->bind_to(body);
    }
    // Spawned as a child of the head, the hair moves with it at a fixed offset, whereas the
    // garments are bound to the body.
    spawn("hair/pf_hair_long", body.find_deep("head")).set_local_position(hair_offset);
}

void build_street() {
    load_level("scene_school");
    run_frame();
    // The level's own two figures are hidden, so that the eight walkers are the people in the
    // picture.
    for (const char* own_figure : {"obj_player", "obj_chara"}) find_object(own_figure).set_active(false);
    const object rig = object::create("camera");
    rig.set_pose(camera_spot, from_euler(8, 0, 0));
    rig.add<camera>();
    rig.add<sky>();
    for (const vec2 place : places) add_walker(place);
}

void street(benchmark::State& state) {
    input::set_screen_size({1280, 720});
    quality.anti_aliasing = static_cast<int>(state.range(0));
    build_street();
    draw_figures figures;
    // Each picture includes finish_drawing, so the time spent there counts towards it and is not
    // left to the next.
    const auto next_picture = [&] {
        run_frame();
        figures = draw_frame();
        finish_drawing();
    };
    // Untimed, to keep the costs of first use out of the measurement.
    for (int warming = 0; warming < 3; ++warming) next_picture();
    // On a busy machine the fastest picture says more than the mean.
    std::chrono::duration<double, std::milli> fastest{INFINITY};
    for ([[maybe_unused]] auto each : state) {
        const auto began = std::chrono::steady_clock::now();
        next_picture();
        // The clock's difference has another duration type, so min is told to compare both as
        // fractional milliseconds. Starting from infinity, the first picture always sets the
        // figure.
        fastest = std::min<decltype(fastest)>(fastest, std::chrono::steady_clock::now() - began);
    }
    state.counters["fastest_ms"] = fastest.count();
    // Saved before the scene is reset, and not in the run with 4, which would overwrite the file.
    if (const char* picture = std::getenv("STREET_PICTURE"); picture && state.range(0) == 0) {
        std::ofstream(picture, std::ios::binary) << capture_screen().to_png();
    }
    // These two figures are those of the last picture, not sums or means over the run.
    state.counters["triangles"] = figures.triangles;
    state.counters["draws"] = figures.draws;
    reset_scene();
}

// The CPU time covers the whole process, with its other threads, while the reported rate goes by
// the wall clock.
BENCHMARK(street)
    ->ArgName("anti_aliasing")
    ->Arg(0)
    ->Arg(4)
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace talvik
