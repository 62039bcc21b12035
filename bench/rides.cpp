// The park's Ferris wheel and merry-go-round, both turning, with the shapes that physics keeps for them: sixteen
// cabins of seven walls, two sliding doors and a volume each, the platform's four gates, and six horses with their
// seats on a turning platform. Together with a tennis rally they have 0.1 ms of a frame.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "minigames/ferris_wheel/cs_fw.h"
#include "minigames/merry_go_round/cs_mgr.h"
#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/loop.h"

namespace talvik {
namespace {

constexpr float radius = 8.5f, hub = 11;  // m

object boxed(std::string_view name, object parent, vec3 place, vec3 size, bool trigger = false) {
    const object made = object::create(name, parent);
    made.set_local_position(place);
    const auto shape = made.add<box_collider>();
    shape->set_size(size);
    shape->set_trigger(trigger);
    return made;
}

object kinematic(object made) {
    made.add<rigid_body>()->set_kinematic(true);
    return made;
}

// As the park builds one: walls under "solids", each door's shape a child of its own, the seat, and the volume.
void add_cabin(object cabins, int number) {
    const object cabin = kinematic(object::create(fmt::format("obj_cabin{}", number), cabins));
    const object solids = object::create("solids", cabin);
    for (const float side : {-1.0f, 1.0f}) {
        boxed("solid", solids, {side, -0.8f, 0}, {0.1f, 2.6f, 1.8f});
        boxed("solid", solids, {side * 0.76f, -0.8f, -0.9f}, {0.48f, 2.6f, 0.1f});
    }
    boxed("solid", solids, {0, -0.8f, 0.9f}, {2, 2.6f, 0.1f});
    boxed("solid", solids, {0, -2.25f, 0}, {2, 0.3f, 1.8f});
    for (const float side : {-1.0f, 1.0f}) {
        const object door = object::create(side > 0 ? "obj_fw_door" : "obj_fw_door1", cabin);
        boxed("solid", door, {side * 0.26f, -1.2f, -0.94f}, {0.52f, 1.85f, 0.06f});
    }
    boxed("trigger_fw", cabin, {-0.4f, -1.7f, 0.55f}, {0.6f, 0.9f, 0.9f}, true);
    boxed("obj_fw_inside", cabin, {0, -1.1f, 0}, {1.7f, 1.5f, 1.5f}, true).add<cs_fw_trigger>();
}

void build_wheel() {
    const object ride = object::create("obj_fw");
    const object cabins = object::create("cabins", ride);
    const object entrance = object::create("obj_entrance", cabins);
    entrance.set_position({0, hub - radius - 1.1f, 0});
    for (int i = 1; i <= 4; ++i) {
        kinematic(boxed(fmt::format("gate{}", i), entrance, {0.75f * (i - 2.5f), -0.4f, -1.2f}, {0.75f, 1.2f, 0.12f}));
    }
    entrance.add<audio_source>();
    entrance.add<cs_fw_gates>([&](cs_fw_gates& gates) {
        gates.gate1 = entrance.child("gate1");
        gates.gate2 = entrance.child("gate2");
        gates.gate3 = entrance.child("gate3");
        gates.gate4 = entrance.child("gate4");
    });
    for (int i = 0; i < cs_fw::cabin_count; ++i) add_cabin(cabins, i);
    const object wheel = object::create("obj_wheel", ride);
    wheel.set_position({0, hub, 0});
    for (int i = 0; i < cs_fw::cabin_count; ++i) {
        const float angle = radians(-90.0f + 360.0f * static_cast<float>(i) / cs_fw::cabin_count);
        object::create(fmt::format("anchor{}", i), wheel)
            .set_local_position({0, radius * std::sin(angle), radius * std::cos(angle)});
    }
    wheel.add<cs_fw>();
}

ref<cs_mgr> build_merry_go_round() {
    const object platform = kinematic(object::create("mgr_rot"));
    platform.set_position({0, 0, 30});
    const object horses = object::create("horses", platform);
    for (int i = 0; i < cs_mgr::horse_count; ++i) {
        const float angle = radians(60.0f * static_cast<float>(i));
        const object horse = kinematic(object::create(fmt::format("obj_horse{}", i), horses));
        horse.set_local_position({2.9f * std::sin(angle), 0, 2.9f * std::cos(angle)});
        boxed("trigger_horse", horse, {0, 0.5f, 0}, {0.6f, 0.9f, 0.9f}, true);
    }
    boxed("mgr_deck", platform, {0, 0.15f, 0}, {8, 0.3f, 8});
    boxed("mgr_carried", platform, {0, 0.8f, 0}, {5.6f, 1, 5.6f}, true).add<cs_mgr_trigger>();
    return platform.add<cs_mgr>();
}

void wheel_and_merry_go_round(benchmark::State& state) {
    boxed("ground", {}, {0, -0.5f, 0}, {100, 1, 100});
    build_wheel();
    const ref<cs_mgr> mgr = build_merry_go_round();
    run_frame();
    int rides = 0;
    for (auto _ : state) {
        if (!mgr->turning()) {
            mgr->f_activate();
            ++rides;
        }
        run_frame();
    }
    state.counters["rides"] = rides;
    reset_scene();
}

// A minute of play: the merry-go-round goes round once and starts again, and two cabins pass the platform.
BENCHMARK(wheel_and_merry_go_round)->Unit(benchmark::kMicrosecond)->Iterations(3600);

}  // namespace
}  // namespace talvik
