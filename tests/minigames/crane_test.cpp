#include "minigames/crane/cs_ufo.h"
#include "state/activity.h"
#include "support/hud_test.h"
#include "world/cs_action.h"

namespace talvik {
namespace {

// The district's four crane games, taken out of the level as it is built, with nothing round them but the interface.
class crane : public hud_test {
protected:
    crane() { rebuild(); }

    // A fresh district each time, so that no try leaves its toys where the next one finds them.
    void rebuild() {
        for (const object machine : std::exchange(machines, {})) machine.destroy();
        const object level = inspect_asset("levels/scene_akihabara");
        for (const ref<cs_ufo>& machine : level.get_all_in_children<cs_ufo>()) machines.push_back(machine->self());
        for (const object machine : machines) machine.set_parent({});
        level.destroy();
        run_frames(2);
        floor_y = machines.empty() ? 0 : claw(machines.front())->toy_array.front().position().y;
    }

    static ref<cs_ufo> claw(object machine) { return machine.get<cs_ufo>(); }

    // Steers the carriage from home to over `target`, a point of the machine's floor, as a held button does, drops the
    // claw and waits until it is home and open again. Gives the highest that each toy rose above the floor meanwhile.
    std::vector<float> play_to(object machine, vec3 target) {
        const auto crane = claw(machine);
        crane->f_activate();
        crane->crane_state = static_cast<int>(cs_ufo::state::ready);
        const vec3 aim = machine.to_local(target);
        const vec3 home = crane->obj_ufo_crane.local_position();
        const float x = std::max(aim.x, home.x - cs_ufo::reach_x + 0.01f),
                    z = std::max(aim.z, home.z - cs_ufo::reach_z + 0.01f);
        while (crane->obj_ufo_crane.local_position().x > x) frame_with(crane, &cs_ufo::f_crane_right);
        while (crane->obj_ufo_crane.local_position().z > z) frame_with(crane, &cs_ufo::f_crane_up);
        run_steps(cs_ufo::move_linger + 1);
        crane->f_crane_action();
        std::vector<float> rise(crane->toy_array.size(), 0);
        for (int frame = 0; frame < 60 * 30 && crane->current() != cs_ufo::state::idle; ++frame) {
            run_frame();
            for (size_t i = 0; i < rise.size(); ++i)
                if (crane->toy_array[i]) rise[i] = std::max(rise[i], crane->toy_array[i].position().y - floor_y);
        }
        EXPECT_EQ(crane->current(), cs_ufo::state::idle) << machine.name();
        run_seconds(2);  // a released toy falls into the tray
        return rise;
    }

    static void frame_with(const ref<cs_ufo>& crane, void (cs_ufo::*move)()) {
        ((*crane).*move)();
        run_frame();
    }

    static bool won(object toy) { return toy.child("pf_item_obtain").active_self(); }

    // The far corner of the play field, on the floor, where a toy that rolled there ends.
    vec3 far_corner(object machine) const {
        const auto crane = claw(machine);
        crane->f_activate();
        const vec3 home = crane->obj_ufo_crane.local_position();
        return machine.to_world({home.x - cs_ufo::reach_x + 0.02f, machine.to_local(vec3{0, floor_y, 0}).y,
                                 home.z - cs_ufo::reach_z + 0.02f});
    }

    std::vector<object> machines;
    float floor_y = 0;  // m, where the toys stand
};

TEST_F(crane, the_district_has_four_machines_of_toys) {
    ASSERT_EQ(machines.size(), 4u);
    for (const object machine : machines) {
        EXPECT_GE(claw(machine)->toy_array.size(), 1u);
        EXPECT_LE(claw(machine)->toy_array.size(), static_cast<size_t>(cs_ufo::most_toys));
    }
}

// Each toy of each machine, where it stands and moved to the far corner, is lifted, carried and dropped into the
// chute; a drop beside it wins nothing. A toy that lands in the tray has always been lifted by the claws.
TEST_F(crane, every_toy_can_be_won_and_none_without_being_lifted) {
    constexpr float lifted = 0.15f;  // m above the floor: held in the claws, not nudged
    constexpr float beside = 0.34f;  // m to the side of a toy, past the reach of the open claws
    int wins = 0, misses = 0, tries = 0;
    for (const bool in_corner : {false, true}) {
        for (size_t toy_index = 0; toy_index < static_cast<size_t>(cs_ufo::most_toys); ++toy_index) {
            for (const bool aimed : {true, false}) {
                rebuild();
                for (const object machine : machines) {
                    const auto toys = claw(machine)->toy_array;
                    if (toy_index >= toys.size()) continue;
                    const object toy = toys[toy_index];
                    if (in_corner) toy.set_position(far_corner(machine));
                    run_seconds(0.5f);
                    vec3 target = toy.position();
                    // Away from the nearer side wall, so that the carriage can go there.
                    const float side = machine.to_local(target).x < 0 ? 1 : -1;
                    if (!aimed) target += machine.right() * side * beside;
                    const std::vector<float> rise = play_to(machine, target);
                    ++tries;
                    for (size_t i = 0; i < toys.size(); ++i) {
                        if (!toys[i] || !won(toys[i])) continue;
                        EXPECT_GT(rise[i], lifted) << machine.name() << " " << toys[i].name() << " won unlifted";
                    }
                    const bool got_it = won(toy);
                    wins += got_it;
                    misses += !got_it;
                    if (aimed) {
                        EXPECT_TRUE(got_it)
                            << machine.name() << " " << toy.name() << (in_corner ? " in the corner" : "");
                    } else {
                        EXPECT_FALSE(got_it) << machine.name() << " " << toy.name() << " won by a drop beside it";
                    }
                }
            }
        }
    }
    EXPECT_EQ(wins + misses, tries);
    EXPECT_EQ(wins, tries / 2);
}

// The stopper fills the chute's mouth: a claw dropped where it waits, over the chute, turns back at the guard's top
// without closing, while one dropped over the floor goes all the way down and closes there.
TEST_F(crane, a_drop_over_the_chute_turns_back_at_its_stopper) {
    struct drop {
        float out;  // m that the carriage is moved away from home before the drop
        bool stopped;
    };
    for (const object machine : machines) {
        for (const drop each : {drop{0, true}, drop{0.4f, false}}) {
            SCOPED_TRACE(fmt::format("{} moved {} m", machine.name(), each.out));
            const auto crane = claw(machine);
            crane->f_activate();
            crane->crane_state = static_cast<int>(cs_ufo::state::ready);
            const float home_x = crane->obj_ufo_crane.local_position().x;
            while (crane->obj_ufo_crane.local_position().x > home_x - each.out)
                frame_with(crane, &cs_ufo::f_crane_right);
            run_steps(cs_ufo::move_linger + 1);
            crane->f_crane_action();
            const float bottom = crane->posb_y - crane->down_dist;  // m, the head's lowest when nothing stops it
            float lowest = crane->posb_y;
            bool closed = false;
            for (int frame = 0; frame < 60 * 30 && crane->current() != cs_ufo::state::idle; ++frame) {
                run_frame();
                lowest = std::min(lowest, crane->posb_y_current);
                closed |= crane->current() == cs_ufo::state::closing;
            }
            EXPECT_EQ(crane->current(), cs_ufo::state::idle);
            EXPECT_EQ(closed, !each.stopped);
            if (each.stopped) {
                EXPECT_GT(lowest, bottom + 0.1f);
            } else {
                EXPECT_NEAR(lowest, bottom, 0.01f);
            }
        }
    }
}

// The crane screen's rules for tries: what a try costs, how many may be held, and that they do not outlast a visit.
TEST_F(crane, tries_are_bought_with_money_and_lost_when_the_screen_closes) {
    const object machine = machines.front();
    const auto screen = cs_gui_ufo::gui_ufo.get<cs_gui_ufo>();
    ASSERT_TRUE(screen);
    const auto open = [&] { use_of("ufo")->run(*machine.child("trigger_ufo").get<cs_action>()); };
    open();
    EXPECT_EQ(cs_main::gui_state, "ufo");
    const int price = claw(machine)->ufo_price;
    EXPECT_EQ(text_of("btn_buy/cell_price"), fmt::format("{} ¥", price));

    player.money = price;  // exactly enough
    screen->f_buy_credits();
    EXPECT_EQ(player.money, 0);
    EXPECT_EQ(screen->credits, 1);
    screen->f_buy_credits();
    EXPECT_EQ(said(), "nomoney");
    EXPECT_EQ(screen->credits, 1);

    player.money = 100 * price;
    screen->credits = cs_gui_ufo::most_credits;
    screen->f_buy_credits();
    EXPECT_EQ(player.money, 100 * price);
    EXPECT_EQ(screen->credits, cs_gui_ufo::most_credits);

    cs_hud::f_close_all();
    open();
    EXPECT_EQ(screen->credits, 0);
    EXPECT_EQ(text_of("btn_buy/cell_credits"), "0");
}

// A press on a waiting machine takes the try and nothing more; closing the screen, even as a move runs on, sends the
// carriage home with the try unplayed.
TEST_F(crane, a_try_begun_and_left_goes_home_unplayed) {
    const object machine = machines.front();
    const auto crane = claw(machine);
    const auto screen = cs_gui_ufo::gui_ufo.get<cs_gui_ufo>();
    use_of("ufo")->run(*machine.child("trigger_ufo").get<cs_action>());
    screen->credits = 1;
    const vec3 home = crane->obj_ufo_crane.local_position();
    screen->f_btn_right();
    EXPECT_EQ(screen->credits, 0);
    EXPECT_EQ(crane->current(), cs_ufo::state::ready);
    run_frames(10);
    EXPECT_EQ(crane->obj_ufo_crane.local_position(), home);
    for (int held = 0; held < 30; ++held) {
        screen->f_btn_right();
        run_frame();
    }
    EXPECT_LT(crane->obj_ufo_crane.local_position().x, home.x - 0.05f);
    // Closed while the move still runs on.
    EXPECT_EQ(crane->current(), cs_ufo::state::moving_right);
    cs_hud::f_close_all();
    EXPECT_EQ(crane->current(), cs_ufo::state::back_in_z);
    run_seconds(4);
    EXPECT_EQ(crane->current(), cs_ufo::state::idle);
    EXPECT_EQ(crane->obj_ufo_crane.local_position(), home);
    for (const object toy : crane->toy_array) EXPECT_FALSE(won(toy)) << toy.name();
}

}  // namespace
}  // namespace talvik
