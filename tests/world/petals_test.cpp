/*
 * Steps small physics scenes to check three things: a lying petal that a passer-by kicks up and
 * that fades with time, a tree that drops new petals near the player, and a particle effect that
 * is switched off. One fixture lays single petals on a floor; the other plants trees and fills
 * cs_main::obj_player, without which a tree drops nothing. Time passes through the run_ calls, so
 * each expectation belongs to the moment that the calls before it have reached.
 */
#include "world/petals.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_emitter.h"
#include "state/codes.h"
#include "state/cs_main.h"
#include "support/physics_yard.h"
#include "support/scene_test.h"

namespace talvik {
namespace {

// A petal lying on a floor, as a level or a spawner leaves it.
class fallen_petal : public scene_test {
protected:
    fallen_petal() { add_floor(); }

    static ref<cs_petal> lay(bool destructible = true) {
        const object petal = add_box("pf_petal", {0, 0.05f, 0}, {0.1f, 0.02f, 0.1f});
        petal.set_layer(layer::petals);
        petal.add<rigid_body>()->set_mass(0.02f);
        return petal.add<cs_petal>([&](cs_petal& lying) { lying.destructible = destructible; });
    }
};

TEST_F(fallen_petal, flies_only_for_a_walker_faster_than_a_stroll) {
    // The limit is on the length of the velocity, not on one axis: 0.1 along z alone is still
    // refused, while 0.08 on both axes makes about 0.113 and lifts the petal.
    struct {
        vec3 velocity;
        bool flies;
    } const cases[] = {{{0.049f, 0, 0}, false}, {{0, 0, 0.1f}, false}, {{0.08f, 0, 0.08f}, true}, {{2, 0, 0}, true}};
    for (const auto& walker : cases) {
        const auto petal = lay();
        run_steps(5);
        EXPECT_EQ(petal->f_kick(walker.velocity), walker.flies);
        EXPECT_EQ(petal->self().layer(), walker.flies ? layer::ignored_by_casts : layer::petals);
        // The next walker's petal is laid on the same spot, so this one has to go first.
        petal->self().destroy();
    }
}

// While it is in the air the broom cannot reach it, and nobody kicks it again; then it lies as before.
TEST_F(fallen_petal, lands_again_after_its_flight) {
    const auto petal = lay();
    run_steps(5);
    ASSERT_TRUE(petal->f_kick({1, 0, 0}));
    run_steps(1);
    EXPECT_GT(petal->sibling<rigid_body>()->velocity().y, 0.5f);
    run_seconds(1);
    // Fast enough by itself, but refused while the first flight lasts.
    EXPECT_FALSE(petal->f_kick({3, 0, 0}));
    // With the second already run this comes to airborne + 0.1 s, just past the end of the flight.
    run_seconds(cs_petal::airborne - 0.9f);
    EXPECT_EQ(petal->step, 0);
    EXPECT_EQ(petal->self().layer(), layer::petals);
    EXPECT_TRUE(petal->f_kick({1, 0, 0}));
}

TEST_F(fallen_petal, fades_after_its_time_unless_it_waits_to_be_swept) {
    const auto fading = lay();
    const auto kept = lay(false);
    run_seconds(cs_petal::lifetime - 1);
    EXPECT_FLOAT_EQ(fading->alpha, 1);
    // Half a second past the lifetime in total: the fade has begun but is not over.
    run_seconds(1.5f);
    EXPECT_LT(fading->alpha, 1);
    const object fading_petal = fading->self();
    run_frames(100);
    EXPECT_FALSE(fading_petal) << "gone once it is clear";
    EXPECT_TRUE(kept->self());
    EXPECT_FLOAT_EQ(kept->alpha, 1);
}

class petal_spawner : public scene_test {
protected:
    petal_spawner() {
        add_floor(400);
        cs_main::obj_player = object::create("obj_player");
    }

    static object spawner_at(vec3 place, int kind = 0) {
        const object tree = object::create("obj_petal_create");
        tree.set_position(place);
        tree.add<cs_petal_create>([&](cs_petal_create& drops) {
            drops.kind = kind;
            drops.pf_petal = "props/fallen_petal";
        });
        return tree;
    }
};

TEST_F(petal_spawner, drops_small_petals_round_itself_only_near_the_player) {
    const object near = spawner_at({3, 2, 4});
    const object far = spawner_at({80, 2, 0});
    // With the longest gap 31 / 6 gives 5 drops, with the shortest 31 / 3 gives 10: the bounds
    // below.
    run_seconds(31);
    EXPECT_EQ(far.child_count(), 0);
    ASSERT_GE(near.child_count(), 5);  // one every 3 to 6 s
    EXPECT_LE(near.child_count(), 10);
    for (const object petal : near.children()) {
        EXPECT_EQ(petal.layer(), layer::petals);
        EXPECT_TRUE(petal.get<cs_petal>());
        const float size = petal.child("model").local_scale().x;
        EXPECT_GE(size, 0.5f);
        EXPECT_LE(size, 0.74f);
        // The scatter is bounded on each axis by itself, so a petal in a corner may lie up to
        // about 4.95 away. Height is left out.
        const vec3 from_tree = petal.position() - near.position();
        EXPECT_LE(std::abs(from_tree.x), 3.5f);
        EXPECT_LE(std::abs(from_tree.z), 3.5f);
    }
}

// A level's objects are made before its player arrives.
TEST_F(petal_spawner, starts_dropping_once_the_player_arrives) {
    const object player = cs_main::obj_player;
    // Emptied before the tree is made, so that the tree starts with nobody to measure against; the
    // player is put back later without remaking the tree.
    cs_main::obj_player = {};
    const object tree = spawner_at({0, 2, 0});
    run_seconds(10);
    EXPECT_EQ(tree.child_count(), 0);
    cs_main::obj_player = player;
    run_seconds(31);
    EXPECT_GE(tree.child_count(), 5);
}

TEST_F(petal_spawner, rests_while_its_ground_is_full) {
    const object tree = spawner_at({0, 2, 0});
    // Bare objects will do, since the limit goes by the tree's children.
    for (int i = 0; i < cs_petal_create::most_petals; ++i) object::create("petal").set_parent(tree);
    run_seconds(20);
    EXPECT_EQ(tree.child_count(), cs_petal_create::most_petals);
    tree.children().front().destroy();
    // Longer than the longest gap of 6 s, so one drop is due; a second, possible after two short
    // gaps, is held back by the limit.
    run_seconds(7);
    EXPECT_EQ(tree.child_count(), cs_petal_create::most_petals) << "one gone, one dropped";
}

// The kiss's effect: the petals turn and stop; the hearts under them leave and go once they have faded.
TEST_F(fallen_petal, petal_effect_stops_and_its_hearts_go_later) {
    const object effect = object::create("pf_petals");
    const object hearts = object::create("pf_petals1");
    hearts.set_parent(effect);
    for (const object each : {effect, hearts}) {
        each.add<particle_emitter>()->play();
        each.add<cs_petals>();
    }
    run_seconds(2);
    EXPECT_NEAR(effect.local_euler().y, 2 * cs_petals::turn_speed, 0.5f);
    EXPECT_FALSE(hearts.get<cs_petals>()->petals_rotate);
    for (const object each : {effect, hearts}) each.get<cs_petals>()->f_disable();
    EXPECT_FALSE(effect.get<particle_emitter>()->playing());
    EXPECT_FALSE(hearts.get<particle_emitter>()->playing());
    // Off its parent, the hearts object can go by itself after the linger time while the effect
    // stays.
    EXPECT_FALSE(hearts.parent());
    run_seconds(cs_petals::linger + 0.1f);
    EXPECT_FALSE(hearts);
    EXPECT_TRUE(effect);
}

}  // namespace
}  // namespace talvik
