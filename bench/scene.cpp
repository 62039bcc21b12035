// What the scene itself costs, apart from anything that its components do.
#include <benchmark/benchmark.h>

#include "platform/scene/loop.h"

namespace talvik {
namespace {

struct counter : component {
    void on_frame() override { ++calls; }
    void on_step() override { ++calls; }

    int calls = 0;
};

routine keep_time(float period) {
    for (;;) co_await seconds(period);
}

void populate(int64_t count) {
    reset_scene();
    object group;
    for (int i = 0; i < count; ++i) {
        // Every tenth object is a root and the nine after it are its children: thing20 holds
        // thing21 to thing29. The first pass makes a root, so group is set before it is used.
        const object made = object::create("thing" + std::to_string(i), i % 10 == 0 ? object{} : group);
        if (i % 10 == 0) group = made;
        if (i % 5 == 0) made.add<counter>();
        // Periods run from 0.1 to 6.1 s, so that the routines do not all wake in the same frame.
        if (i % 20 == 0) start_routine(made, keep_time(0.1f + static_cast<float>(i % 7)));
    }
}

// 10,000 objects, 2,000 components and 500 waiting routines.
void frame(benchmark::State& state) {
    populate(10'000);
    for (auto _ : state) run_frame();
}

void search_by_name(benchmark::State& state) {
    populate(state.range());
    // Created last, after all the others that the search has to tell it from.
    object::create("obj_player");
    for (auto _ : state) benchmark::DoNotOptimize(find_object("obj_player"));
}

BENCHMARK(frame)->Unit(benchmark::kMillisecond);
BENCHMARK(search_by_name)->RangeMultiplier(10)->Range(100, 100'000);

}  // namespace
}  // namespace talvik
