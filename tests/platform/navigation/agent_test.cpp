#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/navigation/nav_surface.h"
#include "platform/scene/query.h"
#include "support/physics_yard.h"
#include "support/scene_test.h"

namespace talvik {
namespace {

struct agents : scene_test {
    agents() { lay_out(); }

    static void lay_out() {
        add_floor(40);
        object::create("paths").add<nav_surface>();
    }

    static ref<nav_agent> add_walker(vec3 position) { return add_person(position)->self().add<nav_agent>(); }

    // One standing at `stands` whom walkers go round, as the player is; `firm` if she is not to be pushed.
    static object add_standing(vec3 stands, bool firm) {
        const auto person = add_person(stands);
        const auto obstacle = person->self().add<nav_obstacle>();
        obstacle->radius = 0.42f;
        obstacle->firm = firm;
        return person->self();
    }

    // How near `walker` comes to `other` in that time.
    static float closest_within(float duration, object walker, object other) {
        float closest = INFINITY;
        for (float time = 0; time < duration; time += frame_time) {
            run_frame();
            closest = std::min(closest, length(flattened(walker.position() - other.position())));
        }
        return closest;
    }

    static uint64_t run_crowd() {
        seed_random(7);
        const auto anywhere = [](float height) { return vec3{random_float(-9, 9), height, random_float(-9, 9)}; };
        for (const float side : {-10.0f, 10.0f}) {
            add_box("wall", {side, 2, 0}, {1, 4, 21});
            add_box("wall", {0, 2, side}, {21, 4, 1});
        }
        std::vector<ref<nav_agent>> walkers;
        for (int i = 0; i < 30; ++i) {
            walkers.push_back(add_walker(anywhere(0)));
            i % 2 ? add_ball(anywhere(2), 0.3f, 0.5f) : add_box("crate", anywhere(2), vec3{0.5f}).add<rigid_body>();
        }
        for (int round = 0; round < 1000; ++round) {
            random_pick(walkers)->set_destination(anywhere(0));
            run_steps(10);
        }
        return state_hash();
    }
};

TEST_F(agents, go_round_walls_and_up_ramps_and_arrive_on_the_spot) {
    add_box("wall", {0, 1, 3}, {8, 2, 0.3f});
    add_box("stage", {0, 0.5f, 12}, {6, 1, 4});
    add_box("ramp", {0, 0.41f, 9.04f}, {2, 0.2f, 2.236f}).set_euler({-26.57f, 0, 0});
    const auto walker = add_walker({0, 0, 0});
    for (int frame = 0; frame < 60 * 9; ++frame) {
        walker->set_destination({1.5f, 1, 12});
        run_frame();
    }
    EXPECT_THAT(walker->self().position(), is_near({1.5f, 1, 12}, 0.02f));
    EXPECT_EQ(walker->velocity(), vec3{});
}

TEST_F(agents, stand_as_high_as_a_body_and_let_go_when_switched_off) {
    const auto walker = add_walker({0, 0.4f, 0});
    const auto other = add_person({3, 0.4f, 0});
    walker->stopping_distance = 2;
    walker->set_destination({-10, 0, 0});
    run_seconds(6);
    EXPECT_NEAR(walker->self().position().y, other->self().position().y, 0.002f);
    EXPECT_THAT(walker->self().position().x, testing::AllOf(testing::Lt(-8.1f), testing::Gt(-9)));
    EXPECT_NEAR(walker->self().euler().y, 270, 1);

    const vec3 stopped = walker->self().position();
    walker->enabled = false;
    walker->set_destination({});
    walker->self().move(world_up);
    run_seconds(2);
    EXPECT_FALSE(walker->destination());
    EXPECT_THAT(walker->self().position(), is_near(stopped, 0.01f));
}

TEST_F(agents, pass_each_other) {
    const auto first = add_walker({0, 0, -5}), second = add_walker({0, 0, 5});
    first->set_destination({0, 0, 5});
    second->set_destination({0, 0, -5});
    EXPECT_GT(closest_within(6, first->self(), second->self()), 0.7f);
    EXPECT_THAT(first->self().position(), is_near({0, 0, 5}, 0.05f));
}

// A free body on the way, or on the spot itself, whom the walker's guided body would shove aside: a firm one she
// slides round or stops against, and it stays where it stood.
TEST_F(agents, slide_round_or_stop_against_a_firm_body_and_never_move_it) {
    constexpr float touching = 0.84f;  // m between two bodies' axes
    const struct {
        vec3 stands;
        bool firm;
        bool arrives;
    } cases[] = {{{0, 0, 5}, true, false}, {{0.3f, 0, 2}, true, true}, {{0, 0, 5}, false, true}};
    for (const auto& [stands, firm, arrives] : cases) {
        reset_scene();
        lay_out();
        const object person = add_standing(stands, firm);
        const auto walker = add_walker({0, 0, -2});
        walker->set_destination({0, 0, 5});
        const float closest = closest_within(8, walker->self(), person);
        const float moved = length(flattened(person.position() - stands));
        EXPECT_EQ(distance(walker->self().position(), {0, 0, 5}) < 0.05f, arrives) << stands.x << " " << firm;
        // Held off by her on the spot itself, she has come as near as she will.
        EXPECT_EQ(walker->held_at_end(), firm && !arrives) << stands.x << " " << firm;
        if (!firm) {
            EXPECT_GT(moved, 0.5f) << "shoved off the spot";
            continue;
        }
        EXPECT_GT(closest, touching - 0.001f) << stands.x;
        EXPECT_LT(moved, 0.001f) << stands.x;
    }
}

// A firm body a little aside of the way, toward a wall that leaves no room between them, so that the walker first turns
// to that side: she steps round her on the other side, never into her, and arrives. With somebody else standing on
// that side, there is no room round her: the way is planned round where the two stand, and she arrives by it all the
// same, never walking into either.
TEST_F(agents, step_round_a_firm_body_on_the_side_with_room_or_take_another_way) {
    constexpr float touching = 0.84f;  // m between two bodies' axes
    const struct {
        float wall_at;         // m aside of the way, across it
        bool somebody_beside;  // on the side with room
        bool arrives;
    } cases[] = {{1.2f, false, true}, {-1.2f, false, true}, {1.2f, true, true}};
    for (const auto& [wall_at, somebody_beside, arrives] : cases) {
        reset_scene();
        lay_out();
        add_box("wall", {wall_at, 1, 1}, {0.3f, 2, 4});
        const float aside = wall_at > 0 ? 0.1f : -0.1f;  // toward the wall, so that the walker first turns there
        const vec3 stands{aside, 0, 1};
        const object person = add_standing(stands, true);
        const object other = somebody_beside ? add_standing({-wall_at, 0, 1}, true) : object{};
        const auto walker = add_walker({0, 0, -3});
        walker->set_destination({0, 0, 5});
        float closest = INFINITY, closest_other = INFINITY;
        for (float time = 0; time < 10; time += frame_time) {
            run_frame();
            closest = std::min(closest, length(flattened(walker->self().position() - person.position())));
            if (other)
                closest_other =
                    std::min(closest_other, length(flattened(walker->self().position() - other.position())));
        }
        EXPECT_GT(closest, touching - 0.001f) << wall_at;
        EXPECT_GT(closest_other, touching - 0.001f) << wall_at;
        EXPECT_EQ(distance(walker->self().position(), {0, 0, 5}) < 0.05f, arrives) << wall_at;
        EXPECT_LT(length(flattened(person.position() - stands)), 0.001f) << wall_at;
    }
}

// A firm body just aside of the way, at the corner of a block that stands beyond her, as the player at the head of an
// aisle between desks: the line from the walker to her points past her into the block, but the way goes on along the
// aisle. The walker steps round her on the aisle's side and on along it, never turning back, and arrives.
TEST_F(agents, step_round_a_firm_body_on_the_way_on_and_never_turn_back) {
    constexpr float touching = 0.84f;  // m between two bodies' axes
    for (const float side : {1.0f, -1.0f}) {
        reset_scene();
        lay_out();
        add_box("desks", {-3.45f, 1, -1.9f * side}, {5.1f, 2, 2.2f});
        const vec3 stands{0, 0, 0};
        const object person = add_standing(stands, true);
        const auto walker = add_walker({4, 0, 0.45f * side});
        walker->set_destination({-5, 0, 0.45f * side});
        float closest = INFINITY, farthest_on = 4;
        bool turned_back = false;
        for (float time = 0; time < 6; time += frame_time) {
            run_frame();
            const vec3 at = walker->self().position();
            closest = std::min(closest, length(flattened(at - person.position())));
            turned_back |= at.x > farthest_on + 0.02f;
            farthest_on = std::min(farthest_on, at.x);
        }
        EXPECT_GT(closest, touching - 0.001f) << side;
        EXPECT_FALSE(turned_back) << side;
        EXPECT_THAT(walker->self().position(), is_near({-5, 0, 0.45f * side}, 0.05f)) << side;
        EXPECT_LT(length(flattened(person.position() - stands)), 0.001f) << side;
    }
}

// A firm body in a doorway, with no room to go round her. Where the wall ends a few metres off, the way is planned
// round where she stands, round the wall's end, and the walker takes it at once. Where the wall closes the floor off,
// there is no other way: the walker waits before her, turned to her, and soon tells her owner that she has been held
// too long, never walking into her nor moving her; once she steps out of the doorway, it goes on through it.
TEST_F(agents, take_another_way_past_a_firm_body_in_a_doorway_or_wait_for_her_turned_to_her) {
    constexpr float touching = 0.84f;  // m between two bodies' axes
    for (const float wall_length : {4.0f, 19.5f}) {
        reset_scene();
        lay_out();
        const bool closed = wall_length > 10;
        for (const float side : {-1.0f, 1.0f}) {
            add_box("wall", {side * (0.6f + wall_length / 2), 1, 2}, {wall_length, 2, 0.3f});
        }
        const vec3 stands{0, 0, 2};
        const object person = add_standing(stands, true);
        const auto walker = add_walker({0, 0, -2});
        walker->set_destination({0, 0, 6});
        bool held_long = false;
        float closest = INFINITY;
        for (float time = 0; time < 8; time += frame_time) {
            run_frame();
            closest = std::min(closest, length(flattened(walker->self().position() - person.position())));
            held_long |= walker->held_too_long();
        }
        EXPECT_GT(closest, touching - 0.001f) << wall_length;
        EXPECT_LT(length(flattened(person.position() - stands)), 0.001f) << wall_length;
        EXPECT_EQ(held_long, closed) << wall_length;
        if (!closed) {
            EXPECT_THAT(walker->self().position(), is_near({0, 0, 6}, 0.05f));
            continue;
        }
        EXPECT_TRUE(walker->no_way_past());
        EXPECT_LT(length(flattened(walker->self().position() - stands)), touching + 0.3f);
        EXPECT_LT(angle_between(walker->self().forward(), normalized(flattened(stands - walker->self().position()))),
                  5);

        person.set_position({3, 0, 4});
        run_seconds(5);
        EXPECT_THAT(walker->self().position(), is_near({0, 0, 6}, 0.05f));
        EXPECT_EQ(walker->held_up_for(), 0);
        EXPECT_FALSE(walker->no_way_past());
    }
}

TEST_F(agents, plan_round_a_hole_for_as_long_as_it_is_carved) {
    const auto obstacle = object::create("pillar").add<nav_obstacle>();
    obstacle->radius = 2;
    obstacle->carve = true;
    run_seconds(1);
    EXPECT_FALSE(nearest_walkable({}, 1.5f));
    const auto walker = add_walker({0, 0, -6});
    walker->set_destination({0, 0, 6});
    EXPECT_GT(closest_within(8, walker->self(), obstacle->self()), 2);
    EXPECT_THAT(walker->self().position(), is_near({0, 0, 6}, 0.05f));

    obstacle->carve = false;
    run_frame();
    EXPECT_THAT(nearest_walkable({0, 1, 0}, 1.5f), testing::Optional(is_near({})));
}

// One that the level puts there carves from the mesh's first bake, as a wall does, and the mesh is not baked again; one
// put down later carves once it has stood for a moment.
TEST_F(agents, carve_from_the_first_bake_where_the_level_put_them) {
    for (const bool from_the_start : {true, false}) {
        reset_scene();
        lay_out();
        if (!from_the_start) run_frame();
        const auto obstacle = object::create("pillar").add<nav_obstacle>();
        obstacle->radius = 2;
        obstacle->carve = true;
        run_frame();
        const int baked = walkable_mesh_version();
        EXPECT_EQ(nearest_walkable({}, 1.5f).has_value(), !from_the_start) << from_the_start;
        run_seconds(1);
        EXPECT_FALSE(nearest_walkable({}, 1.5f)) << from_the_start;
        EXPECT_EQ(walkable_mesh_version() == baked, from_the_start) << from_the_start;
    }
}

// One who stands still keeps her footing from frame to frame, but a floor that rises or sinks under her carries her.
TEST_F(agents, stand_on_a_floor_that_moves_under_them_while_they_stand_still) {
    const object slab = add_box("slab", {0, 0.05f, 0}, {6, 0.1f, 6});
    const auto walker = add_walker({0, 0.1f, 0});
    run_seconds(1);
    const float standing = walker->self().position().y;
    EXPECT_NEAR(standing, 0.1f, 0.01f);
    for (const float rise : {0.04f, -0.03f}) {
        slab.move(world_up * rise);
        run_frame();
        EXPECT_NEAR(walker->self().position().y, standing + rise, 0.002f) << rise;
        run_frame();
        EXPECT_NEAR(walker->self().position().y, standing + rise, 0.002f) << rise;
        slab.move(-world_up * rise);
        run_frame();
    }
    EXPECT_NEAR(walker->self().position().y, standing, 0.002f);
}

TEST_F(agents, find_no_ground_inside_a_block_that_came_later_or_beyond_the_edge) {
    run_frame();
    add_box("house", {10, 3, 10}, {8, 6, 8});
    run_frame();
    EXPECT_FALSE(nearest_walkable({10, 0, 10}, 2));
    EXPECT_FALSE(add_walker({})->warp({30, 0, 0}));
    EXPECT_GT(find_path({10, 0, 4}, {10, 0, 16}).size(), 2u);
}

TEST_F(agents, and_loose_bodies_end_two_long_runs_in_the_same_state) {
    const uint64_t first = run_crowd();
    reset_scene();
    lay_out();
    EXPECT_EQ(run_crowd(), first);
}

}  // namespace
}  // namespace talvik
