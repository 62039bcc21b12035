#include <functional>
#include <random>
#include <tuple>

#include "platform/physics/layers.h"
#include "platform/physics/listener.h"
#include "platform/physics/queries.h"
#include "support/physics_yard.h"
#include "support/scene_test.h"

namespace talvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using queries = scene_test;
using notices = scene_test;

struct diary : component, physics_listener {
    void on_trigger_enter(object other) override { lines.push_back("enter " + other.name()); }
    void on_trigger_exit(object other) override { lines.push_back("exit " + other.name()); }
    void on_contact(const contact& touch) override {
        lines.push_back("touch " + touch.other.name());
        last = touch;
    }

    std::vector<std::string> lines;
    contact last;
};

TEST_F(queries, rays_are_exact_and_ignore_the_collider_they_start_in) {
    const object floor = add_tiled_floor(10);
    floor.set_local_scale({-2, 1, 2});
    const object person = add_person({7, 0, 0})->self();
    add_box("crate", {0, 1, 0}, {1, 1, 1}).set_local_scale({1, 2, 1});
    add_ball({3, 1, 0}, 0.5f);

    for (const auto& [x, height] : {std::pair{0.0f, 2.0f}, {3, 1.5f}, {7, 1.6f}, {9, 0}}) {
        EXPECT_THAT(raycast({x, 5, 0}, -world_up, 10)->point, is_near({x, height, 0}));
        EXPECT_THAT(raycast({x, 5, 0}, -world_up, 10)->normal, is_near(world_up));
        EXPECT_EQ(raycast({x, 1, 0}, -world_up, 10)->target, floor);
    }
    EXPECT_NEAR(linecast({9, 1, 0}, {0, 1, 0})->distance, 2 - 0.42f, 1e-4f);
    person.set_position({8, 0, 0});
    EXPECT_NEAR(linecast({9, 1, 0}, {0, 1, 0})->distance, 1 - 0.42f, 1e-4f);
}

TEST_F(queries, keep_to_their_filter_and_their_order) {
    const object far = add_box("far", {0, 0, 6}, vec3{1}), zone = add_box("zone", {0, 0, 4}, vec3{1}, true);
    const object hidden = add_box("hidden", {0, 0, 2}, vec3{1});
    hidden.set_layer(layer_ignored_by_casts);
    EXPECT_EQ(raycast({}, world_forward, 10)->target, zone);
    EXPECT_EQ(raycast({}, world_forward, 10, {.triggers = false})->target, far);
    EXPECT_EQ(raycast({}, world_forward, 10, {only_layers(2)})->target, hidden);
    EXPECT_THAT(overlap_box({0, 0, 4}, {1, 1, 2}), ElementsAre(far, zone, hidden));
    EXPECT_THAT(overlap_sphere({0.9f, 0.9f, 6}, 0.5f), IsEmpty());  // only the boxes round them meet

    const auto hits = sweep_sphere_all({0.6f, 0, 4}, 0.25f, world_forward, 10);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_NEAR(hits[1].distance, 1.5f - std::sqrt(0.25f * 0.25f - 0.01f), 0.01f);
}

// A cast for static colliders alone searches a tree of those alone, which must follow a box that moves, becomes a
// trigger or a body's, stops being one, or goes.
// A search for triggers alone meets a body's as well as a loose one, and neither the walls nor the bodies themselves.
TEST_F(queries, a_search_for_triggers_alone_passes_over_everything_solid) {
    const object wall = add_box("wall", {0, 0, 2}, vec3{1}), zone = add_box("zone", {0, 0, 4}, vec3{1}, true);
    const object person = add_person({0, 0, 6})->self();
    const object head = add_box("head", {0, 1.5f, 6}, vec3{0.5f}, true);
    head.set_parent(person);
    const query_filter triggers_alone{.solids = false};

    EXPECT_THAT(overlap_box({0, 0, 4}, {1, 2, 3}), ElementsAre(wall, zone, person, head));
    EXPECT_THAT(overlap_box({0, 0, 4}, {1, 2, 3}, {}, triggers_alone), ElementsAre(zone, head));
    EXPECT_THAT(overlap_sphere({0, 0, 2}, 0.4f, triggers_alone), IsEmpty());
    EXPECT_EQ(raycast({0, 0, 0}, world_forward, 10, triggers_alone)->target, zone);
    EXPECT_EQ(raycast({0, 1.5f, 5}, world_forward, 10, triggers_alone)->target, head);
}

// One search round a point answers for every smaller sphere about it as a search of that sphere would, in its order,
// among loose boxes and a person's, triggers and solid, on a layer not asked for, and after some have moved; a wanted
// test picks from those.
TEST_F(queries, a_sphere_search_answers_for_each_smaller_sphere_as_its_own_search) {
    std::mt19937 chance{11};
    std::uniform_real_distribution<float> across{-3, 3}, size{0.1f, 1.5f};
    std::vector<object> boxes;
    for (int each = 0; each < 60; ++each) {
        const vec3 middle{across(chance), across(chance), across(chance)};
        boxes.push_back(add_box("box", middle, vec3{size(chance)}, each % 2 == 0));
        boxes.back().set_local_rotation(from_euler({0, across(chance) * 30, 0}));
        if (each % 5 == 0) boxes.back().set_layer(2);
    }
    boxes.push_back(add_person({0.5f, 0, 0.5f})->self());
    const query_filter filters[] = {{}, {.solids = false}, {.layers = only_layers(0)}};
    size_t found = 0;  // so that the searches are not all empty
    for (int round = 0; round < 2; ++round) {
        for (int centre = 0; centre < 20; ++centre) {
            const vec3 at{across(chance), across(chance), across(chance)};
            for (const query_filter& filter : filters) {
                const sphere_search round_at(at, 2, filter);
                for (const float radius : {0.05f, 0.45f, 1.0f, 1.32f, 2.0f}) {
                    const std::vector<object> searched = overlap_sphere(at, radius, filter);
                    found += searched.size();
                    EXPECT_EQ(round_at.within(radius), searched) << radius;
                    const auto even = [&](object near) {
                        return (std::ranges::find(boxes, near) - boxes.begin()) % 2 == 0;
                    };
                    std::vector<object> wanted;
                    std::ranges::copy_if(searched, std::back_inserter(wanted), even);
                    EXPECT_EQ(round_at.within(radius, even), wanted) << radius;
                    for (const object box : boxes) EXPECT_EQ(round_at.touches(box, radius), contains(searched, box));
                }
            }
        }
        for (size_t each = 0; each < boxes.size(); each += 3)
            boxes[each].set_position(boxes[each].position() + vec3{across(chance), 0, across(chance)} / 4.0f);
    }
    EXPECT_GT(found, 500u);
}

TEST_F(queries, a_cast_for_static_colliders_follows_every_change_of_a_box) {
    const object box = add_box("box", {0, 0, 20}, vec3{1});
    const auto met = [] {
        const query_filter walls{.triggers = false, .bodies = false};
        const bool any = ray_hits({}, world_forward, 10, walls);
        const auto nearest = raycast({}, world_forward, 10, walls);
        EXPECT_EQ(any, nearest.has_value());
        EXPECT_EQ(!overlap_box({0, 0, 4}, vec3{0.2f}, {}, walls).empty(), any);
        return any;
    };
    const std::pair<std::function<void()>, bool> changes[] = {
        {[] {}, false},
        {[&] { box.set_position({0, 0, 4}); }, true},
        {[&] { box.get<box_collider>()->set_trigger(true); }, false},
        {[&] { box.get<box_collider>()->set_trigger(false); }, true},
        {[&] { box.add<rigid_body>()->set_kinematic(true); }, false},
        {[&] { box.get<rigid_body>()->remove(); }, true},
        {[&] { box.set_active(false); }, false},
        {[&] { box.set_active(true); }, true},
    };
    for (size_t step = 0; step < std::size(changes); ++step) {
        changes[step].first();
        run_frames(1);
        EXPECT_EQ(met(), changes[step].second) << "after change " << step;
    }
}

// A cast that cannot meet a collider, or a step, leaves it where it was until one that can takes it in: it must then
// be met where it went, and heard of as a trigger there, whatever came between.
TEST_F(queries, a_collider_that_a_cast_passes_over_is_met_where_it_went_by_the_next_that_can_meet_it) {
    struct layout {
        const char* moved;  // a trigger, a body's collider that only queries meet, or a wall
        query_filter first;
        bool first_meets;
        bool stepped = false;  // between the move and the first cast
    };
    const query_filter solids{.triggers = false}, walls{.triggers = false, .bodies = false};
    const layout cases[] = {{"zone", solids, false},      {"zone", walls, false},       {"head", walls, false},
                            {"head", solids, true},       {"wall", walls, true},        {"zone", {}, true},
                            {"head", walls, false, true}, {"zone", solids, false, true}};
    for (const layout& each : cases) {
        const object zone = add_box("zone", {0, 0, 20}, vec3{1}, true);
        const auto hearer = zone.add<diary>();
        const object carrier = object::create("carrier");
        carrier.add<rigid_body>()->set_kinematic(true);
        const object head = add_box("head", {0, 0, 20}, vec3{1});
        head.get<box_collider>()->query_only = true;
        head.set_parent(carrier);
        const object wall = add_box("wall", {0, 0, 20}, vec3{1});
        const object ball = add_ball({0, 0, 4}, 0.1f)->self();
        ball.get<rigid_body>()->use_gravity = false;
        run_frames(1);

        const bool trigger = each.moved == std::string_view{"zone"};
        const object moved = trigger ? zone : each.moved == std::string_view{"head"} ? head : wall;
        moved.set_position({0, 0, 4});
        if (each.stepped) run_steps(1);
        const auto first = raycast({}, world_forward, 10, each.first);
        EXPECT_EQ(first && first->target == moved, each.first_meets) << each.moved << " " << each.first.bodies;
        EXPECT_EQ(ray_hits({}, world_forward, 10, each.first), first.has_value());
        for (int again = 0; again < 2; ++again) {
            const auto hit = raycast({}, world_forward, 10);
            ASSERT_TRUE(hit) << each.moved;
            EXPECT_EQ(hit->target, moved) << each.moved << " " << each.first.bodies;
            EXPECT_THAT(overlap_sphere({0, 0, 4}, 0.2f), testing::Contains(moved)) << each.moved;
        }
        run_steps(1);
        EXPECT_EQ(hearer->lines, trigger ? std::vector<std::string>{"enter ball"} : std::vector<std::string>{})
            << each.first.bodies;
        for (const object gone : {zone, carrier, wall, ball}) gone.destroy();
        run_frames(1);
    }
}

// A marker that only queries meet rides on a head at the end of a chain of bones, which turn, stretch and carry it far
// from where it was taken in last: a search that could not meet it leaves it waiting, and every search, near it or
// far, must answer as it would have with everything taken in at once.
TEST_F(queries, a_moved_marker_waits_for_a_search_that_could_meet_it_and_every_answer_stays_the_same) {
    std::mt19937 chance{5};
    std::uniform_real_distribution<float> unit{-1, 1};
    struct person {
        object root;
        std::vector<object> bones;
        object marker, block;
    };
    std::vector<person> people;
    // Four of them walk as a level's walkers do, hung from a creator far off, which turns now and then.
    const object creator = object::create("creator");
    creator.set_position({-20, 0, 10});
    for (const float x : {0.0f, 1.5f, 3.0f, 6.0f, 12.0f, 30.0f}) {
        person& each = people.emplace_back();
        each.root = object::create("person", people.size() % 3 == 1 ? object{} : creator);
        each.root.set_position({x, 0, x / 3});
        each.root.add<rigid_body>()->set_kinematic(true);
        object above = each.root;
        for (const vec3 offset : {vec3{0, 0.9f, 0}, vec3{0, 0.4f, 0.05f}, vec3{0, 0.25f, 0}, vec3{0, 0.1f, 0.02f}}) {
            each.bones.push_back(object::create("bone"));
            each.bones.back().set_parent(above);
            each.bones.back().set_local_pose(offset, {});
            above = each.bones.back();
        }
        each.marker = object::create("marker");
        each.marker.set_parent(above);
        each.marker.set_local_pose({0, 0.09f, 0.045f}, {});
        if (people.size() % 2 == 0) {
            each.marker.add<box_collider>([](box_collider& shape) {
                shape.set_center({0, -0.6f, 0});
                shape.set_size({1.5f, 1.8f, 1.5f});
                shape.set_trigger(true);
                shape.query_only = true;
            });
        } else {
            // One is a plain trigger, which the steps meet too, and which a search likewise leaves waiting.
            each.marker.add<sphere_collider>([plain = people.size() == 3](sphere_collider& shape) {
                shape.set_center({0, -0.6f, 0});
                shape.set_radius(0.95f);
                shape.set_trigger(true);
                shape.query_only = !plain;
            });
        }
        each.block = object::create("block");
        each.block.set_parent(each.bones[2]);
        each.block.set_local_position({0, 0.1f, 0});
        each.block.add<sphere_collider>([](sphere_collider& shape) {
            shape.set_radius(0.2f);
            shape.query_only = true;
        });
    }
    // Standing straight, with a marker along the way up: as far from its root as the bound allows, so that a bound a
    // little short of it, or of its growth, misses its top.
    const object tall = object::create("tall");
    tall.set_position({-4, 0, 0});
    tall.add<rigid_body>()->set_kinematic(true);
    std::vector<object> spine{tall};
    for (int bone = 0; bone < 4; ++bone) {
        spine.push_back(object::create("bone"));
        spine.back().set_parent(spine[spine.size() - 2]);
        spine.back().set_local_position({0, 0.5f, 0});
    }
    const object top = object::create("top");
    top.set_parent(spine.back());
    top.set_local_position({0, 0.1f, 0});
    top.add<box_collider>([](box_collider& shape) {
        shape.set_center({0, 0.3f, 0});
        shape.set_size({0.1f, 0.6f, 0.1f});
        shape.set_trigger(true);
        shape.query_only = true;
    });
    add_floor(200);
    add_box("shelf", {2, 1, 1}, {1, 2, 0.5f}, true);
    run_frames(1);

    // Every answer of every kind of search, as one line: what it met, in order, and where along a ray.
    const auto answers = [&](vec3 at, float radius) {
        std::string said;
        const auto name = [&](object met) {
            for (size_t index = 0; index < people.size(); ++index) {
                if (met == people[index].marker) return "marker" + std::to_string(index);
                if (met == people[index].block) return "block" + std::to_string(index);
            }
            return met.name();
        };
        for (const query_filter filter : {query_filter{.solids = false}, query_filter{}}) {
            for (const object met : overlap_sphere(at, radius, filter)) said += name(met) + " ";
            for (const object met : overlap_box(at, vec3{radius}, from_euler({0, 30, 0}), filter))
                said += name(met) + " ";
            const sphere_search round_at(at, radius, filter);
            for (const object met : round_at.within(radius / 2)) said += name(met) + " ";
            const vec3 way = normalized(vec3{1, -0.1f, 0.3f});
            for (const cast_hit& hit : raycast_all(at - way * radius, way, 2 * radius, filter))
                said += name(hit.target) + fmt::format("@{} ", hit.distance);
            for (const cast_hit& hit : sweep_sphere_all(at, 0.3f, -way, radius, filter))
                said += name(hit.target) + fmt::format("@{} ", hit.distance);
            said += ray_hits(at, world_up, radius, filter) ? "up; " : "; ";
        }
        return said;
    };
    size_t waited = 0, met = 0;
    for (int round = 0; round < 160; ++round) {
        // Where a head is, as every search after the last round took it in, before it moves on.
        const vec3 left = people[round % people.size()].marker.position();
        for (person& each : people) {
            const float stride = round % 3 == 1 ? 8 : 0.6f;  // a walk, or a jump from one spot to another
            each.root.set_position(each.root.position() + vec3{unit(chance), 0, unit(chance)} * stride);
            for (const object bone : each.bones)
                bone.set_local_rotation(from_euler(vec3{unit(chance), unit(chance), unit(chance)} * 80.0f));
            if (round % 7 == 3) each.bones[1].set_local_scale(vec3{1 + unit(chance) * 0.3f});
            if (round % 11 == 5) each.root.set_local_scale(vec3{1 + unit(chance) * 0.2f});
        }
        if (round % 13 == 6) creator.set_local_rotation(from_euler({0, unit(chance) * 5, 0}));
        tall.set_position(tall.position() + vec3{unit(chance), 0, unit(chance)});
        spine[1 + round % 4].set_local_scale(vec3{1 + unit(chance) * 0.3f});
        if (round % 5 == 2) tall.set_local_scale(vec3{1 + unit(chance) * 0.3f});
        if (round % 3 == 0) run_frames(1);
        // Just below the top of the straight one, round the first as the player's reach is, anywhere between them
        // all, and where one was.
        const vec3 searched[] = {top.to_world({0, 0.58f, 0}),
                                 people.front().root.position() + vec3{unit(chance), 1 + unit(chance), unit(chance)},
                                 vec3{8 + unit(chance) * 12, 1 + unit(chance), 3 + unit(chance) * 4}, left};
        const vec3 at = searched[round % 4];
        const float radius = round % 4 == 0 ? 0.02f : 0.5f + (unit(chance) + 1) * 1.5f;
        const std::string lazy = answers(at, radius);
        waited += colliders_waiting();
        people.front().block.get<sphere_collider>()->distance_along({at, world_up}, 1);  // takes everything in
        ASSERT_EQ(colliders_waiting(), 0u);
        EXPECT_EQ(lazy, answers(at, radius)) << "round " << round;
        met += std::ranges::count(lazy, 'm') + std::ranges::count(lazy, 't');
    }
    EXPECT_GT(waited, 100u);  // most heads were far from most searches and waited
    EXPECT_GT(met, 40u);      // and the searches met them often
}

// Walkers hang from a creator, far from most of them: a marker on a head at the far end of the level waits while the
// searches are round the player, however far its walker has gone from the creator, and is met once one reaches it.
TEST_F(queries, a_far_walkers_marker_waits_for_a_search_round_her_and_not_round_her_creator) {
    const object creator = object::create("creator");
    creator.set_position({5, 0, 5});
    const object walker = object::create("walker", creator);
    walker.add<rigid_body>()->set_kinematic(true);
    const object head = object::create("head", walker);
    head.set_local_position({0, 1.6f, 0});
    head.add<sphere_collider>([](sphere_collider& shape) {
        shape.set_radius(0.9f);
        shape.set_trigger(true);
        shape.query_only = true;
    });
    for (const float x : {20.0f, 40.0f, 60.0f}) {
        walker.set_position({x, 0, 0});
        run_steps(1);
        const vec3 far_side{x - 12, 1, 0};
        walker.set_position({x + 1, 0, 0.5f});  // on her way again
        head.set_local_rotation(from_euler({0, x, 0}));
        EXPECT_THAT(overlap_sphere(far_side, 2, {.solids = false}), IsEmpty()) << x;
        EXPECT_EQ(colliders_waiting(), 1u) << x;
        EXPECT_THAT(overlap_sphere({x + 1, 1.6f, 0.5f}, 0.2f, {.solids = false}), ElementsAre(head)) << x;
        EXPECT_EQ(colliders_waiting(), 0u) << x;
    }
}

// The casts for walls read a packed copy of the static colliders' tree: they must meet every box that lies on the ray,
// and none beside it nor on a layer not asked for, a check stop at the first that counts, and all follow each change
// to the tree, whether a box goes, comes, changes its layer, or moves out of the room that the tree keeps round it, or
// within it.
TEST_F(queries, a_cast_for_walls_meets_each_box_on_its_way_and_follows_the_tree) {
    std::mt19937 chance{7};
    std::uniform_real_distribution<float> across{-10, 10}, size{0.2f, 3};
    struct placed {
        object box;
        vec3 middle, size;
    };
    std::vector<placed> boxes;
    const auto place = [&](vec3 middle, vec3 size) { boxes.push_back({add_box("box", middle, size), middle, size}); };
    for (int each = 0; each < 200; ++each) place({across(chance), across(chance), across(chance)}, vec3{size(chance)});
    // Every third lies on a layer that casts pass over unless they ask for it.
    for (size_t each = 0; each < boxes.size(); each += 3) boxes[each].box.set_layer(layer_ignored_by_casts);
    constexpr float reach = 40;
    const auto serials = [](std::vector<object> objects) {
        std::vector<uint64_t> all;
        for (const object each : objects) all.push_back(each.serial());
        std::ranges::sort(all);
        return all;
    };
    // Those on `layers` that the ray enters within its reach, from outside them.
    const auto on_way = [&](vec3 origin, vec3 direction, layer_mask layers) {
        std::vector<object> met;
        for (const placed& each : boxes) {
            if (!each.box || !(layers & only_layers(each.box.layer()))) continue;
            const vec3 low = (each.middle - each.size / 2.0f - origin) / direction;
            const vec3 high = (each.middle + each.size / 2.0f - origin) / direction;
            const vec3 near = glm::min(low, high), far = glm::max(low, high);
            const float enter = std::max({near.x, near.y, near.z}), leave = std::min({far.x, far.y, far.z});
            if (enter > 0 && enter < leave && enter < reach) met.push_back(each.box);
        }
        return met;
    };
    const auto cast = [&](vec3 origin, vec3 direction, size_t most, layer_mask layers) {
        std::vector<object> met;
        const query_filter walls{.layers = layers, .triggers = false, .bodies = false};
        const bool any = ray_hits(origin, direction, reach, walls, [&](const collider& each, float) {
            met.push_back(each.self());
            return met.size() == most;
        });
        EXPECT_EQ(any, met.size() == most);
        return met;
    };
    const std::function<void()> changes[] = {
        [] {},
        [&] { boxes[3].box.set_position(boxes[3].middle = {0, 0, 0}); },
        [&] { boxes[5].box.set_position(boxes[5].middle += vec3{0.01f, 0, 0}); },
        [&] { boxes[8].box.destroy(); },
        [&] { place({1, 1, 1}, vec3{2}); },
        [&] { boxes[6].box.set_layer(0); },
    };
    for (size_t step = 0; step < std::size(changes); ++step) {
        changes[step]();
        run_frames(1);
        for (int ray = 0; ray < 60; ++ray) {
            const vec3 origin{across(chance), across(chance), across(chance)};
            // The first at the box whose layer changes, so that some ray meets it.
            const vec3 direction =
                normalized(ray == 0 ? boxes[6].middle - origin : vec3{across(chance), across(chance), across(chance)});
            for (const layer_mask layers : {all_layers, only_layers(layer_ignored_by_casts)}) {
                const std::vector<object> all =
                    on_way(origin, direction, layers == all_layers ? all_layers_but(layer_ignored_by_casts) : layers);
                EXPECT_EQ(serials(cast(origin, direction, SIZE_MAX, layers)), serials(all)) << "after change " << step;
                std::vector<object> nearest_first;
                for (const cast_hit& each :
                     raycast_all(origin, direction, reach, {.layers = layers, .triggers = false, .bodies = false}))
                    nearest_first.push_back(each.target);
                EXPECT_EQ(serials(nearest_first), serials(all)) << "after change " << step;
                const std::vector<object> first_two = cast(origin, direction, 2, layers);
                EXPECT_EQ(first_two.size(), std::min<size_t>(2, all.size())) << "after change " << step;
            }
        }
    }
}

// A ray kept from one ask to the next gives what a fresh one gives, as its ends creep a few cm at a time past boxes,
// into and out of them and along their sides, and as boxes come onto it, go, move or change their layer halfway; so
// does one that counts only some of what it hits, as a thing's look passes over what stands within its own box.
TEST_F(queries, a_kept_ray_answers_as_a_fresh_one_as_its_ends_creep_and_the_boxes_change) {
    std::mt19937 chance{11};
    std::uniform_real_distribution<float> across{-6, 6}, size{0.2f, 2};
    for (int each = 0; each < 60; ++each)
        add_box("box", {across(chance), across(chance), across(chance)}, vec3{size(chance)});
    const object spare = add_box("spare", {20, 0, 0}, vec3{0.5f});
    const query_filter walls{.layers = all_layers_but(3), .triggers = false, .bodies = false};
    const auto first_met = [&](vec3 from, vec3 to) {
        const std::optional<cast_hit> hit = raycast(from, to - from, distance(from, to), walls);
        return hit ? hit->target : object{};
    };
    // Each is made halfway along a walk, with the ray's ends as they are then.
    const std::function<void(vec3, vec3)> changes[] = {
        [](vec3, vec3) {},
        [&](vec3 from, vec3 to) { spare.set_position((from + to) / 2.0f); },
        [&](vec3 from, vec3 to) { add_box("box", (from + to) / 2.0f, vec3{0.3f}); },
        [&](vec3, vec3) { spare.set_position({20, 0, 0}); },
        [&](vec3 from, vec3 to) { first_met(from, to).destroy(); },
        [&](vec3 from, vec3 to) { first_met(from, to).set_layer(3); },
        [&](vec3 from, vec3 to) {
            const object met = first_met(from, to);
            met.set_position(met.position() + vec3{0.02f, 0, 0});
        },
    };
    // Only what it hits over a metre and a half on, or the spare box anywhere.
    const auto counts = [&](const collider& met, float at) { return at > 1.5f || met.self() == spare; };
    kept_ray kept, kept_counted;
    int hits = 0, asks = 0, counted = 0;
    for (int walk = 0; walk < 70; ++walk) {
        // Both ends creep 3 cm an ask, about as she and the lens do as she walks.
        vec3 from{across(chance), across(chance), across(chance)}, to{across(chance), across(chance), across(chance)};
        const vec3 from_way = normalized(vec3{across(chance), across(chance), across(chance)}) * 0.03f;
        const vec3 to_way = normalized(vec3{across(chance), across(chance), across(chance)}) * 0.03f;
        for (int step = 0; step < 100; ++step, from += from_way, to += to_way) {
            if (step == 50) {
                changes[walk % std::size(changes)](from, to);
                run_frames(1);
            }
            const bool fresh = ray_hits(from, to - from, distance(from, to), walls);
            ASSERT_EQ(ray_hits(from, to - from, distance(from, to), walls, kept), fresh)
                << "walk " << walk << ", step " << step;
            const bool fresh_counted = ray_hits(from, to - from, distance(from, to), walls, counts);
            ASSERT_EQ(ray_hits(from, to - from, distance(from, to), walls, counts, kept_counted), fresh_counted)
                << "counted, walk " << walk << ", step " << step;
            hits += fresh;
            counted += fresh_counted;
            ++asks;
        }
    }
    // Enough of both for the answers to have changed often on the way.
    EXPECT_GT(hits, asks / 5);
    EXPECT_LT(hits, asks * 4 / 5);
    EXPECT_GT(counted, asks / 10);
    EXPECT_LT(counted, hits);
}

// A check whether a ray meets anything stops at the first thing that it meets: not at a box of the tree that it only
// crosses, as it does a turned post's box before that post, and never beyond its reach.
TEST_F(queries, a_ray_meets_what_lies_on_it_not_the_boxes_round_things_beside_it) {
    struct layout {
        bool wall;  // across the way, 6 m on
        float reach;
        bool met;
    };
    const layout cases[] = {{false, 10, false}, {true, 10, true}, {true, 5, false}};
    for (const layout& each : cases) {
        // Turned 45 degrees about the ray, its box reaches over the ray; the post stays 0.27 m clear of it.
        const object post = add_box("post", {0.4f, 0.4f, 3}, {0.6f, 0.6f, 0.6f});
        post.set_rotation(glm::angleAxis(radians(45.0f), world_forward));
        const object wall = each.wall ? add_box("wall", {0, 0, 6}, vec3{1}) : object{};
        for (const query_filter filter : {query_filter{}, query_filter{.triggers = false, .bodies = false}}) {
            EXPECT_EQ(ray_hits({}, world_forward, each.reach, filter), each.met)
                << each.wall << " " << each.reach << " " << filter.bodies;
            EXPECT_EQ(raycast({}, world_forward, each.reach, filter).has_value(), each.met);
        }
        post.destroy();
        if (wall) wall.destroy();
        run_frames(1);
    }
}

TEST_F(notices, a_trigger_tells_both_sides_once_whatever_happens_inside) {
    const auto zone = add_box("zone", {0, 0, 0}, vec3{2}, true).add<diary>();
    const auto ball = add_ball({1.4f, 1.4f, 0}, 0.5f);
    const auto own = ball->self().add<diary>();
    ball->use_gravity = false;
    run_steps(2);
    EXPECT_THAT(own->lines, IsEmpty());

    ball->self().set_position({1.2f, 1.2f, 0});
    run_steps(2);
    ball->set_kinematic(true);
    const object carrier = object::create("carrier");
    ball->self().set_parent(carrier);
    run_steps(2);
    carrier.move({5, 0, 0});
    run_steps(2);
    EXPECT_THAT(own->lines, ElementsAre("enter zone", "exit zone"));
    EXPECT_THAT(zone->lines, ElementsAre("enter ball", "exit ball"));
}

// Counts the steps of an overlap; one that is told to brings another along while it hears, which hears that notice too.
struct stays : component, physics_listener {
    void on_trigger_stay(object /*other*/) override {
        ++heard;
        if (std::exchange(bring_another, false)) self().add<stays>();
    }

    int heard = 0;
    bool bring_another = false;
};

// Who hears an overlap is kept from step to step, which must follow a listener that joins either side: one added
// between steps, and one added by a listener while it is told.
TEST_F(notices, each_listener_on_either_side_hears_every_step_of_an_overlap_from_when_it_joins) {
    const object zone = add_box("zone", {0, 0, 0}, vec3{2}, true);
    const auto ball = add_ball({0, 0, 0}, 0.5f);
    ball->set_kinematic(true);
    const auto first = zone.add<stays>();
    run_steps(3);
    const auto second = ball->self().add<stays>();
    second->bring_another = true;
    run_steps(2);
    const auto third = zone.add<stays>();
    run_steps(1);

    const std::vector<ref<stays>> on_ball = ball->self().get_all<stays>();
    ASSERT_EQ(on_ball.size(), 2u);
    EXPECT_EQ(first->heard, 5);
    EXPECT_EQ(second->heard, 3);
    EXPECT_EQ(on_ball[1]->heard, 3);
    EXPECT_EQ(third->heard, 1);
}

// An overlap that nobody hears is not told again while no component joins or leaves an object: a listener that then
// joins either side, or the body that carries it, must hear it stay from the next step on.
TEST_F(notices, a_listener_that_joins_an_unheard_overlap_hears_it_stay) {
    const object zone = add_box("zone", {0, 0, 0}, vec3{2}, true);
    const object cart = object::create("cart");
    cart.add<rigid_body>()->set_kinematic(true);
    const object ball = add_box("ball", {}, vec3{0.5f});
    ball.set_parent(cart);
    run_steps(3);
    const auto on_ball = ball.add<stays>();
    run_steps(2);
    const auto on_cart = cart.add<stays>();
    run_steps(2);
    const auto on_zone = zone.add<stays>();
    run_steps(1);
    EXPECT_EQ(on_ball->heard, 5);
    EXPECT_EQ(on_cart->heard, 3);
    EXPECT_EQ(on_zone->heard, 1);
}

// Bodies look for triggers among the triggers alone, which must follow a box that becomes one, moves, or stops being
// one.
TEST_F(notices, a_box_is_met_as_a_trigger_only_while_it_is_one) {
    const object box = add_box("zone", {0, 0, 0}, vec3{2});
    const auto zone = box.add<diary>();
    const auto ball = add_ball({5, 0, 0}, 0.5f);
    const auto own = ball->self().add<diary>();
    ball->set_kinematic(true);
    run_steps(2);
    box.get<box_collider>()->set_trigger(true);
    run_steps(2);
    box.set_position({5, 0, 0});
    run_steps(2);
    box.get<box_collider>()->set_trigger(false);
    run_steps(2);
    box.get<box_collider>()->set_trigger(true);
    run_steps(2);
    EXPECT_THAT(own->lines, ElementsAre("enter zone", "exit zone", "enter zone"));
    EXPECT_THAT(zone->lines, ElementsAre("enter ball", "exit ball", "enter ball"));
}

// A body that stands still meets again what it met, unless something near it changed: each change near a resting
// trigger must still be told, and one far off must not make it tell anything.
TEST_F(notices, a_resting_trigger_still_hears_every_change_near_it) {
    const auto door = add_ball({0, 0, 0}, 1);
    door->set_kinematic(true);
    door->self().get<sphere_collider>()->set_trigger(true);
    const auto heard = door->self().add<diary>();
    const object wall = add_box("wall", {0.5f, 0, 0}, vec3{0.5f});
    wall.set_layer(4);
    const auto walker = add_ball({3, 0, 0}, 0.2f);
    walker->use_gravity = false;
    run_steps(3);
    const struct {
        std::function<void()> change;
        const char* told;  // the line it adds, or none
    } changes[] = {
        {[] { add_box("far", {30, 0, 0}, vec3{1}).set_position({31, 0, 0}); }, nullptr},
        {[&] { wall.set_position({5, 0, 0}); }, "exit wall"},
        {[&] { wall.set_position({0.5f, 0, 0}); }, "enter wall"},
        {[] { ignore_layer_pair(4, 0); }, "exit wall"},
        {[] { ignore_layer_pair(4, 0, false); }, "enter wall"},
        {[&] { walker->self().set_position({0.8f, 0, 0}); }, "enter ball"},
        {[&] { walker->self().set_position({3, 0, 0}); }, "exit ball"},
        {[] { add_box("crate", {0, 0.5f, 0}, vec3{0.3f}); }, "enter crate"},
        {[&] { wall.get<box_collider>()->enabled = false; }, nullptr},  // a collider put away tells nothing
        {[&] { wall.get<box_collider>()->enabled = true; }, "enter wall"},
    };
    std::vector<std::string> expected = heard->lines;
    for (const auto& [change, told] : changes) {
        change();
        run_steps(3);
        if (told) expected.emplace_back(told);
        EXPECT_EQ(heard->lines, expected) << "after the change told as " << (told ? told : "nothing");
    }
}

// A search passes by the bodies that stand still and keeps what they met: one that stops being a mover, as its body
// is put away and leaves it a static collider, must no longer be met by anything that stands still either.
TEST_F(notices, a_resting_body_put_away_is_left_and_heard_no_more) {
    const object zone = add_box("zone", {0, 0, 0}, vec3{2}, true);
    const auto heard = zone.add<diary>();
    const auto count = zone.add<stays>();
    const auto ball = add_ball({0, 0, 0}, 0.5f);
    ball->set_kinematic(true);
    add_ball({0.5f, 0, 0}, 0.2f)->set_kinematic(true);  // another resting in it, which keeps its own
    run_steps(3);
    ball->enabled = false;
    run_steps(1);
    const int stays = count->heard;
    run_steps(3);
    EXPECT_THAT(heard->lines, ElementsAre("enter ball", "enter ball", "exit ball"));
    EXPECT_EQ(count->heard, stays + 3);
}

// What a moving trigger may meet is found round its box once and kept while it stays near there: creeping a little in
// each step, it must still meet what it comes to, what is put in its way and what another body brings to it.
TEST_F(notices, a_creeping_trigger_meets_what_it_comes_to_and_what_comes_to_it) {
    const auto door = add_ball({0, 0, 0}, 0.5f);
    door->set_kinematic(true);
    door->self().get<sphere_collider>()->set_trigger(true);
    const auto heard = door->self().add<diary>();
    add_box("crate", {2, 0, 0}, vec3{1});
    const auto walker = add_ball({8, 0, 0}, 0.2f);
    walker->use_gravity = false;
    walker->self().set_name("walker");
    constexpr float creep = 0.02f;  // m a step, well within what is found round it at once
    for (int step = 1; step <= 300; ++step) {
        door->self().set_position({creep * static_cast<float>(step), 0, 0});
        if (step == 170) add_box("late", {4.2f, 0, 0}, vec3{0.4f});  // just ahead of it, at x 3.4
        if (step == 230) walker->self().set_position({5.2f, 0, 0});  // beside it, at x 4.6
        if (step == 235) walker->self().set_position({8, 0, 0});
        run_steps(1);
    }
    EXPECT_THAT(heard->lines,
                ElementsAre("enter crate", "exit crate", "enter late", "enter walker", "exit walker", "exit late"));
}

// A moving body whose search found nothing round it, and which stays within the box searched, is passed by, as a
// turning wheel's cabins are in the sky; one that found something there must still meet it in the very step that it
// comes to it, and leave it in the step that it goes.
TEST_F(notices, a_mover_meets_what_lay_round_it_in_the_step_it_comes_to_it) {
    const object zone = add_box("zone", {0, 0, 0}, vec3{1}, true);
    const auto heard = zone.add<diary>();
    const auto ball = add_ball({0.85f, 0, 0}, 0.2f);  // 0.15 m off, within what is searched round it
    ball->set_kinematic(true);
    const auto lone = add_ball({6, 0, 0}, 0.2f);  // nothing round it
    lone->set_kinematic(true);
    run_steps(2);
    const struct {
        float x;
        std::vector<std::string> lines;
    } steps[] = {{0.84f, {}}, {0.68f, {"enter ball"}}, {0.7f, {"enter ball"}}, {0.85f, {"enter ball", "exit ball"}}};
    for (const auto& [x, lines] : steps) {
        ball->self().set_position({x, 0, 0});
        lone->self().set_position({6 + (0.85f - x) / 4, 0, 0});
        run_steps(1);
        EXPECT_EQ(heard->lines, lines) << "at " << x;
    }
}

// A change of something that is no trigger is told only to the triggers round it, and a moving body notes its
// triggers apart from its other colliders: a cart that carries a trigger between two solids past a resting body and a
// resting trigger must bring each of them what it meets, and nothing else.
TEST_F(notices, a_trigger_carried_among_solids_meets_what_rests_in_its_way) {
    const auto post = add_ball({0, 0, 0}, 0.3f);
    post->set_kinematic(true);
    const auto gate = add_ball({2, 0, 1}, 0.3f);
    gate->set_kinematic(true);
    gate->self().get<sphere_collider>()->set_trigger(true);
    const auto post_heard = post->self().add<diary>(), gate_heard = gate->self().add<diary>();
    const object cart = object::create("cart");
    cart.set_position({-4, 0, 0});
    cart.add<rigid_body>()->set_kinematic(true);
    for (const auto& [name, side, trigger] :
         {std::tuple{"front", 1.0f, false}, {"zone", 0, true}, {"back", -1, false}}) {
        const object part = add_box(name, {}, vec3{0.3f}, trigger);
        part.set_parent(cart);
        part.set_local_position({0, 0, side});
    }
    run_steps(3);
    for (int step = 1; step <= 80; ++step) {
        cart.set_position({-4 + 0.1f * static_cast<float>(step), 0, 0});
        run_steps(1);
    }
    EXPECT_THAT(post_heard->lines, ElementsAre("enter zone", "exit zone"));
    EXPECT_THAT(gate_heard->lines, ElementsAre("enter front", "exit front"));
}

TEST_F(notices, a_contact_is_told_once_with_its_speed) {
    const auto floor = add_floor().add<diary>();
    const auto own = add_ball({0, 1.1f, 0})->self().add<diary>();
    run_seconds(4);
    EXPECT_THAT(own->lines, ElementsAre("touch floor"));
    EXPECT_THAT(floor->lines, ElementsAre("touch ball"));
    EXPECT_THAT(own->last.normal, is_near(world_up, 0.01f));
    EXPECT_NEAR(own->last.relative_velocity.y, 4.4f, 0.3f);
}

// A pair that sleeps keeps its touch from step to step unread: each time one ball is lifted off the floor that it
// sleeps on, by a few centimetres or a metre, and lands again, that is a new touch, while its neighbour, asleep on the
// same floor, is told nothing more.
TEST_F(notices, a_sleeper_lifted_off_its_floor_is_told_of_its_landing_and_its_sleeping_neighbour_of_nothing) {
    const auto floor = add_floor().add<diary>();
    const auto lifted = add_ball({0, 1.1f, 0});
    const auto own = lifted->self().add<diary>();
    const auto neighbour = add_ball({2, 1.1f, 0})->self().add<diary>();
    run_seconds(4);  // both asleep by now
    for (const float lift : {0.05f, 1.0f}) {
        lifted->self().set_position({0, 0.1f + lift, 0});
        run_seconds(4);
    }
    EXPECT_THAT(own->lines, ElementsAre("touch floor", "touch floor", "touch floor"));
    EXPECT_THAT(neighbour->lines, ElementsAre("touch floor"));
    EXPECT_EQ(floor->lines.size(), 4);
}

}  // namespace
}  // namespace talvik
