/*
 * Runs the level's crowd spawner through hours and days and checks whom it brings in, when, where
 * and with what. The base fixture makes the floor, the walkable surface and a route out, then
 * switches the spawner on once it is filled in; the derived one adds a classroom with a lecturer
 * and a row of stops. The tests set the shared player and cs_main state, the clock, the companion
 * and the students' equipment, before they add the spawner, since it reads them as it starts.
 * Afterwards they let time pass and look at the spawner's counters and at the children under it.
 */
#include "appearance/cs_customize.h"
#include "platform/audio/audio.h"
#include "platform/navigation/nav_surface.h"
#include "platform/scene/spawn.h"
#include "state/cs_ref.h"
#include "support/hud_test.h"
#include "support/physics_yard.h"
#include "world/cs_action.h"
#include "world/cs_npc.h"
#include "world/cs_npc_create.h"

namespace talvik {
namespace {

// A level's crowd as a spawner, with a way out 4 m from where visitors come in.
class spawner : public hud_test {
protected:
    spawner() {
        add_floor(40);
        object::create("paths").add<nav_surface>();
        route = object::create("wp_out");
        // The stops of a route hang under a child named all_wp, and the route object itself stands
        // apart from them; the classroom below is built the same way.
        const object all = object::create("all_wp");
        all.set_parent(route);
        const object out = object::create("wp_return");
        out.set_position({4, 0, 2});
        out.set_parent(all);
    }

    // The object stays inactive until its fields are set, so that the spawner does not start with
    // half of them. prepare runs last before it wakes and may therefore override map and
    // wp_visitor, or hang further children under it.
    ref<cs_npc_create> add(int map, auto prepare) {
        const object crowd = object::create("npc_creator");
        crowd.set_active(false);
        const object arrivals = object::create("visitors");
        arrivals.set_parent(crowd);
        arrivals.set_position({0, 0, 2});
        const auto made = crowd.add<cs_npc_create>();
        made->map = map;
        made->wp_visitor = route;
        prepare(*made);
        crowd.set_active(true);
        return made;
    }
    ref<cs_npc_create> add(int map) {
        return add(map, [](cs_npc_create&) {});
    }

    // Counts those present now, whereas npc_count also keeps those who have left.
    static int visitors(const ref<cs_npc_create>& crowd) {
        return static_cast<int>(crowd->self().child("visitors").children().size());
    }

    object route;
};

TEST_F(spawner, sends_three_visitors_to_town_one_at_a_time) {
    const auto crowd = add(cs_npc_create::town);
    int most_at_once = 0;
    // Frame by frame, so that two visitors who overlap even briefly would be noticed.
    for (float time = 0; time < 120; time += frame_time) {
        run_frame();
        most_at_once = std::max(most_at_once, visitors(crowd));
    }
    EXPECT_EQ(crowd->npc_count, 3);
    EXPECT_EQ(most_at_once, 1);
}

TEST_F(spawner, gives_every_visitor_a_hat_and_no_rucksack_through_long_hair) {
    const auto crowd = add(-1);
    const auto& long_styles = cs_npc_create::hair_long_array;
    for (int i = 0; i < 30; ++i) {
        // Called directly instead of waiting for the spawner's own timing; tmp_npc then holds the
        // visitor just made.
        crowd->f_npc_create();
        const auto npc = crowd->tmp_npc.get<cs_npc>();
        const auto look = crowd->tmp_npc.get<cs_customize>();
        const auto has = [](const auto& list, std::string_view wanted) {
            return std::ranges::find(list, wanted) != std::end(list);
        };
        EXPECT_TRUE(has(cs_npc_create::hat_array, npc->clothes_array[outfit::hat].text()));
        // Hair is left to chance, so this rule is tested only on those of the thirty who happen to
        // have a long style.
        if (has(long_styles, look->hair)) EXPECT_TRUE(npc->clothes_array[outfit::tail].empty());
        EXPECT_EQ(npc->behavior, npc_behavior::visitor);
    }
}

TEST_F(spawner, keeps_the_shrine_empty_until_nine) {
    player.timecount = 8.5f;
    object::create("obj_bus");
    const auto early = add(cs_npc_create::shrine);
    run_seconds(60);
    EXPECT_EQ(early->npc_count, 0);
    // Before nine the spawner also removes the bus, which is why the second half has to create
    // another.
    EXPECT_FALSE(find_object("obj_bus"));
    // Gone before the clock is moved, so that only the later spawner acts on the new hour and the
    // new bus.
    early->self().destroy();
    run_frame();

    player.timecount = 9.5f;
    object::create("obj_bus");
    const auto later = add(cs_npc_create::shrine);
    run_seconds(2);
    EXPECT_TRUE(find_object("obj_bus"));
    ASSERT_EQ(later->npc_count, 1);
    // Stops as soon as the second has come, so that tmp_npc still refers to her when her message
    // is read.
    for (float waited = 0; waited < 30 && later->npc_count < 2; waited += frame_time) run_frame();
    // Whether a second comes is chance; under this test's seed she does.
    ASSERT_EQ(later->npc_count, 2);
    EXPECT_EQ(later->tmp_npc.find_deep("obj_h_dummy").get<cs_action>()->message, "npcjinja-gen3");
}

TEST_F(spawner, boards_the_train_without_taking_the_companions_things) {
    player.gfref = 3;
    // Student 3 is the companion, so what she holds must survive the boarding, while student 1,
    // who is not, is handed something.
    cs_main::girls[3].equip[outfit::held] = item_value{"31002"};
    const auto crowd = add(cs_npc_create::train, [](cs_npc_create& made) {
        object::create("girls").set_parent(made.self());
        // Switched off beforehand, so that finding it active proves that the spawner switched it
        // on.
        made.self().child("girls").set_active(false);
    });
    EXPECT_TRUE(crowd->self().child("girls").active());
    EXPECT_EQ(cs_main::girls[1].equip[outfit::held].text(), "90010");
    EXPECT_EQ(cs_main::girls[3].equip[outfit::held].text(), "31002");
    player.gfref = girl_slot::created;
}

// On the rest day one named student keeps a seat in each of three levels, unless she is the companion.
TEST_F(spawner, seats_a_student_for_the_rest_day_unless_she_is_the_companion) {
    struct rest_day {
        int map, slot;
        npc_behavior seat;
        int place;
        std::string_view item;
    };
    // Each row runs twice: first with the created girl as companion, when the student must be
    // seated, then with the student herself as companion, when neither she nor the items may
    // appear.
    const rest_day cases[] = {
        {cs_npc_create::school, 1, npc_behavior::desk, outfit::held, "90004"},
        {cs_npc_create::town, 3, npc_behavior::desk, outfit::held, "90000"},
        {cs_npc_create::park, 2, npc_behavior::deck, outfit::shirt, "60003"},
    };
    player.daycount = 7;
    player.timecount = 10;
    for (const rest_day& day : cases) {
        for (const int companion : {static_cast<int>(girl_slot::created), day.slot}) {
            SCOPED_TRACE(testing::Message() << "map " << day.map << ", companion " << companion);
            player.gfref = companion;
            // The girls' equipment outlives the spawner, so it is cleared; otherwise an item from
            // an earlier run could pass for one given in this run.
            cs_main::girls[static_cast<size_t>(day.slot)].equip = {};
            const object spot = object::create("sunday_spot");
            spot.set_position({3, 0, -3});
            object::create("items").set_parent(spot);
            spot.child("items").set_active(false);
            const auto crowd = add(day.map, [&](cs_npc_create& made) {
                made.pf_npc_girl = "templates/npc_girl";
                made.sunday_spot = spot;
                object::create("girls").set_parent(made.self());
            });
            run_seconds(1.5f);
            const object girl = find_object("npc_girl" + std::to_string(day.slot));
            const bool seated = companion != day.slot;
            EXPECT_EQ(static_cast<bool>(girl), seated);
            EXPECT_EQ(spot.child("items").active(), seated);
            if (seated) {
                EXPECT_EQ(girl.get<cs_npc>()->behavior, day.seat);
                // She is put straight at her spot and does not walk there, so her navigation stays
                // off.
                EXPECT_FALSE(girl.get<cs_npc>()->navmesh_activate);
                EXPECT_LT(distance(girl.position(), spot.position()), 0.5f);
                EXPECT_EQ(cs_main::girls[static_cast<size_t>(day.slot)].equip[day.place].text(), day.item);
            }
            crowd->self().destroy();
            spot.destroy();
            // Lets the destroyed objects go before the next run looks up a student by name.
            run_frame();
        }
    }
    player.gfref = girl_slot::created;
}

// A lecture day with the lecturer, her place at the board and the bell.
class college_day : public spawner {
protected:
    // Sets day and hour first, since the spawner chooses between an empty room and a running class
    // as it starts. The lecturer is spawned inactive and is not woken here: the spawner does that.
    // She waits at x = 5 and her place at the board is at x = -5, so her position tells whether
    // class has begun.
    ref<cs_npc_create> add_college(int day, float hour) {
        player.daycount = day;
        player.timecount = hour;
        const object room = object::create("wp_class");
        const object lecturer = spawn_inactive("templates/npc");
        lecturer.set_name("npc_teacher");
        lecturer.set_parent(room);
        lecturer.set_position({5, 0, 5});
        lecturer.get<cs_npc>()->behavior = npc_behavior::teacher0;
        const object place = object::create("wp_teacher");
        place.set_position({-5, 0, 5});
        place.set_parent(room);
        const object all = object::create("all_wp");
        all.set_parent(room);
        // At a "desk" a student stays.
        for (int i = 0; i < 5; ++i) {
            // From x = -6 in steps of 2: the shoe stop, desks at -4, -2 and 0, and the way out at
            // 2.
            const object point = object::create(i == 0 ? "wp_clothes_uwabaki" : i < 4 ? "desk" : "wp_return");
            point.set_position({-6.0f + 2 * i, 0, -4});
            point.set_parent(all);
        }
        return add(cs_npc_create::school, [&](cs_npc_create& made) {
            made.wp_class = made.wp_sports = room;
            made.pf_npc_girl = "templates/npc_girl";
            object::create("girls").set_parent(made.self());
        });
    }

    // The ids come in the order of the children, so the tests check the order of arrival as well.
    static std::vector<int> students(const ref<cs_npc_create>& crowd) {
        std::vector<int> present;
        for (const object girl : crowd->self().child("girls").children()) present.push_back(girl.get<cs_ref>()->ref_id);
        return present;
    }
};

TEST_F(college_day, finds_the_students_at_their_places_in_the_middle_of_class_but_the_companion) {
    player.gfref = 2;
    const auto crowd = add_college(1, 10);
    run_seconds(2.5f);
    EXPECT_THAT(students(crowd), testing::ElementsAre(1, 3));
    const object first = crowd->self().child("girls").children().front();
    // The first desk: -6 + 2 * 1 = -4.
    EXPECT_THAT(first.position(), is_near({-4, 0, -4}, 0.05f));
    EXPECT_EQ(cs_main::girls[1].equip[outfit::shoes].text(), "72013");
    player.gfref = girl_slot::created;
}

TEST_F(college_day, the_students_come_in_one_by_one_from_the_start_of_the_route) {
    player.gfref = girl_slot::created;
    // Starting the count at 1 makes student 1 the first to come, in the very first frame; the next
    // follows about 25 s later.
    cs_main::girls_count = 1;
    const auto crowd = add_college(1, 8.4f);
    run_frame();
    EXPECT_THAT(students(crowd), testing::ElementsAre(1));
    run_seconds(25.2f);
    EXPECT_THAT(students(crowd), testing::ElementsAre(1, 2));
    // In where the route stands, its way in, and not at its first stop, 7 m on.
    const object second = crowd->self().child("girls").children().back();
    EXPECT_LT(distance(second.position(), crowd->wp_class.position()), 0.5f);
    run_seconds(25);
    EXPECT_EQ(cs_main::girls_count, 3);
}

// She comes from where she stood out of class hours, once she has finished talking there.
TEST_F(college_day, a_student_leaves_her_own_place_for_class_after_her_talk) {
    player.gfref = girl_slot::created;
    cs_main::girls_count = 0;
    const auto crowd = add_college(1, 8.5f);
    const object own_place = spawn_inactive("templates/npc_girl");
    // Given while she is inactive, so that she wakes as student 1, the one whose turn comes first.
    own_place.get<cs_ref>()->ref_id = 1;
    own_place.set_parent(crowd->self());
    own_place.get<cs_npc>()->behavior = npc_behavior::stand;
    own_place.set_active(true);
    run_frame();
    // Set only after she has run for a frame, so that her own start cannot overwrite it.
    own_place.get<cs_npc>()->sub_behavior = npc_sub_behavior::npctalk;
    // One turn of about 25 s goes by, and it is passed over because she is still talking.
    run_seconds(25.5f);
    EXPECT_TRUE(students(crowd).empty());
    EXPECT_TRUE(own_place.active());
    own_place.get<cs_npc>()->sub_behavior = npc_sub_behavior::wait;
    run_seconds(25);
    EXPECT_THAT(students(crowd), testing::ElementsAre(1));
    // Her double is already among the students; the object at her own place takes one more frame
    // to go.
    run_frame();
    EXPECT_FALSE(own_place);
}

TEST_F(college_day, a_class_loaded_in_its_middle_runs_without_its_bell) {
    // No obj_bell is made here, so both the start and the end of class must cope without one.
    const auto crowd = add_college(1, 10);
    const object lecturer = crowd->wp_class.child("npc_teacher");
    EXPECT_EQ(crowd->school_state, 1);
    EXPECT_THAT(lecturer.position(), is_near({-5, 0.015f, 5}, 0.01f));
    EXPECT_EQ(lecturer.get<cs_npc>()->behavior, npc_behavior::teacher1);
    crowd->f_school_end();
    EXPECT_EQ(crowd->school_state, 2);
}

TEST_F(college_day, the_clock_begins_and_ends_the_class) {
    const auto crowd = add_college(2, 8.9f);
    // Added when the spawner is already running, so the bell has to be found when it is needed and
    // not only at the start.
    const object bell = object::create("obj_bell");
    bell.set_parent(crowd->self());
    const auto ringing = bell.add<audio_source>();
    ringing->clip = "sfx/sfx_bell";
    EXPECT_EQ(crowd->school_state, 0);
    // Just short of nine, so that the few seconds below carry the clock over the hour; 10.99 does
    // the same for eleven.
    player.timecount = 8.99f;
    run_seconds(6);
    EXPECT_EQ(crowd->school_state, 1);
    EXPECT_TRUE(ringing->playing());
    // Silenced, so that the bell heard after the second hour must be a new ring.
    ringing->stop();
    player.timecount = 10.99f;
    run_seconds(6);
    EXPECT_EQ(crowd->school_state, 2);
    EXPECT_TRUE(ringing->playing());
}

TEST_F(college_day, the_rest_day_has_no_class_and_her_own_place) {
    const auto crowd = add_college(7, 8.5f);
    const object lecturer = crowd->wp_class.child("npc_teacher");
    EXPECT_TRUE(lecturer.active());
    EXPECT_THAT(lecturer.position(), is_near({5, 0.015f, 5}, 0.01f));
    // Even a direct call leaves the state at 0 on day 7, and the lecturer was not moved to the
    // board.
    crowd->f_school_start(true);
    EXPECT_EQ(crowd->school_state, 0);
}

}  // namespace
}  // namespace talvik
