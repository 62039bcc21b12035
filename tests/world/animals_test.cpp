#include <numeric>

#include "companion/cs_chara.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/scene/spawn.h"
#include "state/codes.h"
#include "support/physics_yard.h"
#include "support/rules_test.h"
#include "world/animals/cs_koi.h"
#include "world/animals/cs_pets.h"
#include "world/animals/cs_sq.h"
#include "world/animals/cs_sq_spawn.h"
#include "world/cs_ico_alert.h"

namespace talvik {
namespace {

class animals : public rules_test {
protected:
    animals() {
        add_floor(60);
        object::create("paths").add<nav_surface>();
        cs_main::obj_player = object::create("obj_player");
        cs_main::obj_player.set_position({20, 0, 20});
    }

    // A spawner at the origin's side, with an escape point 8 m off and, if asked, a waypoint group.
    static ref<cs_sq_spawn> spawner(int map = 0, int waypoints = 0) {
        const object home = object::create("obj_sq_spawn");
        home.set_active(false);
        home.set_position({2, 0, 0});
        const object escape = object::create("obj_escape");
        escape.set_position({2, 0, 8});
        const object nest = object::create("nest", home);
        nest.set_position({2, 2, -3});
        if (waypoints > 0) {
            const object all = object::create("all_wp", home);
            for (int i = 0; i < waypoints; ++i) object::create("wp", all).set_position({2.0f + i, 0, 3});
        }
        const auto made = home.add<cs_sq_spawn>([&](cs_sq_spawn& spawn) {
            spawn.map = map;
            spawn.obj_escape = escape;
            spawn.bat_nest = nest;
        });
        home.set_active(true);
        return made;
    }

    static std::vector<ref<cs_sq>> walkers(const ref<cs_sq_spawn>& home) {
        return home->self().get_all_in_children<cs_sq>();
    }

    // Still to be picked up: its pick-up is there and not on its way out.
    static bool catchable(object animal) {
        const object point = animal.child("trigger_obtain");
        return point && !point.doomed();
    }

    static void player_at(const ref<cs_sq>& squirrel, float away) {
        cs_main::obj_player.set_position(squirrel->self().position() + vec3{away, 0, 0});
    }

    // The player's camera, a few metres behind her and above, looking past her along `ahead`.
    void lens_behind_her(vec3 ahead) {
        if (!lens) lens = object::create("lens");
        if (!lens.get<camera>()) lens.add<camera>();
        const vec3 her = cs_main::obj_player.position();
        lens.set_position(her - ahead * 3.5f + vec3{0, 1.8f, 0});
        lens.look_at(her + vec3{0, 1, 0});
    }

    object lens;
};

TEST_F(animals, eyes_shut_for_five_steps_in_each_cycle_and_stay_shut_in_sleep) {
    const object model = object::create("model");
    blinker face{.open = object::create("eyes_open", model), .shut = object::create("eyes_shut", model)};
    int shut_steps = 0;
    for (int step = 0; step < 3 * blinker::cycle; ++step) {
        face.step();
        shut_steps += face.shut.active_self() && !face.open.active_self();
    }
    EXPECT_EQ(shut_steps, 15);
    for (int step = 0; step < blinker::cycle; ++step) face.step(true);
    EXPECT_TRUE(face.shut.active_self());
    EXPECT_FALSE(face.open.active_self());
}

TEST_F(animals, a_squirrel_flees_nearer_than_five_metres_and_calms_beyond_ten) {
    const auto home = spawner();
    const auto squirrel = home->f_spawn("1", true).get<cs_sq>();
    ASSERT_TRUE(squirrel);
    const auto agent = squirrel->sibling<nav_agent>();
    struct {
        std::string before;
        float away;
        std::string after;
    } const cases[] = {{"idle", 5, "idle"}, {"idle", 4.9f, "run"}, {"run", 10, "run"}, {"run", 10.1f, "idle"}};
    for (const auto& meeting : cases) {
        squirrel->behavior = meeting.before;
        agent->set_destination(squirrel->self().position() + vec3{0, 0, 5});
        player_at(squirrel, meeting.away);
        squirrel->check_player_once();
        EXPECT_EQ(squirrel->behavior, meeting.after) << meeting.before << " at " << meeting.away;
    }
    EXPECT_FLOAT_EQ(agent->speed, cs_sq::calm_speed);
    squirrel->behavior = "idle";
    player_at(squirrel, 1);
    squirrel->check_player_once();
    EXPECT_FLOAT_EQ(agent->speed, cs_sq::flight_speed);
    ASSERT_TRUE(agent->destination());
    EXPECT_LT(distance(*agent->destination(), vec3{2, 0, 8}), cs_sq::wander_reach + 0.5f) << "for the escape point";
}

// Its escape point lies past her, towards the lens: running there, it would come at the camera, where one who chases
// it cannot see it. It runs away from her, and across her view. Each case is where she stands from it, and the way
// that the lens looks.
TEST_F(animals, a_squirrel_runs_away_from_her_and_across_her_view_never_towards_the_lens) {
    struct meeting {
        vec3 her;
        vec3 ahead;
    };
    const meeting cases[] = {{{0, 0, 3}, {0, 0, -1}},  // between it and its escape point, coming at it
                             {{0, 0, -3}, {0, 0, 1}},  // from behind, the escape point ahead of them both
                             {{3, 0, 1}, normalized(vec3{-1, 0, -0.3f})},
                             {{-2, 0, 2}, normalized(vec3{0.5f, 0, -1})}};
    for (const meeting& each : cases) {
        const auto home = spawner();
        const auto squirrel = home->f_spawn("1", true).get<cs_sq>();
        ASSERT_TRUE(squirrel);
        const vec3 here = squirrel->self().position();
        cs_main::obj_player.set_position(here + each.her);
        lens_behind_her(each.ahead);
        squirrel->check_player_once();
        ASSERT_EQ(squirrel->behavior, "run");
        const auto goal = squirrel->sibling<nav_agent>()->destination();
        ASSERT_TRUE(goal);
        const vec3 run = normalized(flattened(*goal - here));
        const vec3 right = normalized(flattened(camera::main()->self().right()));
        EXPECT_GT(distance(*goal, cs_main::obj_player.position()), length(each.her) + cs_sq::shortest_flight)
            << "away from her, at " << to_json(each.her).dump();
        EXPECT_GE(dot(run, each.ahead), 0) << "never towards the lens, at " << to_json(each.her).dump();
        EXPECT_GT(std::abs(dot(run, right)), 0.3f) << "across her view, at " << to_json(each.her).dump();
        home->self().destroy();
        run_frame();
    }
}

// In a pen it never flees, but where it stands behind her in the camera's picture, or at her feet, it goes to the
// waypoint that her view shows: beside her in the picture.
TEST_F(animals, a_penned_squirrel_comes_out_from_behind_her_in_the_picture) {
    const object home = object::create("obj_sq_spawn");
    home.set_active(false);
    const object all = object::create("all_wp", home);
    for (const vec3 place : {vec3{0, 0, 0}, vec3{0, 0, 2}, vec3{-1.1f, 0, 1.2f}, vec3{1.2f, 0, 1.5f}})
        object::create("wp", all).set_position(place);
    const auto pen = home.add<cs_sq_spawn>([](cs_sq_spawn& spawn) {
        spawn.map = cs_sq_spawn::pet_area;
        spawn.scatter = 0;
    });
    home.set_active(true);
    const auto squirrel = pen->f_spawn("1", false).get<cs_sq>();
    ASSERT_TRUE(squirrel);
    squirrel->self().set_position({0, 0, 2});
    // Straight beyond her, as the lens looks: her body hides it.
    cs_main::obj_player.set_position({0, 0, 0.5f});
    lens_behind_her({0, 0, 1});
    squirrel->keep_in_view_once();
    const auto goal = squirrel->sibling<nav_agent>()->destination();
    ASSERT_TRUE(goal);
    EXPECT_THAT(*goal, is_near(vec3{1.2f, 0, 1.5f}, 0.1f)) << "to the waypoint farthest beside her";
    // Where it stands in the clear, it stays.
    squirrel->self().set_position({-1.1f, 0, 1.2f});
    squirrel->sibling<nav_agent>()->set_destination({-1.1f, 0, 1.2f});
    squirrel->keep_in_view_once();
    EXPECT_THAT(*squirrel->sibling<nav_agent>()->destination(), is_near(vec3{-1.1f, 0, 1.2f}, 0.1f));
}

TEST_F(animals, a_squirrel_with_waypoints_never_flees_and_wanders_only_to_later_ones) {
    const auto home = spawner(0, 3);
    const auto squirrel = home->f_spawn("1", true).get<cs_sq>();
    player_at(squirrel, 1);
    run_seconds(3);
    EXPECT_EQ(squirrel->behavior, "idle");
    for (int tries = 0; tries < 40; ++tries) squirrel->f_wp_pos();
    const auto goal = squirrel->sibling<nav_agent>()->destination();
    ASSERT_TRUE(goal);
    EXPECT_GT(goal->x, 2.5f) << "the first waypoint is never a goal";
}

TEST_F(animals, a_spawner_holds_three_walkers_and_hangs_bats_along_its_nest) {
    const auto home = spawner();
    for (int i = 0; i < 5; ++i) home->f_spawn(i % 2 ? "3" : "1", i == 0);
    EXPECT_EQ(walkers(home).size(), 3u);
    EXPECT_EQ(std::ranges::count_if(walkers(home), [](const auto& walker) { return catchable(walker->self()); }), 1);
    EXPECT_FALSE(home->f_spawn("4", false)) << "a full spawner takes no bat either";
    const auto roost = spawner();
    for (int i = 0; i < 4; ++i) {
        const object bat = roost->f_spawn("4", false);
        if (i == 3) {
            EXPECT_FALSE(bat);
            break;
        }
        EXPECT_THAT(bat.position(), is_near(vec3{2.0f + i, 2, -3}));
    }
}

TEST_F(animals, the_pet_area_shows_the_animals_released_today) {
    for (const int released : {0, 2, 5}) {
        player.limits[daily::animals_released] = released;
        const auto pen = spawner(cs_sq_spawn::pet_area);
        run_frame();
        EXPECT_EQ(walkers(pen).size(), static_cast<size_t>(std::min(released, 3)));
        for (const auto& squirrel : walkers(pen)) EXPECT_FALSE(catchable(squirrel->self()));
        pen->self().destroy();
        run_frame();
    }
}

// Sold in the morning, met again in the afternoon as it was: a grey squirrel grey, a bat at the nest.
TEST_F(animals, the_pet_area_shows_each_released_animal_as_it_was) {
    const auto pen = spawner(cs_sq_spawn::pet_area);
    const object till = object::create("trigger_sellsq");
    for (const char* sold : {"91003", "91004", "91001", "91003"}) cs_sq_spawn::f_release(item_value{sold}, till);
    pen->self().destroy();
    run_frame();
    const auto again = spawner(cs_sq_spawn::pet_area);
    run_frame();
    std::vector<std::string> shown;
    for (const object each : again->self().children()) {
        if (!is_any(each.name(), "pf_sq_walk", "pf_sq_walkb", "pf_bat")) continue;
        shown.push_back(each.name());
        EXPECT_FALSE(catchable(each));
    }
    EXPECT_THAT(shown, ::testing::UnorderedElementsAre("pf_sq_walkb", "pf_bat", "pf_sq_walk"));
}

TEST_F(animals, no_stray_after_five_special_finds_in_a_day) {
    // Strays that turn up over so many visits to a spawner of the wood.
    const auto strays_over = [](int visits) {
        int strays = 0;
        for (int visit = 0; visit < visits; ++visit) {
            const auto home = spawner();
            run_frame();
            strays += static_cast<int>(walkers(home).size());
            home->self().destroy();
            run_frame();
        }
        return strays;
    };
    player.limits[daily::special_pickups] = 5;
    EXPECT_EQ(strays_over(30), 0);
    player.limits[daily::special_pickups] = 4;
    const int strays = strays_over(30);
    EXPECT_GT(strays, 3) << "about one visit in three";
    EXPECT_LT(strays, 20);
}

// Each spawner of a wood to which players are sent has its chance of one in three, and a visit on a day when strays are
// about finds at least one: with five spawners, one visit in seven would otherwise find none.
TEST_F(animals, a_visit_finds_a_stray_unless_the_days_finds_are_used_up) {
    constexpr int visits = 30, spawners = 5;
    // The strays of each visit to a wood of five spawners.
    const auto strays_over = [](int count) {
        std::vector<int> found;
        for (int visit = 0; visit < count; ++visit) {
            std::vector<ref<cs_sq_spawn>> wood;
            for (int i = 0; i < spawners; ++i) {
                wood.push_back(spawner());
                wood.back()->promised = true;
                wood.back()->self().set_position({4.0f * static_cast<float>(i), 0, 0});
            }
            run_frame();
            int strays = 0;
            for (const auto& home : wood) {
                for (const auto& squirrel : walkers(home)) strays += catchable(squirrel->self());
            }
            found.push_back(strays);
            for (const auto& home : wood) home->self().destroy();
            run_frame();
        }
        return found;
    };
    player.limits[daily::special_pickups] = 5;
    EXPECT_THAT(strays_over(visits), ::testing::Each(0));
    player.limits[daily::special_pickups] = 4;
    const std::vector<int> found = strays_over(visits);
    EXPECT_THAT(found, ::testing::Each(::testing::Ge(1)));
    // Still about one at each spawner in three, and not one at every spawner.
    const int strays = std::accumulate(found.begin(), found.end(), 0);
    EXPECT_GT(strays, visits * spawners / 5);
    EXPECT_LT(strays, visits * spawners / 2);
}

TEST_F(animals, a_sold_animal_goes_free_at_the_nearest_spawner_and_counts_for_the_day) {
    const auto far = spawner();
    far->self().set_position({30, 0, 30});
    const auto near = spawner();
    const object till = object::create("trigger_sellsq");
    till.set_position({1, 0, 1});
    const object first = cs_sq_spawn::f_release(item_value{"91004"}, till);
    const object second = cs_sq_spawn::f_release(item_value{"91004"}, till);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first.is_within(near->self()));
    EXPECT_THAT(second.position(), is_near(first.position() + near->bat_nest.right()));
    EXPECT_FALSE(catchable(first));
    EXPECT_EQ(player.limits[daily::animals_released], 2);
    EXPECT_FALSE(cs_sq_spawn::f_release(item_value{"30001"}, till)) << "only animals";
    EXPECT_EQ(player.limits[daily::animals_released], 2);
}

class worn_pet : public animals {
protected:
    // A squirrel on a body part of that name, on a carrier of that name.
    ref<cs_sq_simple> squirrel_on(std::string_view part, std::string_view carrier = "obj_player") {
        const object body = object::create(carrier);
        body.add<rigid_body>()->set_kinematic(true);
        const object bone = object::create(part, body);
        bone.set_position({0, 1.5f, 0});
        const object pet = spawn("items/squirrel", bone);
        make_pet(pet);
        run_frame();
        return pet.get<cs_sq_simple>();
    }
};

TEST_F(worn_pet, hops_except_with_the_phone_camera_and_on_a_date_only_from_the_head) {
    struct {
        std::string screen, part;
        bool hops;
    } const cases[] = {
        {"none", "chest", true}, {"phone_zoom", "head", false}, {"date", "head", true}, {"date", "chest", false}};
    for (const auto& tap : cases) {
        const auto pet = squirrel_on(tap.part);
        ASSERT_TRUE(pet);
        cs_main::gui_state = tap.screen;
        pet->f_jump();
        EXPECT_EQ(pet->jump_cooldown > 0, tap.hops) << tap.screen << " on " << tap.part;
        if (!tap.hops) continue;
        const float rest = pet->start_y;
        run_steps(6);
        EXPECT_GT(pet->self().local_position().y, rest + 0.02f) << "it leaves its perch";
        run_steps(cs_pet::hop_steps);
        EXPECT_FLOAT_EQ(pet->self().local_position().y, rest);
    }
}

TEST_F(worn_pet, on_the_companion_it_makes_her_blush_unless_she_is_cross) {
    struct {
        companion_mood mood;
        std::string line;
    } const cases[] = {
        {companion_mood::std, "sqblush"}, {companion_mood::angry, "sqangry"}, {companion_mood::hungry, "sqangry"}};
    const auto pet = squirrel_on("head", "obj_chara");
    cs_main::obj_chara = pet->self().root();
    cs_main::gui_state = "none";
    for (const auto& visit : cases) {
        cs_chara::mood = visit.mood;
        pet->jump_cooldown = 0;
        pet->f_jump();
        EXPECT_EQ(said(), visit.line);
    }
    cs_main::obj_chara = {};
    const auto on_player = squirrel_on("head");
    on_player->f_jump();
    EXPECT_EQ(said(), "") << "only she comments";
}

// Carried faster than a jog, a worn bat spreads its wings, and folds them when she slows down.
TEST_F(worn_pet, a_bat_flaps_while_its_carrier_runs) {
    const object body = object::create("obj_player");
    const auto carrier = body.add<rigid_body>([](rigid_body& moving) { moving.use_gravity = false; });
    const object pet = spawn("items/bat", object::create("head", body));
    make_pet(pet);
    const auto bat = pet.get<cs_bat_simple>();
    for (const float speed : {3.0f, 1.0f}) {
        carrier->set_velocity(body.forward() * speed);
        run_seconds(0.5f);
        EXPECT_EQ(bat->is_moving, speed > cs_bat_simple::flapping_above) << speed;
    }
    EXPECT_EQ(pet.get<animator>()->state(), "Idle");
}

TEST_F(animals, a_sleeping_bat_ignores_taps_until_knocked_down_and_then_can_be_caught) {
    const auto home = spawner();
    const auto bat = home->f_spawn("4", true).get<cs_bat_simple>();
    ASSERT_TRUE(bat);
    run_frame();
    EXPECT_TRUE(bat->is_sleeping);
    EXPECT_FALSE(bat->self().child("trigger_obtain").active_self());
    bat->f_jump();
    EXPECT_EQ(bat->jump_cooldown, 0);
    const float hanging = bat->self().position().y;
    bat->f_drop();
    run_seconds(1);
    EXPECT_FALSE(bat->is_sleeping);
    EXPECT_LT(bat->self().position().y, hanging - 1) << "it falls";
    EXPECT_TRUE(bat->self().child("trigger_obtain").active_self());
}

// A bat's sleep rises over it and sways across the picture, however the view looks at it: swaying to and fro along
// the world's axes, it drifted at the lens of one who stood before the roost.
TEST_F(animals, a_sleep_icon_sways_across_the_view_and_never_towards_the_lens) {
    cs_main::obj_player.set_position({0, 0, 0});
    for (const vec3 ahead : {vec3{0, 0, 1}, vec3{1, 0, 0}, normalized(vec3{-1, 0, 1})}) {
        lens_behind_her(ahead);
        const vec3 start{0, 1.4f, 0}, eye = lens.position(), forward = normalized(flattened(lens.forward()));
        const object icon = cs_ico_alert::show("zzz", start);
        const float depth = dot(start - eye, forward);
        float nearest = depth, widest = 0;
        for (int frame = 0; frame < 600 && icon; ++frame) {
            run_frame();
            if (!icon) break;
            nearest = std::min(nearest, dot(icon.position() - eye, forward));
            widest = std::max(widest, std::abs(dot(icon.position() - start, lens.right())));
        }
        EXPECT_FALSE(icon) << "it goes";
        EXPECT_GT(nearest, depth - 0.05f) << "looking along " << to_json(ahead).dump();
        EXPECT_GT(widest, 0.05f) << "it still sways, looking along " << to_json(ahead).dump();
    }
}

TEST_F(animals, a_koi_swims_to_points_inside_its_pond_and_rests_there) {
    const object pond = add_box("pond", {0, -0.3f, 0}, {8, 0.2f, 4}, true);
    const object fish = spawn("templates/animals/pf_koi_red", {0, -0.2f, 0});
    const auto koi = fish.get<cs_koi>();
    koi->swim_bounds = pond;
    koi->stop_all_routines();  // its own decisions would move the goal
    for (int tries = 0; tries < 20; ++tries) {
        koi->decide();
        if (koi->swim_target == vec3{}) continue;
        EXPECT_LE(std::abs(koi->swim_target.x), 3.0f);
        EXPECT_LE(std::abs(koi->swim_target.z), 1.0f);
        EXPECT_FLOAT_EQ(koi->swim_target.y, fish.position().y);
    }
    while (koi->swim_target == vec3{}) koi->decide();
    const vec3 goal = koi->swim_target;
    for (int second = 0; second < 30 && koi->swim_target != vec3{}; ++second) run_seconds(1);
    EXPECT_EQ(koi->swim_target, vec3{}) << "it stops once there";
    EXPECT_LT(distance(fish.position(), goal), 0.6f);
}

}  // namespace
}  // namespace talvik
