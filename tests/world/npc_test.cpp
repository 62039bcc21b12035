/*
 * Wakes one townsperson on a bare floor and advances her by counted steps or short runs, to check
 * how she drinks, dozes and comes back from a talk. Her fields are set while she is still
 * inactive, so that she starts in the state under test.
 */
#include "appearance/cs_customize.h"
#include "hud/cs_hud.h"
#include "support/hud_test.h"
#include "support/physics_yard.h"
#include "world/cs_npc.h"

namespace talvik {
namespace {

class townsperson : public hud_test {
protected:
    static ref<cs_npc> add(auto prepare) {
        add_floor();
        const auto npc = spawn_inactive("templates/npc").get<cs_npc>();
        prepare(*npc);
        npc->self().set_active(true);
        return npc;
    }
};

TEST_F(townsperson, finishes_a_drink_in_three_sips) {
    const auto npc = add([](cs_npc& made) { made.clothes_array[outfit::held] = "30001"; });
    // The last number counts the sips left. The fourth wait clears the empty drink, and
    // idle_counter is read anew each round.
    for (const char* left : {"30001/100/2", "30001/100/1", "30001/100/0", "0"}) {
        EXPECT_NE(npc->held_name(), "none");
        run_steps(npc->idle_counter);
        EXPECT_EQ(npc->clothes_array[outfit::held].text(), left);
    }
    EXPECT_EQ(npc->held_name(), "none");
}

TEST_F(townsperson, dozes_and_wakes_in_turn) {
    const auto npc = add([](cs_npc& made) {
        made.behavior = npc_behavior::sit;
        made.sub_behavior = npc_sub_behavior::sleep;
    });
    for (const auto& [face, steps] : {std::pair{"sleep", 90}, {"std", 350}, {"sleep", 700}, {"std", 350}}) {
        // Stops one step short, so a change that comes early fails; the last step completes the
        // phase.
        run_steps(steps - 1);
        EXPECT_EQ(npc->appearance->emotion_state, face);
        run_steps(1);
    }
}

TEST_F(townsperson, resumes_what_a_talk_interrupted_and_nothing_else) {
    const auto npc = add([](cs_npc& made) { made.sub_behavior = npc_sub_behavior::sleep; });
    const auto end_talk = [&] {
        start_routine(cs_hud::gui_ref, npc->f_npc_restore());
        run_seconds(0.2f);
    };
    end_talk();
    EXPECT_EQ(npc->sub_behavior, npc_sub_behavior::sleep);
    npc->f_npc_disable();
    // A second disable must not store the talk itself as the state to resume.
    npc->f_npc_disable();
    end_talk();
    EXPECT_EQ(npc->sub_behavior, npc_sub_behavior::sleep);
}

}  // namespace
}  // namespace talvik
