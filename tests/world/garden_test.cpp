/*
 * Follows a fruit plant from its text in a house slot to the fruit on show, and park finds from
 * hidden to found. The slot text holds an id, one stage digit for each of three spots and a last
 * number. A display spot builds the plant from that text, and nightly growth and picking write it
 * back, so the tests compare both the slot and the scene. The house, the bag and the daily limits
 * are static state shared between tests, and so are reset before use.
 */
#include <fmt/format.h>

#include "avatar/cs_body.h"
#include "platform/audio/audio.h"
#include "platform/core/color.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/time.h"
#include "support/hud_test.h"
#include "support/physics_yard.h"
#include "world/cs_action.h"
#include "world/cs_spawn_top.h"
#include "world/garden/cs_drop.h"
#include "world/garden/cs_fruit_spawn.h"

namespace talvik {
namespace {

// Damaged text is mended field by field. In "2x9" the x becomes 0 and the 9 is held to 2, giving
// 202. Two stages are too few and read as 000, while a fourth is cut off. A last number that is
// missing or negative becomes 100, but an empty one becomes 0.
TEST(plant_growth, reads_a_slot_tolerantly_and_writes_it_whole) {
    struct {
        const char* slot;
        const char* written;
    } const cases[] = {
        {"94313", "94313/000/100"},        {"94313/212/100", "94313/212/100"}, {"94313/2x9/7", "94313/202/7"},
        {"94313/12/5", "94313/000/5"},     {"94313/2221/3", "94313/222/3"},    {"94313/011/", "94313/011/0"},
        {"94313/021/-4", "94313/021/100"},
    };
    for (const auto& reading : cases) {
        EXPECT_EQ(plant_growth::read(reading.slot).value().text(), reading.written) << reading.slot;
    }
}

// Growth adds one to each stage and stops at 2, so "012" becomes "122".
TEST(plant_growth, ripens_a_step_a_night_and_picking_empties_one_spot) {
    struct {
        const char* before;
        const char* grown;
    } const nights[] = {{"000", "111"}, {"012", "122"}, {"222", "222"}};
    for (const auto& night : nights) {
        plant_growth plant{.id = "94311", .stages = night.before};
        plant.grow();
        EXPECT_EQ(plant.stages, night.grown);
    }
    plant_growth plant = plant_growth::read("94311/222/100");
    plant.set(1, plant_growth::none);
    // Spots run from 0 to 2, so this write must be ignored.
    plant.set(3, plant_growth::none);
    EXPECT_EQ(plant.value().text(), "94311/202/100");
}

// A fruit plant in house slot 4, as the home shows it.
class fruit_plant : public hud_test {
protected:
    static constexpr int slot = 4;

    fruit_plant() {
        cs_main::storage.house = {};
        place = object::create("obj_spawn_top");
        place.set_position({2, 0, 1});
        display = place.add<cs_spawn_top>([](cs_spawn_top& spot) {
            spot.array_ref = "house_array";
            spot.array_id = slot;
        });
    }

    // The slot is written first because f_spawn_top builds the plant from it.
    void put(const char* value) {
        house()[slot] = value;
        display->f_spawn_top();
        run_frame();
    }

    static std::array<item_value, 36>& house() { return cs_main::storage.house; }
    // Looked up afresh at each call, so a test does not hold on to a plant that has since been
    // replaced.
    ref<cs_fruit_spawn> plant() const { return place.child("obj_spawned").get<cs_fruit_spawn>(); }
    // Gives an empty object when the spot bears nothing, which the tests use to tell a bare spot
    // from an unripe one.
    object fruit(int spot) const { return place.find_deep(fmt::format("spawn{}/fruit_spawned", spot)); }
    object pick_up(int spot) const { return fruit(spot).child("pf_item_obtain"); }

    object place;
    ref<cs_spawn_top> display;
};

// With stages 212, spots 0 and 2 are ripe and spot 1 is not.
TEST_F(fruit_plant, shows_ripe_fruit_to_pick_and_unripe_fruit_only_to_look_at) {
    put("94313/212/100");
    ASSERT_TRUE(plant());
    EXPECT_EQ(plant()->house_id, slot);
    for (const int spot : {0, 2}) {
        ASSERT_TRUE(pick_up(spot).active()) << spot;
        EXPECT_EQ(pick_up(spot).get<cs_fruit>()->fruit_id, spot);
        EXPECT_EQ(pick_up(spot).get<cs_action>()->obtain, "31012");
    }
    // The unripe fruit must exist, or the inactive pick-up below would prove nothing.
    ASSERT_TRUE(fruit(1));
    EXPECT_FALSE(pick_up(1).active());
    const color ripe = fruit(0).get_in_children<mesh_renderer>()->material_at(0).main.tint;
    const color unripe = fruit(1).get_in_children<mesh_renderer>()->material_at(0).main.tint;
    EXPECT_EQ(ripe, *color::parse(plant()->color2));
    EXPECT_EQ(unripe, *color::parse(plant()->color1));
    // Without this, a plant with two equal colours would pass the checks above.
    EXPECT_NE(ripe, unripe);
}

TEST_F(fruit_plant, grows_in_the_night_and_keeps_what_it_shows) {
    put("94311");
    EXPECT_FALSE(fruit(0));
    display->f_daily_update();
    EXPECT_EQ(house()[slot], "94311/111/100");
    EXPECT_TRUE(fruit(2) && !pick_up(2).active());
    display->f_daily_update();
    // The stages go from 000 through 111 to 222, and this third night must leave them there.
    display->f_daily_update();
    run_frame();
    EXPECT_EQ(house()[slot], "94311/222/100");
    for (const int spot : {0, 1, 2}) {
        // One child at each spot shows that new fruit replaced the old instead of piling up on it.
        EXPECT_EQ(fruit(spot).parent().child_count(), 1) << spot;
        EXPECT_EQ(pick_up(spot).get_all<cs_fruit>().size(), 1u) << spot;
        EXPECT_TRUE(pick_up(spot).active()) << spot;
    }
}

TEST_F(fruit_plant, a_picked_fruit_goes_into_the_bag_and_its_spot_grows_again) {
    put("94312/222/100");
    bag = {};
    cs_main::gui_state = "none";
    // Picking goes the way of the game: the pick-up is made the current trigger, then the action
    // button is pressed.
    cs_body::action_trigger = pick_up(1);
    cs_hud::f_action_btn();
    run_frame();
    EXPECT_EQ(bag[0], "31014");
    EXPECT_EQ(house()[slot], "94312/202/100");
    // The sound comes from the plant's own source, as the picked fruit is gone by now.
    EXPECT_TRUE(plant()->self().get<audio_source>()->playing());
    EXPECT_FALSE(fruit(1));
    display->f_daily_update();
    // Only the emptied spot moves, from 0 to 1; its neighbours are already at 2.
    EXPECT_EQ(house()[slot], "94312/212/100");
    EXPECT_FALSE(pick_up(1).active());
}

// Standing on no display spot, a plant has no slot to grow in, and every slot stays as it was.
TEST_F(fruit_plant, without_a_house_spot_a_plant_changes_nothing) {
    // Slot 0 is filled because a missing slot number mistaken for 0 would show here as 222.
    house()[0] = "94313/111/100";
    const auto loose = spawn("items/apple_tree").get<cs_fruit_spawn>();
    ASSERT_TRUE(loose);
    loose->f_grow();
    EXPECT_EQ(loose->house_id, -1);
    EXPECT_EQ(house()[0], "94313/111/100");
    EXPECT_FALSE(loose->self().find_deep("fruit_spawned"));
}

// A find in the park, made as a level makes it.
class park_find : public scene_test {
protected:
    park_find() { cs_main::player.limits = {}; }

    static object hanging_drop(int chance) {
        const object drop = object::create("obj_coconut_drop");
        drop.set_position({0, 4, 0});
        const object model = object::create("model", drop);
        model.add<mesh_renderer>()->set_mesh("items/coconut#0");
        object::create("trigger_action", drop).add<cs_action>()->action = "obtain";
        drop.add<sphere_collider>()->set_radius(0.1f);
        drop.add<audio_source>()->clip = "sfx/sfx_thud";
        drop.add<rigid_body>();
        // Added last, since cs_drop switches off the trigger child as soon as it is added and
        // needs the other parts in place.
        drop.add<cs_drop>([&](cs_drop& find) { find.chance = chance; });
        return drop;
    }

    static int shells_shown(object shore) {
        int shown = 0;
        // Counts each shell's own switch, whatever the state of the shore above it.
        for (const object shell : shore.children()) shown += shell.active_self() ? 1 : 0;
        return shown;
    }
};

TEST_F(park_find, a_sure_drop_falls_within_half_a_minute_and_lands_with_a_thud) {
    add_floor();
    const object drop = hanging_drop(1);
    const auto shown = [&]() -> bool { return drop.child("model").get<mesh_renderer>()->enabled; };
    EXPECT_FALSE(drop.child("trigger_action").active());
    // Just before the earliest moment the drop must still be hidden, held still by its kinematic
    // body and at its full height.
    run_seconds(cs_drop::earliest - 0.1f);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(drop.get<rigid_body>()->kinematic());
    EXPECT_FLOAT_EQ(drop.position().y, 4);
    while (!shown() && frame_count() < round_to_int(cs_drop::latest / frame_time)) run_frame();
    ASSERT_TRUE(shown());
    EXPECT_TRUE(drop.child("trigger_action").active());
    bool heard = false;
    for (int frame = 0; frame < 120 && !heard; ++frame) {
        run_frame();
        heard = drop.get<audio_source>()->playing();
    }
    EXPECT_TRUE(heard);
    // At rest its centre lies one collider radius, 0.1, above the floor.
    EXPECT_NEAR(drop.position().y, 0.1f, 0.02f);
}

TEST_F(park_find, after_the_days_finds_nothing_turns_up) {
    // The limit is reached before the finds are made, because a shore picks its shell at the
    // moment cs_drop is added.
    cs_main::player.limits[daily::special_pickups] = cs_main::daily_special_finds;
    const object drop = hanging_drop(1);
    const object shore = object::create("obj_shore");
    for (int i = 0; i < 3; ++i) object::create("obj_washed_up_shell", shore);
    shore.add<cs_drop>([](cs_drop& find) { find.kind = "shell"; });
    // Runs past the latest moment, so that even a sure drop has had its whole time to appear.
    run_seconds(cs_drop::latest + 1);
    EXPECT_FALSE(drop.child("trigger_action").active());
    EXPECT_FALSE(drop.child("model").get<mesh_renderer>()->enabled);
    EXPECT_EQ(shells_shown(shore), 0);
}

TEST_F(park_find, a_shore_shows_at_most_one_shell_and_about_every_other_visit) {
    int visits_with_a_shell = 0;
    for (int visit = 0; visit < 200; ++visit) {
        const object shore = object::create("obj_shore");
        for (int i = 0; i < 3; ++i) object::create("obj_washed_up_shell", shore);
        shore.add<cs_drop>([](cs_drop& find) { find.kind = "shell"; });
        ASSERT_LE(shells_shown(shore), 1);
        visits_with_a_shell += shells_shown(shore);
        shore.destroy();
        run_frame();
    }
    // At even odds 200 visits give about 100 shells with a spread of about 7, so these bounds lie
    // some four spreads out and chance alone hardly ever fails the test.
    EXPECT_GT(visits_with_a_shell, 70);
    EXPECT_LT(visits_with_a_shell, 130);
}

}  // namespace
}  // namespace talvik
