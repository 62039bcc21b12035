/*
 * Takes the leaf-sweeping job through its request, its count, and its payment or abandonment. Each
 * test lays a ground of leaves under the trigger point, asks for the job, then sweeps by
 * destroying leaves and letting frames run so that the job can count them. Outcomes are read from
 * the shared player, cs_main and cs_hud state. The order matters: lay() makes the point that ask()
 * uses, and only leaves swept after a successful ask() count.
 */
#include "minigames/leaf_job/cs_arubaito.h"
#include "platform/physics/collider.h"
#include "state/activity.h"
#include "support/hud_test.h"
#include "world/cs_action.h"

namespace talvik {
namespace {

// The job's point with a ground of so many leaves, the player in the shrine's robes with the broom.
class leaf_job : public hud_test {
protected:
    void lay(int leaves) {
        point = object::create("trigger_arubaito");
        point.add<box_collider>();
        point.add<cs_action>([](cs_action& use) {
            use.action = "arubaito";
            use.stamina = 8;
        });
        // The job is added while the point has no leaves yet, so the total that the tests read
        // must come from ask(), not from this moment.
        point.add<cs_arubaito>();
        const object ground = object::create("leaves");
        ground.set_parent(point);
        for (int i = 0; i < leaves; ++i) object::create(fmt::format("leaf{}", i + 1)).set_parent(ground);
        player.equip[outfit::shirt] = item_value{"61007"};
        player.equip[outfit::held] = item_value{"90702"};
        player.stamina = cs_main::full_stamina;
    }

    // As the player does: the use, and OK on the question.
    void ask() {
        use_of("arubaito")->run(*point.get<cs_action>());
        // Only a real offer is confirmed. A refusal sets another request, and its box stays open
        // for the test to look at.
        if (cs_main::req_action == "arubaitoreq") cs_hud::f_req_confirm();
    }
    void sweep(int count) {
        // The leaves are listed before the first is destroyed, so the children are not changed
        // while they are walked. Leaves already doomed are left out, or a second sweep could pick
        // one twice.
        std::vector<object> lying;
        for (const object leaf : point.child("leaves").children())
            if (!leaf.doomed()) lying.push_back(leaf);
        // at() throws if a test asks for more leaves than are still lying.
        for (int i = 0; i < count; ++i) lying.at(static_cast<size_t>(i)).destroy();
        run_frames(2);
    }
    ref<cs_arubaito> job() const { return point.get<cs_arubaito>(); }

    object point;
};

TEST_F(leaf_job, three_leaves_are_spare_and_ten_make_a_job) {
    // Three leaves are spare: 12 leave 9, too few for a job, 13 leave exactly 10, and 20 start one
    // with a total of 17.
    struct {
        int leaves;
        bool starts;
    } const cases[] = {{12, false}, {13, true}, {20, true}};
    for (const auto& ground : cases) {
        lay(ground.leaves);
        ask();
        EXPECT_EQ(cs_main::vr == event_game::leaf_job, ground.starts) << ground.leaves;
        EXPECT_EQ(cs_hud::gui_req.active(), !ground.starts);
        if (ground.starts) EXPECT_EQ(job()->leaves_total, ground.leaves - cs_arubaito::spare_leaves);
        cs_hud::f_close_all();
        point.destroy();
        run_frames(1);
    }
}

TEST_F(leaf_job, pays_once_the_last_leaf_is_swept_and_once_a_day) {
    lay(13);
    // Read after lay(), which refills the stamina, and before ask(), which takes 8 of it.
    const int money = player.money, stamina = player.stamina;
    ask();
    ASSERT_EQ(cs_main::vr, event_game::leaf_job);
    EXPECT_EQ(player.stamina, stamina - 8);
    EXPECT_EQ(text_of("gui_hp/gui_img/gui_text"), "0/10");
    sweep(9);
    EXPECT_EQ(job()->leaves_done, 9);
    EXPECT_EQ(text_of("gui_hp/gui_img/gui_text"), "9/10");
    EXPECT_EQ(player.money, money);
    // The tenth leaf of the thirteen ends the job, with the three spare ones still on the ground.
    sweep(1);
    EXPECT_EQ(cs_main::vr, event_game::none);
    EXPECT_EQ(player.money, money + cs_arubaito::wage);
    EXPECT_EQ(player.limits[daily::leaf_job], 1);
    EXPECT_TRUE(cs_hud::gui_announce.active());
    EXPECT_FALSE(cs_hud::gui_vr.active());
    EXPECT_FALSE(cs_action::date_spot);
    cs_hud::f_close_all();

    // The day's limit is now used up, so the request is "notify", which ask() does not confirm.
    ask();
    EXPECT_EQ(cs_main::req_action, "notify");
    EXPECT_TRUE(cs_hud::gui_req.active());
    EXPECT_EQ(cs_main::vr, event_game::none);
    EXPECT_EQ(player.money, money + cs_arubaito::wage);
    // The next time the level is made, the point stays away.
    cs_hud::f_close_all();
    const object tomorrow_s = object::create("trigger_arubaito");
    tomorrow_s.add<cs_arubaito>();
    EXPECT_FALSE(tomorrow_s.active());
}

TEST_F(leaf_job, given_up_it_pays_nothing_and_the_swept_leaves_stay_gone) {
    lay(13);
    const int money = player.money;
    ask();
    sweep(4);
    cs_hud::f_close_all();
    EXPECT_EQ(cs_main::vr, event_game::none);
    EXPECT_EQ(cs_main::gui_state, "none");
    EXPECT_FALSE(cs_hud::gui_vr.active());
    // This is the fifth leaf destroyed: the count stays at 4, but 13 - 5 = 8 leaves remain.
    sweep(1);
    EXPECT_EQ(job()->leaves_done, 4) << "nothing is counted out of the job";
    EXPECT_EQ(point.child("leaves").child_count(), 8);
    EXPECT_EQ(player.money, money);
    EXPECT_EQ(player.limits[daily::leaf_job], 0);
}

}  // namespace
}  // namespace talvik
