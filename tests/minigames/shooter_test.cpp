#include <map>

#include "minigames/shooter/cs_wg.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "state/activity.h"
#include "support/hud_test.h"
#include "world/cs_action.h"

namespace talvik {
namespace {

// The arena's point with its three portals, as the district has it, and a player in the middle of it; the game is
// started as the request box's OK starts it.
class shooter : public hud_test {
protected:
    shooter() {
        arena.add<box_collider>();
        object::create("obj_ico", arena);
        arena.add<cs_action>()->action = "wg";
        object::create("prizes", arena);
        const auto game = arena.add<cs_wg>();
        object* fields[] = {&game->teleport, &game->teleport1, &game->teleport2};
        for (int i = 0; i < cs_wg::portal_count; ++i) {
            const object portal = object::create(i == 0 ? "teleport" : fmt::format("teleport{}", i), arena);
            portal.set_position({4.0f * static_cast<float>(i - 1), 0, -9});
            object::create("obj_ico_text", object::create("obj_ico", portal)).add<ui_text>();
            portal.add<cs_teleport>()->pf_prize = "templates/shooter/pf_prize";
            *fields[i] = portal;
        }
        game->pf_cat = game->pf_cat1 = "templates/shooter/pf_cat";
        cs_main::obj_player = object::create("obj_player");
        cs_main::obj_player.set_position({0, 0, -2});
        run_frames(1);
    }

    ref<cs_wg> game() const { return arena.get<cs_wg>(); }
    ref<cs_teleport> portal(int index) const {
        const object portals[] = {game()->teleport, game()->teleport1, game()->teleport2};
        return portals[index].get<cs_teleport>();
    }
    int prizes() const { return static_cast<int>(arena.child("prizes").children().size()); }

    void start() {
        bag[3] = "90102";
        cs_action::date_spot = arena;
        confirmation_of("wgreq")->act();
    }

    void fell(int index) {
        for (int hits = portal(index)->hp; hits > 0; --hits) portal(index)->f_hit();
    }

    object arena = object::create("trigger_wg");
};

TEST_F(shooter, a_start_takes_the_ticket_and_shows_full_portals) {
    start();
    EXPECT_FALSE(bag[3]);
    EXPECT_EQ(cs_main::vr, event_game::shooter);
    EXPECT_EQ(cs_main::gui_state, "nogui");
    EXPECT_EQ(player.hp, 5);
    EXPECT_FALSE(arena.child("obj_ico").active_self()) << "the point's bubble stands in the view while it runs";
    for (int i = 0; i < cs_wg::portal_count; ++i) {
        EXPECT_TRUE(portal(i)->self().active());
        EXPECT_EQ(portal(i)->self().find_deep("obj_ico/obj_ico_text").get<ui_text>()->text, "25");
    }
}

// Hits that come in the same step after the last point are spent on nothing.
TEST_F(shooter, a_portal_drops_one_prize_for_its_last_point) {
    start();
    portal(0)->hp = 1;
    portal(0)->f_hit();
    portal(0)->f_hit();
    EXPECT_EQ(portal(0)->hp, 0);
    run_frames(1);
    EXPECT_EQ(prizes(), 1);
}

TEST_F(shooter, enemies_come_from_the_drawn_portal_or_the_next_living_one) {
    start();
    struct draw {
        std::vector<int> fallen;
        int drawn, from;
    };
    const draw cases[] = {{{}, 0, 0},  {{}, 2, 2},     {{0}, 0, 1},       {{0, 1}, 0, 2},
                          {{2}, 2, 0}, {{1, 2}, 1, 0}, {{0, 1, 2}, 1, -1}};
    for (const draw& each : cases) {
        SCOPED_TRACE(each.drawn);
        for (int i = 0; i < cs_wg::portal_count; ++i) portal(i)->hp = 25;
        for (const int index : each.fallen) portal(index)->hp = 0;
        EXPECT_EQ(game()->portal_for(each.drawn), each.from);
    }
}

// Before, the portals that fell just before a won game were switched off by their old timers in the next one.
TEST_F(shooter, portals_raised_again_stay_up_after_their_old_fading_time) {
    start();
    for (int i = 0; i < cs_wg::portal_count; ++i) fell(i);
    run_seconds(3.1f);
    ASSERT_EQ(cs_main::vr, event_game::none);
    start();
    run_seconds(cs_teleport::fade_time);
    for (int i = 0; i < cs_wg::portal_count; ++i) {
        EXPECT_TRUE(portal(i)->self().active());
        EXPECT_EQ(portal(i)->hp, 25);
    }
}

TEST_F(shooter, it_is_won_once_every_portal_and_every_enemy_is_gone) {
    player.skills[skill::sports] = 10;
    start();
    const int sports = player.skills[skill::sports];
    run_seconds(3.1f);
    ASSERT_EQ(game()->enemy_count(), 1);
    for (int i = 0; i < cs_wg::portal_count; ++i) fell(i);
    run_seconds(3);
    EXPECT_EQ(cs_main::vr, event_game::shooter) << "an enemy is still about";
    for (const object child : arena.children()) {
        if (const auto enemy = child.get<cs_box_cat>()) enemy->hp = 1, enemy->f_hit(), enemy->hp = 0;
    }
    run_seconds(6.5f);
    EXPECT_EQ(cs_main::vr, event_game::none);
    EXPECT_EQ(cs_main::gui_state, "none");
    EXPECT_EQ(player.skills[skill::sports], sports + 3);
    EXPECT_EQ(prizes(), 3);
    EXPECT_TRUE(arena.get<box_collider>()->enabled);
    EXPECT_TRUE(arena.child("obj_ico").active_self());
    EXPECT_FALSE(cs_action::date_spot);
}

// The last hit point ends it through the close-all, as backing out does.
TEST_F(shooter, losing_the_last_hit_point_is_a_defeat_that_clears_the_arena) {
    player.skills[skill::sports] = 10;
    start();
    fell(0);
    run_seconds(3.1f);
    ASSERT_EQ(game()->enemy_count(), 1);
    const int sports = player.skills[skill::sports];
    for (int hits = 0; hits < 5; ++hits) cs_hud::f_hp_update(-1);
    EXPECT_EQ(cs_main::vr, event_game::none);
    EXPECT_EQ(cs_main::gui_state, "announce");
    EXPECT_EQ(player.hp, 0);
    EXPECT_EQ(player.skills[skill::sports], sports - 3);
    run_frames(1);
    EXPECT_EQ(prizes(), 0);
    EXPECT_EQ(game()->enemy_count(), 0);
    for (int i = 0; i < cs_wg::portal_count; ++i) EXPECT_FALSE(portal(i)->self().active());
    EXPECT_TRUE(arena.child("obj_ico").active_self());
}

// Before, only the newest fireball of each enemy flew on; the others hung in the air and outlived the game.
TEST_F(shooter, fireballs_fly_on_and_end_with_their_time_or_the_game) {
    start();
    const object first = spawn("templates/shooter/pf_fireball", {0, 1, -20}, look_rotation({0, 0, 1}));
    run_seconds(0.5f);
    const object second = spawn("templates/shooter/pf_fireball", {0, 1, -20}, look_rotation({0, 0, 1}));
    run_seconds(0.5f);
    EXPECT_NEAR(first.position().z, -20 + cs_fireball::speed, 0.5f);
    EXPECT_NEAR(second.position().z, -20 + cs_fireball::speed / 2, 0.5f);
    run_seconds(cs_fireball::lifetime - 0.9f);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    cs_hud::f_close_all();
    run_frames(2);
    EXPECT_FALSE(second);
}

// The district's arena fields all three kinds: the cat two times in three, the ghost and the bat sharing the rest.
// Each kind comes with its own clips, and throws by its own attack.
TEST_F(shooter, the_district_fields_cats_ghosts_and_bats) {
    const object level = inspect_asset("levels/scene_akihabara");
    const auto district = level.find_deep("trigger_wg").get<cs_wg>();
    ASSERT_TRUE(district);
    constexpr int draws = 3000;
    constexpr float share = 1.0f / 30;  // of the draws that a kind's count may stray from its expected one
    std::map<int, int> kinds;
    std::map<std::string, object> enemies;
    for (int i = 0; i < draws; ++i) {
        const asset_name& name = district->enemy_template();
        if (!enemies.contains(name)) enemies[name] = spawn(name);
        ++kinds[enemies[name].get<cs_box_cat>()->enemy_type];
    }
    const float expected[] = {draws * 2.0f / 3, draws / 6.0f, draws / 6.0f};  // cat, ghost, bat
    for (int kind = 0; kind < 3; ++kind) EXPECT_NEAR(kinds[kind], expected[kind], draws * share) << kind;
    constexpr std::string_view attacks[] = {"cat_rig|Attack", "rig_ghost|Attack", "rig_bat|Attack"};
    for (const auto& [name, enemy] : enemies) {
        SCOPED_TRACE(name);
        const auto moves = enemy.get_in_children<animator>();
        ASSERT_TRUE(moves);
        EXPECT_EQ(moves->state_tag(), "tag_idle");
        const int kind = enemy.get<cs_box_cat>()->enemy_type;
        EXPECT_TRUE(moves->has_state(attacks[std::clamp(kind, 0, 2)])) << kind;
        for (const std::string& state : moves->state_names()) EXPECT_GT(moves->state_length(state), 0) << state;
    }
    level.destroy();
}

}  // namespace
}  // namespace talvik
