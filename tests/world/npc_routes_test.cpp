/*
 * Puts townspeople on a small walkable mesh with hand-made routes and runs the game frame by frame
 * to see where they walk, pause, sit, chase and leave. The base fixture lays the floor, builds
 * routes and wakes a person; one derived fixture adds a desk and an hour of the day, the other a
 * player with money and a bag. Cases set fields or call a behaviour method directly, then poll a
 * condition against game time. The clock, the screen state and the current chaser live outside the
 * people, so what one guard does is visible to the next.
 */
#include "avatar/cs_body.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "state/cs_ref.h"
#include "state/kissing.h"
#include "support/hud_test.h"
#include "support/physics_yard.h"
#include "world/cs_action.h"
#include "world/cs_npc.h"

namespace talvik {
namespace {

// A townsperson on an open floor with a walkable mesh, and the routes that she is given.
class walker : public hud_test {
protected:
    walker() {
        add_floor(40);
        object::create("paths").add<nav_surface>();
    }

    // Waypoints facing +X, by name and place.
    static object add_route(std::string_view name, std::initializer_list<std::pair<std::string_view, vec3>> points) {
        // The waypoints hang under a child named "all_wp", not under the route itself, which
        // leaves room beside them for other children such as the guards' arrest spot.
        const object route = object::create(name);
        const object all = object::create("all_wp");
        all.set_parent(route);
        for (const auto& [wp_name, at] : points) {
            const object point = object::create(wp_name);
            point.set_pose(at, from_euler(0, 90, 0));
            point.set_parent(all);
        }
        return route;
    }

    // Spawns the body inactive and wakes it last, so that its behaviour, its route and whatever
    // `prepare` changes are in place before activation. A value that activation itself sets has to
    // be written again afterwards, as some cases do with next_wp.
    static ref<cs_npc> add(vec3 at, npc_behavior kind, object route, auto prepare) {
        const object crowd = object::create("npc_creator");
        const object body = spawn_inactive("templates/npc");
        body.set_parent(crowd);
        body.set_position(at);
        const auto npc = body.get<cs_npc>();
        npc->behavior = kind;
        npc->obj_wp = route;
        prepare(*npc);
        body.set_active(true);
        return npc;
    }
    static ref<cs_npc> add(vec3 at, npc_behavior kind, object route) {
        return add(at, kind, route, [](cs_npc&) {});
    }

    // Time is game time, and `done` is asked before each frame, so a condition that already holds
    // costs no frame. It is asked once more for the result, even after it has returned true, so a
    // condition with side effects must bear one extra call.
    static bool run_until(auto done, float most) {
        for (const float end = game_time() + most; !done() && game_time() < end;) run_frame();
        return done();
    }

    // Needs a living person and a next_wp inside her array; conditions that may outlive her test
    // the reference first.
    static std::string heading_for(const ref<cs_npc>& npc) { return npc->wp_array[npc->next_wp].name(); }

    // f_npc_restore is a routine started on the HUD object, so the talk may not be over when this
    // returns: callers run some more time before they look at her.
    static void talk(const ref<cs_npc>& npc, float duration) {
        npc->f_npc_disable();
        run_seconds(duration);
        start_routine(cs_hud::gui_ref, npc->f_npc_restore());
    }
};

TEST_F(walker, visits_every_waypoint_and_leaves_by_the_last) {
    const object route = add_route(
        "wp_visit", {{"wp_a", {3, 0, 0}}, {"wp_b", {3, 0, 3}}, {"wp_c", {0, 0, 3}}, {"wp_return", {-3, 0, 3}}});
    const auto npc = add({0, 0, 0}, npc_behavior::visitor, route);
    std::vector<std::string> visited;
    const bool gone = run_until(
        [&] {
            // She is destroyed once she has left, so an empty reference is the sign of success and
            // has to be tested before anything is read from her.
            if (!npc) return true;
            const std::string name = heading_for(npc);
            const bool standing = npc->sub_behavior == npc_sub_behavior::wait;
            // A pause lasts many frames, so a name is noted only when it differs from the last one
            // noted.
            if (standing && (visited.empty() || visited.back() != name)) visited.push_back(name);
            return false;
        },
        60);
    ASSERT_TRUE(gone);
    // The middle of a visitor's route is shuffled, so all names but the last are sorted before the
    // comparison. The last stays where it was found, which proves that she leaves by wp_return.
    std::ranges::sort(visited.begin(), visited.end() - 1);
    EXPECT_THAT(visited, testing::ElementsAre("wp_a", "wp_b", "wp_c", "wp_return"));
}

TEST_F(walker, a_visitor_keeps_only_her_way_out_in_place) {
    for (const int seed : {1, 2, 3}) {
        seed_random(seed);
        std::vector<object> points;
        for (const char* name : {"a", "b", "c", "d", "wp_return"}) points.push_back(object::create(name));
        const std::vector<object> before = points;
        cs_npc::f_array_shuffle(points);
        // Each of the first four must have moved, not merely the order as a whole; three seeds
        // make a lucky shuffle an unlikely reason to pass.
        for (int i = 0; i < 4; ++i) EXPECT_NE(points[i], before[i]) << "seed " << seed;
        EXPECT_EQ(points[4], before[4]);
    }
    // With two entries the last is fixed and the one before it has nothing to change places with,
    // so the list must come back as it was.
    std::vector<object> two{object::create("a"), object::create("b")};
    const std::vector<object> kept = two;
    cs_npc::f_array_shuffle(two);
    EXPECT_EQ(two, kept);
}

TEST_F(walker, a_loop_goes_round_from_the_second_waypoint) {
    const object route = add_route("wp_round", {{"wp_a", {0, 0, 0.1f}}, {"wp_b", {3, 0, 0}}, {"wp_c", {3, 0, 3}}});
    const auto npc = add({0, 0, 0}, npc_behavior::route, route);
    // She starts 0.1 m from wp_a, so heading there first would be a walk to where she already
    // stands. The later wait for wp_b shows that the index wraps from the last waypoint to the
    // first and goes on.
    EXPECT_EQ(heading_for(npc), "wp_b");
    ASSERT_TRUE(run_until([&] { return heading_for(npc) == "wp_c"; }, 20));
    ASSERT_TRUE(run_until([&] { return heading_for(npc) == "wp_a"; }, 20));
    ASSERT_TRUE(run_until([&] { return heading_for(npc) == "wp_b"; }, 20));
}

// Her feet keep pace with her walk, and come to the slowest pace of each gait as she stands, from leg to leg.
TEST_F(walker, her_stride_keeps_pace_with_her_walk_and_slows_as_she_stops) {
    const object route = add_route("wp_round", {{"wp_a", {0, 0, 0.1f}}, {"wp_b", {4, 0, 0}}, {"wp_c", {4, 0, 4}}});
    const auto npc = add({0, 0, 0}, npc_behavior::route, route);
    const auto pace = [&](std::string_view gait) { return npc->animator_comp->get_float(gait); };
    for (const char* next : {"wp_c", "wp_a"}) {
        // Seeing more than 0.7 first proves that the pace had risen, so the 0.45 read below is a
        // real slowing and not a value that never changed.
        ASSERT_TRUE(run_until([&] { return pace("walk_speed") > 0.7f; }, 10)) << next;
        ASSERT_TRUE(run_until([&] { return heading_for(npc) == next; }, 20));
        ASSERT_TRUE(run_until([&] { return npc->sub_behavior == npc_sub_behavior::wait; }, 20));
        run_seconds(0.5f);
        // The comparison is exact: within the half second the value has to arrive at 0.45, not
        // just draw near to it. The second leg checks that it rises and falls again.
        EXPECT_EQ(pace("walk_speed"), 0.45f) << next;
        EXPECT_EQ(pace("run_speed"), 0.75f);
    }
}

TEST_F(walker, turns_where_she_stands_when_somebody_is_on_her_waypoint) {
    // The crate covers x from 2.4 to 3.6 around wp_a, so she cannot reach the point itself and has
    // to settle for a place within 1.5 m of it.
    add_box("crate", {3, 0.5f, 0}, {1.2f, 1, 1.2f});
    const object route = add_route("wp_visit", {{"wp_a", {3, 0, 0}}, {"wp_return", {3, 0, 6}}});
    const auto npc = add({-1, 0, 0}, npc_behavior::route, route, [](cs_npc& made) { made.next_wp = 0; });
    // Activation leaves a route walker heading for her second waypoint, so the index is put back
    // to 0 before she is sent off.
    npc->next_wp = 0;
    npc->f_visitor_nextwp(false);
    ASSERT_TRUE(run_until([&] { return npc->sub_behavior == npc_sub_behavior::wait; }, 20));
    EXPECT_LT(distance(npc->self().position(), {3, 0, 0}), 1.5f);
    // Waypoints are made with a yaw of 90, and she must take that facing although she stopped
    // short of the point.
    EXPECT_LT(angle_between(npc->self().rotation(), from_euler(0, 90, 0)), 1.5f);
}

TEST_F(walker, two_who_stop_at_one_waypoint_stand_side_by_side) {
    // Both head for wp_b first, from places mirrored about the line to it, so their walks are
    // equally long and neither has a clear lead in claiming the spot.
    const object route = add_route("wp_visit", {{"wp_a", {0, 0, 0}}, {"wp_b", {4, 0, 0}}, {"wp_return", {8, 0, 0}}});
    const auto one = add({0, 0, 1}, npc_behavior::route, route);
    const auto other = add({0, 0, -1}, npc_behavior::route, route);
    ASSERT_TRUE(run_until(
        [&] { return one->sub_behavior == npc_sub_behavior::wait && other->sub_behavior == npc_sub_behavior::wait; },
        20));
    EXPECT_GT(length(flattened(one->self().position() - other->self().position())), 0.7f);
}

TEST_F(walker, is_put_back_when_thrown_up_while_walking) {
    const object route = add_route("wp_round", {{"wp_a", {0, 0, 0}}, {"wp_b", {8, 0, 0}}});
    const auto npc = add({0, 0, 0}, npc_behavior::route, route);
    run_seconds(1);
    const float height = npc->self().position().y;
    npc->self().move(world_up * 3.0f);
    // Two frames are too short for a fall of 3 m, so only being put back can bring her to the old
    // height. The walk to x = 8 afterwards shows that her path survived it.
    run_frames(2);
    EXPECT_NEAR(npc->self().position().y, height, 0.05f);
    ASSERT_TRUE(run_until([&] { return distance(npc->self().position(), {8, 0, 0}) < 0.5f; }, 15));
}

TEST_F(walker, stands_a_short_talk_at_a_shop_without_buying_twice) {
    const object route = add_route("wp_visit", {{"wp_shop_taiyaki", {0, 0, 0}}, {"wp_return", {6, 0, 0}}});
    // The idle counter is what brings on the next bite or sip, so a huge value keeps her from
    // using up what she buys while the case runs.
    const auto npc = add({0, 0, 0}, npc_behavior::route, route, [](cs_npc& made) { made.idle_counter = 100000; });
    npc->next_wp = 0;
    npc->f_visitor_nextwp(false);
    run_seconds(2.5f);
    ASSERT_EQ(npc->clothes_array[outfit::held].text(), "31002");
    // Emptying her hand makes a second purchase visible: if the end of the talk ran the shop stop
    // afresh, the text would be an item again instead of "0".
    npc->clothes_array[outfit::held] = {};  // she has given it away
    talk(npc, 0.2f);
    run_seconds(3);
    EXPECT_EQ(npc->clothes_array[outfit::held].text(), "0");
}

TEST_F(walker, finds_no_footing_off_the_mesh_and_stays_put) {
    const object route = add_route("wp_visit", {{"wp_a", {3, 0, 0}}, {"wp_return", {6, 0, 0}}});
    // The start is 20 m up and 60 m along z, away from the mesh. Only x and z are compared below,
    // so the case makes no demand on her height.
    const auto npc = add({0, 20, 60}, npc_behavior::visitor, route);
    run_frames(5);
    EXPECT_FALSE(npc->self().get<nav_agent>()->enabled);
    EXPECT_NEAR(npc->self().position().x, 0, 0.01f);
    EXPECT_NEAR(npc->self().position().z, 60, 0.01f);
}

TEST_F(walker, a_named_student_changes_her_shoes_indoors_and_back) {
    const object route = add_route(
        "wp_class", {{"wp_clothes_uwabaki", {0, 0, 0}}, {"wp_clothes_shoes", {3, 0, 0}}, {"wp_return", {6, 0, 0}}});
    gstats& record = cs_main::girls[1];
    const item_value own_shoes = record.bequip[outfit::shoes];
    const object body = spawn_inactive("templates/npc_girl");
    // The id ties this body to girls[1], whose record is read below, and is set before activation
    // like the other fields. The shared add() is not used because it spawns another template.
    body.get<cs_ref>()->ref_id = 1;
    body.set_parent(object::create("npc_creator"));
    const auto npc = body.get<cs_npc>();
    npc->behavior = npc_behavior::school;
    npc->obj_wp = route;
    body.set_active(true);
    ASSERT_TRUE(run_until([&] { return record.equip[outfit::shoes].text() == "72013"; }, 5));
    // The order of the two waits matters: her own shoes count as changed back only after the
    // indoor pair has been seen.
    ASSERT_TRUE(run_until([&] { return record.equip[outfit::shoes] == own_shoes; }, 20));
}

TEST_F(walker, a_lecturer_speaks_of_her_class_while_it_runs_and_patrols_after_it) {
    const auto npc = add({0, 0, 0}, npc_behavior::teacher1, {});
    const auto key = [&] { return npc->obj_h_dummy.get<cs_action>()->message; };
    // Read before the clock is touched, so the pass at hour 9 checks that her message is still the
    // one she started with, and the pass at 10 that the class has changed it.
    const std::string before = key();
    for (const auto& [hour, said] : {std::pair{9.0f, before}, {10.0f, std::string{"npcteacher1"}}}) {
        player.timecount = hour;
        run_seconds(1.1f);
        EXPECT_EQ(key(), said) << hour;
    }
    player.timecount = 11.5f;
    run_seconds(1.1f);
    // At 11.5 her behaviour itself is replaced, not only her message. She was given no route, so
    // she has to begin the patrol standing.
    EXPECT_EQ(npc->behavior, npc_behavior::patrol);
    EXPECT_EQ(npc->sub_behavior, npc_sub_behavior::wait);
    EXPECT_EQ(key(), "npcteacherpatrol");
}

TEST_F(walker, a_route_of_one_waypoint_still_takes_a_visitor_home) {
    const object route = add_route("wp_short", {{"wp_return", {4, 0, 0}}});
    const auto npc = add({0, 0, 0}, npc_behavior::visitor, route);
    // The argument is the delay before she sets off, here none. With a single waypoint there is no
    // other point to go by, and she must still be removed at the end.
    start_routine(npc->self(), npc->f_returnwp(0));
    EXPECT_TRUE(run_until([&] { return !npc; }, 20));
}

// The waitress has no stuck check: she must come within her 0.1 m of her place from wherever she starts, also from
// just outside the distance at which her path agent stops braking, and in shoes, which lift her off the floor.
TEST_F(walker, the_waitress_comes_within_a_tenth_of_a_metre_of_her_place) {
    const object route = add_route("wp_waitress", {{"wp_rest", {2, 0, 0}}});
    // Seven distances, each barefoot and shod, make fourteen runs. With 0.101 she starts at x =
    // 1.899, a millimetre outside the 0.1 m that she has to reach.
    for (const float off : {0.101f, 0.105f, 0.11f, 0.13f, 0.2f, 0.6f, 3.0f}) {
        for (const bool shod : {false, true}) {
            const auto npc = add({2 - off, 0, 0}, npc_behavior::waitress, route, [&](cs_npc& made) {
                made.clothes_array[outfit::shoes] = shod ? item_value{"72001"} : item_value{};
            });
            run_frames(2);
            npc->f_serve_return();
            EXPECT_TRUE(run_until([&] { return npc->sub_behavior == npc_sub_behavior::wait; }, 10))
                << off << " m off, " << (shod ? "in shoes" : "barefoot") << ", stopped at "
                << distance(npc->self().position(), {2, 0, 0}) << " m";
            // Removed, with a frame to let that take effect, so that she does not stand in the
            // place which the next one has to reach.
            npc->self().destroy();
            run_frame();
        }
    }
}

// A place set a hand's breadth from a counter, nearer to it than the walkable floor reaches, is the floor beside it.
TEST_F(walker, the_waitress_rests_on_the_floor_nearest_a_place_too_near_a_counter) {
    // The counter's near face is at x = 2.5, so the place at 2.3 is only 0.2 m from it. She may
    // stop up to 0.5 m from the place, but she has to stop and rest.
    add_box("counter", {3, 0.5f, 0}, {1, 1, 3});
    const object route = add_route("wp_waitress", {{"wp_rest", {2.3f, 0, 0}}});
    const auto npc = add({-1, 0, 0}, npc_behavior::waitress, route);
    run_frames(2);
    npc->f_serve_return();
    EXPECT_TRUE(run_until([&] { return npc->sub_behavior == npc_sub_behavior::wait; }, 10))
        << "stopped " << distance(npc->self().position(), {2.3f, 0, 0}) << " m from her place";
    EXPECT_LT(distance(npc->self().position(), {2.3f, 0, 0}), 0.5f);
}

// A pupil with a desk beside her study waypoint, and a way home.
class pupil : public walker {
protected:
    pupil() {
        // The desk's box is centred 0.5 m beyond wp_study, and its tag has to be set before a
        // pupil arrives and looks for a seat.
        add_box("trigger_sdesk", {2, 0.5f, 5.6f}, {0.5f, 0.5f, 0.5f}, true).set_tag("tag_bench");
        route = add_route(
            "wp_class",
            {{"wp_in", {-2, 0, 5}}, {"wp_study", {2, 0, 5.1f}}, {"wp_out", {-4, 0, 2}}, {"wp_return", {-6, 0, 2}}});
        // Ten is within study hours; cases move the clock to 11 to send her home.
        player.timecount = 10;
    }

    ref<cs_npc> seated() {
        const auto npc = add({-2, 0, 5}, npc_behavior::school, route);
        // EXPECT and not ASSERT, as a fatal assertion cannot be used in a function that returns a
        // value. A caller therefore goes on even if she never sat down.
        EXPECT_TRUE(run_until([&] { return npc->sub_behavior == npc_sub_behavior::study; }, 30));
        return npc;
    }

    object route;
};

TEST_F(pupil, studies_at_the_desk_until_eleven_then_goes_home) {
    const auto npc = seated();
    EXPECT_EQ(npc->sit_state, posture::at_table);
    EXPECT_EQ(npc->held_name(), "obj_book_hold");
    run_seconds(5);
    EXPECT_EQ(npc->sub_behavior, npc_sub_behavior::study);
    player.timecount = 11;
    EXPECT_TRUE(run_until([&] { return !npc; }, 60));
}

TEST_F(pupil, sits_down_first_when_eleven_strikes_on_the_way_onto_the_chair) {
    const auto npc = add({-2, 0, 5}, npc_behavior::school, route);
    // The clock has to change during the short entering posture: earlier she would not be on the
    // chair's path yet, later she would already be seated.
    ASSERT_TRUE(run_until([&] { return npc->sit_state == posture::entering_table; }, 30));
    player.timecount = 11;
    const vec3 chair{2, 0, 6.13f};
    bool reached_chair = false, near_origin = false;
    EXPECT_TRUE(run_until(
        [&] {
            if (!npc) return true;
            // Both flags gather over all frames, as she passes the chair and then walks away. No
            // leg of her route comes near the world's origin, so being within 0.5 m of it means
            // that she was moved to an unset position.
            reached_chair |= length(flattened(npc->self().position() - chair)) < 0.05f;
            near_origin |= length(npc->self().position()) < 0.5f;
            return false;
        },
        60));
    EXPECT_TRUE(reached_chair);
    EXPECT_FALSE(near_origin);
}

TEST_F(pupil, a_talk_in_her_going_home_delay_neither_ends_her_talk_nor_keeps_her_seated) {
    const auto npc = seated();
    npc->behavior = npc_behavior::visitor;
    start_routine(npc->self(), npc->f_returnwp(2));
    // The talk begins while the two-second delay is running, and the four seconds that follow take
    // it past its end. She must still be talking and seated then, and leave only once the talk is
    // over.
    npc->f_npc_disable();
    run_seconds(4);
    EXPECT_EQ(npc->sub_behavior, npc_sub_behavior::npctalk);
    EXPECT_EQ(npc->sit_state, posture::at_table);
    start_routine(cs_hud::gui_ref, npc->f_npc_restore());
    EXPECT_TRUE(run_until([&] { return !npc; }, 60));
}

TEST_F(pupil, passes_a_taken_desk_by) {
    // Somebody on the townspeople layer at the centre of the desk's box makes it taken. Heading
    // for wp_out without having sat down shows that the pupil gave the desk up.
    add_person({2, 0, 5.6f})->self().set_layer(layer::townspeople);
    const auto npc = add({-2, 0, 5}, npc_behavior::school, route);
    ASSERT_TRUE(run_until([&] { return heading_for(npc) == "wp_out"; }, 30));
    EXPECT_EQ(npc->sit_state, posture::free);
}

// Guards on an open floor, and the player kissing in front of them.
class guard : public walker {
protected:
    guard() {
        // A known sum and an empty bag let the cases tell a fine by the change in money and by the
        // number of fine items.
        player.money = 300;
        bag = {};
    }

    // The player `ahead` m in front of a guard who stands at the origin and faces her.
    static void add_player(float ahead) {
        const object body = spawn("templates/obj_player", {0, 0, ahead});
        body.set_rotation(from_euler(0, 180, 0));
        cs_main::obj_player = body;
    }

    static ref<cs_npc> add_guard(vec3 at) {
        // The circuit lies at z = -6, behind a guard at the origin, while the player is placed on
        // the +z side. The arrest spot is a child of the route but not a waypoint, so she does not
        // walk to it on her round.
        const object route = add_route("wp_guard", {{"wp_g0", {6, 0, -6}}, {"wp_g1", {-6, 0, -6}}});
        const object spot = object::create("arrest_spot");
        spot.set_pose({0, 0, -3}, {});
        spot.set_parent(route);
        return add(at, npc_behavior::patrol, route);
    }

    // Runs with the guards' heads turned to the player, as her glances about would leave them now and then.
    static bool run_watched(std::initializer_list<ref<cs_npc>> guards, auto done, float most) {
        // The heads are set inside the condition, thus once before each frame, because a single
        // turn would be undone by her next glance. Guards already destroyed are passed over.
        return run_until(
            [&] {
                for (const ref<cs_npc>& each : guards) {
                    if (!each) continue;
                    each->look.relax();
                    each->look.aim();
                }
                return done();
            },
            most);
    }

    static int fines() { return static_cast<int>(std::ranges::count(bag, item_value{"90101"})); }

    // A guard at the origin who, after standing a moment, is hit by a player `ahead` m in front of her and `up` m
    // above her feet, and runs after her.
    static ref<cs_npc> chase_from(float ahead, float up = 0) {
        add_player(ahead);
        // add_player places her on the floor, so the height is applied here, before the guard
        // exists and the thirty frames of standing begin.
        cs_main::obj_player.set_position({0, up, ahead});
        const auto npc = add_guard({0, 0, 0});
        run_frames(30);
        npc->f_hit();
        return npc;
    }

    // Let go: nobody chases any more, and she owes nothing.
    static void expect_let_go() {
        EXPECT_FALSE(cs_main::chase_agent);
        EXPECT_EQ(player.money, 300);
        EXPECT_EQ(fines(), 0);
    }
};

TEST_F(guard, pauses_where_she_starts_and_then_walks_her_circuit) {
    const auto npc = add_guard({0, 0, 0});
    EXPECT_EQ(npc->sub_behavior, npc_sub_behavior::wait);
    // The first pause may last up to a minute, hence a limit just above it.
    ASSERT_TRUE(run_until([&] { return npc->sub_behavior == npc_sub_behavior::patrol; }, 61));
    // Waypoint 0 is a sure pause once she has gone round.
    ASSERT_TRUE(run_until([&] { return npc->next_wp == 0; }, 80));
    // The index moves on as she arrives, so next_wp is 1 while she stands at waypoint 0, at (6, 0,
    // -6).
    ASSERT_TRUE(run_until([&] { return npc->next_wp == 1; }, 80));
    EXPECT_EQ(npc->sub_behavior, npc_sub_behavior::wait);
    EXPECT_LT(distance(npc->self().position(), vec3{6, 0, -6}), 1.1f);
}

TEST_F(guard, a_kiss_in_her_sight_is_fined_once_even_below_nothing) {
    // From 2.5 m she fines without calling out; from 4.5 m she calls "npcstop" first. The sum
    // starts at 300 and a fine takes 1000, which leaves -700.
    for (const auto& [ahead, calls] : {std::pair{2.5f, false}, {4.5f, true}}) {
        SCOPED_TRACE(ahead);
        player.money = 300;
        bag = {};
        add_player(ahead);
        const auto npc = add_guard({0, 0, 0});
        cs_main::gui_state = "kiss";
        bool called = false;
        const bool fined = run_watched(
            {npc},
            [&] {
                // Remembered from frame to frame, as the message on the screen may have changed by
                // the time the fine falls.
                called = called || cs_message::message == "npcstop";
                return player.money < 300;
            },
            10);
        ASSERT_TRUE(fined);
        EXPECT_EQ(called, calls);
        EXPECT_EQ(player.money, -700);
        EXPECT_EQ(fines(), 1);
        EXPECT_EQ(cs_main::gui_state, "arrest");
        EXPECT_FALSE(cs_main::chase_agent);
        // The player stands before the arrest spot, facing the guard there.
        EXPECT_LT(distance(cs_main::obj_player.position(), vec3{0, 0, -1.5f}), 0.2f);
        EXPECT_LT(distance(npc->self().position(), vec3{0, 0, -3}), 0.2f);
        run_seconds(5);
        EXPECT_EQ(player.money, -700);
        EXPECT_EQ(fines(), 1);
        // Closes the arrest screen and removes both bodies, so that the second distance starts
        // without a guard or player from the first.
        cs_hud::f_close_all();
        npc->self().destroy();
        cs_main::obj_player.destroy();
        run_frame();
    }
}

TEST_F(guard, a_second_guard_does_not_take_over_the_chase) {
    add_player(4.5f);
    const auto first = add_guard({0, 0, 0});
    const auto second = add_guard({0.8f, 0, 0});
    cs_main::gui_state = "kiss";
    ASSERT_TRUE(run_watched({first, second}, [&] { return bool(cs_main::chase_agent); }, 3));
    const object chaser = cs_main::chase_agent;
    // Either guard may see the kiss first, so the one who did not take the chase is worked out
    // here rather than assumed.
    const auto other = chaser == first->self() ? second : first;
    other->f_chase_begin();
    EXPECT_EQ(cs_main::chase_agent, chaser);
    EXPECT_NE(other->sub_behavior, npc_sub_behavior::chase);
    ASSERT_TRUE(run_until([&] { return player.money < 300; }, 10));
    run_seconds(5);
    EXPECT_EQ(player.money, -700);
}

TEST_F(guard, closing_the_screens_during_a_chase_fines_at_once) {
    add_player(4.5f);
    const auto npc = add_guard({0, 0, 0});
    cs_main::gui_state = "kiss";
    ASSERT_TRUE(run_watched({npc}, [&] { return npc->sub_behavior == npc_sub_behavior::chase; }, 3));
    // Read straight after the call, with no frame between: closing the screens must itself end the
    // chase, and the fine must still follow.
    cs_hud::f_close_all();
    EXPECT_FALSE(cs_main::chase_agent);
    run_seconds(2);
    EXPECT_EQ(player.money, -700);
    EXPECT_EQ(cs_main::gui_state, "arrest");
}

// Up where she cannot follow, the player is let go without a fine, and the guard goes back to her round.
TEST_F(guard, lets_go_of_a_player_out_of_her_reach) {
    // The ledge is 0.2 m thick about y = 4, so its top is at 4.1 and the player is set down 0.1 m
    // above it.
    add_box("ledge", {0, 4, 8}, {2, 0.2f, 2});
    const auto npc = chase_from(8, 4.2f);
    ASSERT_EQ(npc->sub_behavior, npc_sub_behavior::chase);
    // The chase has to last 25 s and end within 6 more, which pins the give-up between 25 and 31
    // s.
    run_seconds(25);
    EXPECT_EQ(npc->sub_behavior, npc_sub_behavior::chase);
    ASSERT_TRUE(run_until([&] { return npc->sub_behavior != npc_sub_behavior::chase; }, 6));
    expect_let_go();
    EXPECT_EQ(cs_main::gui_state, "none");
}

// A runaway who has got well ahead, out of her sight, is let go within moments rather than at the end of a long chase.
TEST_F(guard, lets_go_of_a_player_who_got_away) {
    const auto npc = chase_from(4.5f);
    ASSERT_EQ(npc->sub_behavior, npc_sub_behavior::chase);
    cs_main::obj_player.set_position({0, 0, 60});
    ASSERT_TRUE(run_until([&] { return npc->sub_behavior != npc_sub_behavior::chase; }, 5));
    expect_let_go();
    EXPECT_EQ(cs_main::gui_state, "none");
}

// A runaway who only walks off is caught and fined once.
TEST_F(guard, catches_a_walker) {
    constexpr float walk = 1.6f;  // m/s, about the player's own pace
    const auto npc = chase_from(3.5f);
    ASSERT_EQ(npc->sub_behavior, npc_sub_behavior::chase);
    // She is carried, as her own stick would stop a body pushed by anything else.
    const object runaway = cs_main::obj_player;
    EXPECT_TRUE(run_until(
        [&] {
            // The condition also moves her, 1.6 m/s times the frame time at each call, so in three
            // seconds she gets less than 5 m further.
            runaway.set_position(runaway.position() + vec3{0, 0, walk * frame_time});
            return npc->sub_behavior != npc_sub_behavior::chase;
        },
        3));
    run_seconds(5);
    EXPECT_EQ(fines(), 1);
}

// She does not go into the water after a swimmer, who is let go within moments, close as she may be.
TEST_F(guard, lets_go_of_a_swimmer) {
    const auto npc = chase_from(4.5f);
    ASSERT_EQ(npc->sub_behavior, npc_sub_behavior::chase);
    // Held afloat, as water would hold her: the floor here would stand her up again.
    ASSERT_TRUE(run_until(
        [&] {
            cs_body::sit_state = posture::swimming;
            return npc->sub_behavior != npc_sub_behavior::chase;
        },
        5));
    EXPECT_EQ(npc->sub_behavior, npc_sub_behavior::cooldown);
    expect_let_go();
    // The posture is static and would otherwise carry over into the next case.
    cs_body::sit_state = posture::free;
}

// The give-up of a chase that ended in an arrest must not cut the next chase short.
TEST_F(guard, an_old_chase_does_not_end_the_next_one_early) {
    add_box("ledge", {0, 4, 8}, {2, 0.2f, 2});
    const auto npc = chase_from(4.5f);
    ASSERT_TRUE(run_until([&] { return player.money < 300; }, 10));
    cs_hud::f_close_all();
    ASSERT_TRUE(run_until([&] { return npc->sub_behavior == npc_sub_behavior::patrol; }, 5));
    // On the ledge she cannot be caught, so only a give-up can end this second chase. If it begins
    // 10 s after the first, a timer left over from that one would fire 15 to 21 s in, before the
    // 25 s checked below.
    cs_main::obj_player.set_position({0, 4.2f, 8});
    run_frames(30);
    npc->f_hit();
    ASSERT_EQ(npc->sub_behavior, npc_sub_behavior::chase);
    run_seconds(25);
    EXPECT_EQ(npc->sub_behavior, npc_sub_behavior::chase);
    EXPECT_TRUE(run_until([&] { return npc->sub_behavior != npc_sub_behavior::chase; }, 6));
    EXPECT_EQ(player.money, -700);
}

TEST_F(guard, a_water_ball_starts_a_chase_unless_an_event_game_runs) {
    add_player(4.5f);
    const auto npc = add_guard({0, 0, 0});
    // The same hit is tried twice with only the event game changed, so the guard's different
    // answer can come from nothing else.
    cs_main::vr = event_game::tennis;
    npc->f_hit();
    EXPECT_EQ(npc->sub_behavior, npc_sub_behavior::wait);
    cs_main::vr = event_game::none;
    npc->f_hit();
    EXPECT_EQ(npc->sub_behavior, npc_sub_behavior::chase);
    EXPECT_EQ(cs_main::gui_state, "nogui");
    EXPECT_EQ(cs_message::message, "npcstop");
}

}  // namespace
}  // namespace talvik
