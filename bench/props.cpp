// The small props that a busy level holds, all running at once, against the same objects standing still: forty street
// lamps, twenty plants, a train car with its forty-two grips, the bell rope ringing, a fire, a turntable and five
// glowing dials. What they add to a frame is the difference of the two.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "platform/physics/collider.h"
#include "platform/render/lights.h"
#include "platform/render/sky.h"
#include "platform/scene/loop.h"
#include "state/cs_main.h"
#include "world/props/bell.h"
#include "world/props/lamps.h"
#include "world/props/sway.h"

namespace talvik {
namespace {

object placed(std::string_view name, vec3 place, object parent = {}) {
    const object made = object::create(name, parent);
    made.set_position(place);
    return made;
}

void build_props(bool running) {
    cs_main::obj_player = placed("obj_player", {0, 0, 0});
    object::create("sky").add<sky>()->hour = 19;
    for (int i = 0; i < 40; ++i) {
        const int row = i / 10;  // ten lamps to a row
        const object lamp =
            placed(fmt::format("lamp{}", i), {static_cast<float>(i % 10) * 6, 3, static_cast<float>(row) * 6});
        object::create("bulb", lamp).add<point_light>();
        if (running) lamp.add<cs_light>();
    }
    for (int i = 0; i < 20; ++i) {
        const object plant = placed(fmt::format("plant{}", i), {static_cast<float>(i) * 1.5f, 0, -4});
        plant.add<box_collider>([](box_collider& shape) { shape.set_trigger(true); })->set_size({0.7f, 0.9f, 0.7f});
        if (running) plant.add<cs_tree>()->f_push({static_cast<float>(i % 3), 0, 1});
    }
    const object car = placed("car", {0, 0, 20});
    if (running) car.add<cs_train_shake>();
    for (int i = 0; i < 42; ++i) {
        const int pair = i / 2;  // one grip each side of the aisle
        const object grip =
            placed(fmt::format("grip{}", i),
                   {static_cast<float>(i % 2) * 2 - 1, 2.2f, 14 + 0.6f * static_cast<float>(pair)}, car);
        if (running) grip.add<cs_grip>();
    }
    const object bell = placed("obj_suzu", {0, 2.7f, 40});
    object link = bell;
    for (int i = 0; i < 4; ++i) link = object::create(fmt::format("link{}", i), link);
    const object fire = placed("fire", {5, 1, 40});
    fire.add<point_light>();
    const object turntable = placed("turntable", {8, 1, 40});
    for (int i = 0; i < 5; ++i) placed(fmt::format("dial{}", i), {10 + static_cast<float>(i), 1, 40});
    if (!running) return;
    bell.add<cs_rope>([&](cs_rope& rope) {
        rope.link0 = bell.find_deep("link0");
        rope.link1 = bell.find_deep("link1");
        rope.link2 = bell.find_deep("link2");
        rope.link3 = bell.find_deep("link3");
    });
    fire.add<cs_bonfire>();
    turntable.add<cs_base>();
    for (int i = 0; i < 5; ++i) find_object(fmt::format("dial{}", i)).add<cs_gitd>();
}

void a_minute_of_props(benchmark::State& state) {
    const bool running = state.range(0) != 0;
    build_props(running);
    const auto rope = find_object("obj_suzu").get<cs_rope>();
    run_frame();
    for (auto _ : state) {
        if (rope) rope->f_rope_start();
        run_frame();
    }
    reset_scene();
}

// A minute of frames: 0 for the objects alone, 1 with their props running.
BENCHMARK(a_minute_of_props)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(3600);

}  // namespace
}  // namespace talvik
