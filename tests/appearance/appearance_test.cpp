/*
 * Dresses bodies in a test scene and reads back the objects, materials, morph weights and bone
 * rotations that result. The fixture loads the catalogues, resets the shared records and builds
 * the player's body; further bodies take their looks from the records of the other girls. A test
 * usually changes the record, calls the matching change function, runs frames or steps and then
 * measures. Sway is measured as the angle between a turning body and a still one, which leaves out
 * what the animation does to both. Later tests cover faces, eyes, skin and a body without a model.
 */
#include <map>
#include <set>

#include "appearance/cs_clothes.h"
#include "appearance/cs_customize.h"
#include "appearance/cs_skirt.h"
#include "appearance/wearer.h"
#include "avatar/cs_body.h"
#include "platform/animation/animator.h"
#include "platform/core/frame_parts.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/spawn.h"
#include "platform/storage/assets.h"
#include "state/cs_main.h"
#include "support/scene_test.h"
#include "world/cs_npc_create.h"

namespace talvik {
namespace {

using setter = void (cs_clothes::*)(const item_value&);

// Without a girl's number no ref_id is written, and the body shows the player. Otherwise it shows
// that girl's record, which must be filled in before the call because dressing happens here.
object make_body(const std::string& name, int girl = -1) {
    json description = json::parse(R"({"cs_customize": {}, "cs_clothes": {},
        "children": [{"template": "cast/body", "animator": {"controller": "controllers/body"}}]})");
    description["name"] = name;
    if (girl >= 0) description["cs_ref"]["ref_id"] = girl;
    const object body = spawn_described(description);
    dress_body(body);
    return body;
}

// Keeps the catalogue's order and lists an id once even if several prefixes match. An empty prefix
// matches every id.
std::vector<std::string> ids_in(const catalogue& items, std::initializer_list<std::string_view> prefixes) {
    std::vector<std::string> ids;
    for (const xml_element* entry : items.entries()) {
        const std::string& id = (*entry)["uid"].text;
        if (std::ranges::any_of(prefixes, [&](auto prefix) { return id.starts_with(prefix); })) ids.push_back(id);
    }
    return ids;
}

// Writes out the material in every slot of every mesh below the body, so comparing two results
// finds a change of colour or picture anywhere on it.
json materials_of(object body) {
    json all = json::list();
    for (const auto& mesh : body.get_all_in_children<mesh_renderer>()) {
        for (int slot = 0; slot < mesh->material_count(); ++slot)
            all.items().push_back(to_json(mesh->material_at(slot)));
    }
    return all;
}

class appearance : public scene_test {
protected:
    appearance() {
        // Catalogues and records come first, since building the body below reads them.
        cs_main::f_load_xml();
        cs_main::f_girls_clear();
        cs_main::player = {};
        body = make_body("obj_player");
        clothes = body.get<cs_clothes>();
        look = body.get<cs_customize>();
    }

    // Writes the record as well as calling the change function, so that what the body shows and
    // what the record says agree.
    void wear(int place, setter change, const item_value& item) {
        cs_main::player.equip[place] = item;
        ((*clothes).*change)(item);
    }

    // Weights run from 0, where a shape does not show, to 100 for its full effect.
    float weight(int shape) const { return look->rig().mesh->morph_weight(shape); }

    object body;
    ref<cs_clothes> clothes;
    ref<cs_customize> look;
};

TEST_F(appearance, no_outfit_gives_a_body_without_top_and_bottom) {
    std::vector<std::string> values = ids_in(cs_main::xml_clothes, {""});
    // Empty, cut short, unknown and malformed values, together with items that are no clothes.
    // Each goes in eight times so that it turns up often among the whole catalogue.
    for (const char* odd : {"0", "", "6", "61099", "62099", "80099", "30001", "90201", "11005", "../x", "60001/x/-1"}) {
        values.insert(values.end(), 8, odd);
    }
    for (int round = 0; round < 1500; ++round) {
        // Whole outfits and single changes, in any order.
        if (round % 3 == 0) {
            // Any value may land in any place here, so shoes can be given as a shirt. Dressing
            // must still end in a whole outfit.
            for (item_value& place : cs_main::player.equip) place = random_pick(values);
            dress_body(body);
        } else if (random_int(0, 2) == 0) {
            wear(outfit::shirt, &cs_clothes::f_change_shirt, random_pick(values));
        } else {
            wear(outfit::skirt, &cs_clothes::f_change_skirt, random_pick(values));
        }
        run_frame();
        const std::string top = clothes->obj_shirt.name(), bottom = clothes->obj_skirt.name();
        // Tops numbered 61 and 62 are dresses that cover the legs as well.
        const bool dress = top.starts_with("pf_61") || top.starts_with("pf_62");
        SCOPED_TRACE(to_json(cs_main::player.equip).dump());
        ASSERT_TRUE(clothes->obj_shirt.active() && top.starts_with("pf_6")) << top;
        // Exactly one of the two must hold: a dress, or a skirt that shows. A skirt under a dress
        // is as wrong as none beneath a shirt.
        ASSERT_EQ(clothes->obj_skirt.active() && bottom.starts_with("pf_80"), !dress) << bottom;
    }
}

TEST_F(appearance, every_wearable_and_holdable_item_shows) {
    struct kind {
        std::vector<std::string> ids;
        int place;
        setter change;
        // Points to the member that should hold the finished object. It is null for tights, which
        // are checked only for being put on without trouble.
        object cs_clothes::* shown;
    };
    const auto& worn = cs_main::xml_clothes;
    const kind kinds[] = {
        {ids_in(worn, {"50", "51", "52"}), outfit::hat, &cs_clothes::f_change_hat, &cs_clothes::obj_hat},
        {ids_in(worn, {"52"}), outfit::charm, &cs_clothes::f_change_acc, &cs_clothes::obj_hat3},
        {ids_in(worn, {"55"}), outfit::wrist_right, &cs_clothes::f_change_wrist_r, &cs_clothes::obj_wrist_r},
        {ids_in(worn, {"6"}), outfit::shirt, &cs_clothes::f_change_shirt, &cs_clothes::obj_shirt},
        {ids_in(worn, {"70", "71"}), outfit::tights, &cs_clothes::f_change_tights, nullptr},
        {ids_in(worn, {"72"}), outfit::shoes, &cs_clothes::f_change_shoes, &cs_clothes::obj_shoes},
        {{"60001"}, outfit::shirt, &cs_clothes::f_change_shirt, &cs_clothes::obj_shirt},
        {ids_in(worn, {"80"}), outfit::skirt, &cs_clothes::f_change_skirt, &cs_clothes::obj_skirt},
        {ids_in(worn, {"81"}), outfit::tail, &cs_clothes::f_change_tail, &cs_clothes::obj_tail},
        {ids_in(cs_main::xml_items, {"903", "908"}), outfit::charm, &cs_clothes::f_change_acc, &cs_clothes::obj_acc},
        {ids_in(cs_main::xml_items, {"910"}), outfit::hat, &cs_clothes::f_change_hat, &cs_clothes::obj_hat},
        {ids_in(cs_main::xml_items, {"900", "902", "905", "906", "907", "909", "910"}), outfit::held,
         &cs_clothes::f_change_hold, &cs_clothes::obj_hold},
        {ids_in(cs_main::xml_food, {"300", "310", "321", "330"}), outfit::held, &cs_clothes::f_change_hold,
         &cs_clothes::obj_hold},
    };
    for (const kind& each : kinds) {
        // A prefix that matched nothing would let its row pass without trying a single item.
        ASSERT_FALSE(each.ids.empty());
        for (const std::string& id : each.ids) {
            wear(each.place, each.change, id);
            run_frame();
            if (each.shown) EXPECT_TRUE(((*clothes).*each.shown).get_in_children<mesh_renderer>()) << id;
            // A garment that failed would be quietly replaced by the default one.
            if (each.place == outfit::shirt || each.place == outfit::skirt)
                EXPECT_EQ(((*clothes).*each.shown).name(), "pf_" + id);
        }
    }
}

TEST_F(appearance, changing_one_character_leaves_another_alone) {
    // The twin starts with the same clothes and hair, so the two bodies use the same pictures and
    // would show any material they shared by mistake.
    cs_main::girls[1].equip = cs_main::player.equip;
    cs_main::girls[1].hair = cs_main::player.hair;
    const object twin = make_body("twin", 1);
    const json before = materials_of(twin), own_before = materials_of(body);
    look->f_hair_color("pink");
    look->f_eye_color("red");
    look->f_emotion("angry");
    wear(outfit::tights, &cs_clothes::f_change_tights, "70013");
    EXPECT_NE(materials_of(body), own_before);
    EXPECT_EQ(materials_of(twin), before);
    // A body made afterwards must look as the twin did at first. This catches a change written
    // into the loaded original instead of into the player's own copy.
    EXPECT_EQ(materials_of(make_body("newcomer", 1)), before);
}

TEST_F(appearance, the_body_draws_in_what_long_sleeves_and_long_trousers_cover) {
    const struct {
        std::string_view top, bottom;
        bool sleeves, trousers;
    } outfits[] = {
        {"60007", "80203", true, true},    // a roll-neck and jeans
        {"60102", "80201", false, false},  // culottes show the calves
        {"60103", "80001", true, false},
        {"61005", "80203", false, false},  // a dress hides the jeans
    };
    for (const auto& outfit : outfits) {
        wear(outfit::skirt, &cs_clothes::f_change_skirt, outfit.bottom);
        wear(outfit::shirt, &cs_clothes::f_change_shirt, outfit.top);
        // The rows are worn one after another by the same body, so the morphs must also go back to
        // 0 when a row no longer covers the limb.
        EXPECT_EQ(weight(morph::under_sleeves), outfit.sleeves ? 100 : 0) << outfit.top;
        EXPECT_EQ(weight(morph::under_trousers), outfit.trousers ? 100 : 0) << outfit.top << " " << outfit.bottom;
    }
}

TEST_F(appearance, the_skirt_sways_as_what_is_seen_whatever_the_order) {
    // True while the skirt sways as a long one, which is the opposite of plain_skirt.
    const auto long_sway = [&] { return !body.get<cs_skirt>()->plain_skirt; };
    EXPECT_TRUE(long_sway());  // the dress 61005, with a short skirt in its place beneath
    // Taking off the dress uncovers the short skirt, so the sway must change although the skirt
    // itself did not.
    wear(outfit::shirt, &cs_clothes::f_change_shirt, "60004");
    EXPECT_FALSE(long_sway());
    wear(outfit::skirt, &cs_clothes::f_change_skirt, "80101");
    EXPECT_TRUE(long_sway());
    // The long skirt 80101 is still in its place, but a short dress now hides it, and the sway has
    // to follow the dress.
    wear(outfit::shirt, &cs_clothes::f_change_shirt, "62001");
    EXPECT_FALSE(long_sway());
}

TEST_F(appearance, hair_and_skirt_trail_a_turning_body_without_piling_up) {
    const auto physical = body.add<rigid_body>([](rigid_body& added) {
        // Without gravity and drag the body keeps turning at the same rate, so hair and skirt
        // settle at a steady angle.
        added.use_gravity = false;
        added.angular_drag = 0;
    });
    cs_main::girls[1].hair = cs_main::player.hair;
    // Plays the same animation without turning. The difference between the two is then the sway
    // alone.
    const object standing = make_body("standing", 1);
    physical->set_angular_velocity({0, 3, 0});
    // Long enough for a swing that was added to itself on each frame to have grown far past the
    // expected angles.
    run_seconds(5);
    const auto sway_of = [&](std::string_view bone) {
        return angle_between(body.find_deep(bone).local_rotation(), standing.find_deep(bone).local_rotation());
    };
    EXPECT_NEAR(sway_of("bone_hleft"), 21, 1);
    EXPECT_NEAR(sway_of("bone_skirt_l.001"), 6, 0.1f);
}

// A body posed only now and then keeps its last pose between, swing and all: a swing laid on that again would pile
// up until the next pose, and the skirt would creep and snap back.
TEST_F(appearance, a_skirt_swings_once_on_each_fresh_pose) {
    body.add<rigid_body>([](rigid_body& added) {
            added.use_gravity = false;
            added.angular_drag = 0;
        })
        ->set_angular_velocity({0, 3, 0});
    const object standing = make_body("standing", 1);
    animator& motion = *look->rig().motion;
    for (const int interval : {2, 4}) {  // far off, and out of the picture
        // Set by hand, as there is no camera here whose distance or view could bring about these
        // intervals.
        motion.pose_interval = interval;
        run_seconds(5);
        // Two whole intervals, so both freshly posed frames and those that keep an old pose are
        // measured: with an interval of 4, eight frames in a row.
        for (int frame = 0; frame < 2 * interval; ++frame) {
            run_frames(1);
            const float sway = angle_between(body.find_deep("bone_skirt_l.001").local_rotation(),
                                             standing.find_deep("bone_skirt_l.001").local_rotation());
            EXPECT_NEAR(sway, 6, 0.2f) << "posed every " << interval << " frames; frame " << frame
                                       << (motion.posed() ? ", posed" : ", left as it was");
        }
    }
}

TEST_F(appearance, hair_sways_only_within_sight_of_the_camera) {
    const auto turn = [](object who) {
        who.add<rigid_body>([](rigid_body& added) {
               added.use_gravity = false;
               added.angular_drag = 0;
           })
            ->set_angular_velocity({0, 3, 0});
    };
    cs_main::girls[1].hair = cs_main::player.hair;
    // The camera stands at -3 and looks along positive z. The first pair is near and in view, the
    // pair at 40 is in front but far off, and the pair at -10 is behind it.
    spawn_described(json::parse(R"({"camera": {}})")).set_position({0, 1.5f, -3});
    const object standing = make_body("standing", 1);
    // Each turning body is compared with a still one at the same distance, so both are treated
    // alike apart from the turning.
    const object far_turning = make_body("far_turning", 1), far_standing = make_body("far_standing", 1);
    far_turning.set_position({0, 0, 40});
    far_standing.set_position({2, 0, 40});
    const object behind_turning = make_body("behind_turning", 1), behind_standing = make_body("behind_standing", 1);
    behind_turning.set_position({0, 0, -10});
    behind_standing.set_position({2, 0, -10});
    turn(body);
    turn(far_turning);
    turn(behind_turning);
    run_seconds(2);
    const auto sway_between = [](object first, object second) {
        return angle_between(first.find_deep("bone_hleft").local_rotation(),
                             second.find_deep("bone_hleft").local_rotation());
    };
    EXPECT_GT(sway_between(body, standing), 10);
    EXPECT_LT(sway_between(far_turning, far_standing), 0.01f);
    EXPECT_LT(sway_between(behind_turning, behind_standing), 0.01f);
}

// Far off the hair rests, and it must sway again from the very frame in which its body comes near.
TEST_F(appearance, hair_sways_again_in_the_frame_that_its_body_comes_near) {
    cs_main::girls[1].hair = cs_main::player.hair;
    spawn_described(json::parse(R"({"camera": {}})")).set_position({0, 1.5f, -3});
    const object turning = make_body("turning", 1), standing = make_body("standing", 1);
    // Both begin far off, where the turning one has to keep its hair at rest before anything else
    // is checked.
    for (const object who : {turning, standing}) who.set_position({0, 0, 40});
    turning
        .add<rigid_body>([](rigid_body& added) {
            added.use_gravity = false;
            added.angular_drag = 0;
        })
        ->set_angular_velocity({0, 3, 0});
    const auto sway = [&] {
        return angle_between(turning.find_deep("bone_hleft").local_rotation(),
                             standing.find_deep("bone_hleft").local_rotation());
    };
    run_seconds(2);
    ASSERT_LT(sway(), 0.01f);
    // Only the turning body is brought near. The other stays far away with resting hair and goes
    // on serving as the measure.
    turning.set_position({0, 0, 1});
    // A single frame, so that a body which took up its sway one frame late would fail.
    run_frames(1);
    EXPECT_GT(sway(), 0.5f) << "in the first frame near";
    run_seconds(2);
    EXPECT_GT(sway(), 10);
}

// Out of the picture a townsperson is posed only now and then; one that a turn of the view brings in is posed in that
// very frame, whichever of her frames it is, before the picture shows her.
TEST_F(appearance, a_townsperson_coming_into_the_picture_is_posed_at_once) {
    const object lens = spawn_described(json::parse(R"({"camera": {}})"));
    lens.set_position({0, 1.5f, -3});
    const object walker = make_body("walker", 1);
    const animator& motion = *walker.get<cs_customize>()->rig().motion;
    // Eight waits, each one frame longer than the last, turn the view back at every phase of a
    // pose interval of up to eight frames.
    for (int wait = 0; wait < 8; ++wait) {
        lens.set_rotation(from_euler(0, 180, 0));
        run_frames(20 + wait);
        // Confirms that she was really out of view, as the check below would mean nothing
        // otherwise.
        ASSERT_EQ(walker.get<cs_customize>()->seen(), sighting::out_of_view);
        lens.set_rotation({});
        run_frames(1);
        EXPECT_TRUE(motion.posed()) << "after " << 20 + wait << " frames out of the picture";
    }
}

TEST_F(appearance, a_skirt_drapes_whenever_the_legs_are_not_upright) {
    const std::pair<std::string, float> drapes[] = {
        {"SitBenchIdle", 100}, {"AAAIdle", 0}, {"SwimringIdle", 100}, {"Run", 0},         {"SitDeckIdle", 100},
        {"SleepIdle", 100},    {"Swim", 100},  {"CrawlIdle", 100},    {"SwingIdle", 100}, {"SitGroundIdle", 100}};
    for (const auto& [state, drape] : drapes) {
        // The default outfit is a dress, so the draping shape is read from the shirt's object
        // below.
        look->rig().motion->play("metarig|" + state);
        // Gives the change of state a second to take full effect before the weight is read.
        run_seconds(1);
        EXPECT_NEAR(clothes->obj_shirt.get_in_children<mesh_renderer>()->morph_weight(0), drape, 1) << state;
    }
}

// Farther off nobody makes out how a skirt lies, so the clothes are not called there at all; come near, the skirt lies
// right in the very frame.
TEST_F(appearance, clothes_far_off_rest_and_a_skirt_lies_right_again_as_she_comes_near) {
    // Static, so the listener below can count into it without capturing anything.
    static size_t clothes_calls = 0;
    frame_part_listener = [](std::string_view, std::string_view) {};
    frame_calls_listener = [](std::string_view part, std::string_view of, size_t calls) {
        if (part == "on_after_animation" && of == "cs_clothes") clothes_calls += calls;
    };
    spawn_described(json::parse(R"({"camera": {}})")).set_position({0, 1.5f, -3});
    const auto drape = [&] { return clothes->obj_shirt.get_in_children<mesh_renderer>()->morph_weight(0); };
    body.set_position({0, 0, 40});
    look->rig().motion->play("metarig|SitBenchIdle");
    run_seconds(1);
    // Starts again from zero, so that calls made while the body was settling at the far place are
    // not counted.
    clothes_calls = 0;
    run_frames(10);
    EXPECT_EQ(clothes_calls, 0) << "in ten frames far off";
    // The seated pose is already playing, yet the skirt has not been draped for it. This is what
    // the last frame of the test must put right.
    EXPECT_NEAR(drape(), 0, 1);
    body.set_position({});
    run_frames(1);
    EXPECT_NEAR(drape(), 100, 1);
    // The listeners are global and would otherwise still be called in the tests that follow.
    frame_part_listener = nullptr;
    frame_calls_listener = nullptr;
}

TEST_F(appearance, tied_hair_makes_way_for_a_hat_but_not_for_a_hairband) {
    // The first morph of the hair mesh presses tied hair down to leave room for a hat.
    const auto lowered = [&] { return look->obj_hair.get_in_children<mesh_renderer>()->morph_weight(0) > 0; };
    wear(outfit::hat, &cs_clothes::f_change_hat, "51014");
    cs_main::player.hair = "ponytail";
    // The new hair is only in the record so far; the rebuild makes the model and must take into
    // account the hat that is already worn.
    look->f_hair_rebuild();
    EXPECT_TRUE(lowered());
    clothes->f_hide_hat();
    // Hiding the hat raises the hair again although the hat is still in the record, so the hair
    // must follow what is seen.
    EXPECT_FALSE(lowered());
    clothes->f_restore_hat();
    EXPECT_TRUE(lowered());
    wear(outfit::hat, &cs_clothes::f_change_hat, "50001");
    EXPECT_FALSE(lowered());
}

TEST_F(appearance, an_amulet_moves_to_the_backpack_and_back) {
    wear(outfit::charm, &cs_clothes::f_change_acc, "90301");
    // at() throws if the catalogue has no item with this prefix, which ends the test instead of
    // putting on nothing.
    wear(outfit::tail, &cs_clothes::f_change_tail, ids_in(cs_main::xml_clothes, {"81101"}).at(0));
    ASSERT_EQ(clothes->obj_tail.name(), "pf_backpack");
    EXPECT_EQ(clothes->obj_acc.parent().name(), "slot_omamori");
    clothes->f_hide_tail();
    // The amulet's new parent is read only after a frame has passed since the backpack was hidden.
    run_frame();
    EXPECT_EQ(clothes->obj_acc.parent().name(), "head");
    // Moving the amulet to the head and back must leave the bones of the hair in place.
    EXPECT_TRUE(look->obj_hair.find_deep("bone_htail_left.001"));
}

TEST_F(appearance, a_lent_prop_gives_way_to_the_own_one_and_the_walk_goes_on) {
    animator& motion = *look->rig().motion;
    wear(outfit::held, &cs_clothes::f_change_hold, "30001/70/2");
    const std::string drink = clothes->obj_hold.name();
    // Started part of the way through, so that an animation begun anew by the change of prop would
    // show in its time.
    motion.play("metarig|Walk", 0, 0.4f);
    // Called directly, so the record still names the drink. That record is what brings the drink
    // back later.
    clothes->f_change_hold("90001");
    EXPECT_EQ(motion.state(), "metarig|Walk");
    EXPECT_FLOAT_EQ(motion.normalized_time(), 0.4f);
    clothes->f_restore_hold();
    const object restored = clothes->obj_hold;
    EXPECT_EQ(restored.name(), drink);
    clothes->f_restore_hold();
    // The second call finds the own prop already in the hand and must keep that very object
    // instead of building another.
    EXPECT_EQ(clothes->obj_hold, restored);
}

TEST_F(appearance, a_new_eye_shape_clears_the_one_that_an_expression_shows) {
    look->f_emotion("shock");
    ASSERT_EQ(weight(morph::wide_eyes), 100);
    look->f_eyes_type(morph::round_eyes);
    // The old shape goes at once and is not left to fade during the blink, or two shapes of eye
    // would add up on one face.
    EXPECT_EQ(weight(morph::wide_eyes), 0);
    std::vector<float> blink;
    for (int step = 0; step < 10; ++step) {
        run_steps(1);
        blink.push_back(weight(morph::round_eyes));
    }
    // The new shape closes by a quarter per step, reaches 0 at the fifth, opens at the same rate
    // and then stays open.
    EXPECT_THAT(blink, testing::ElementsAre(100, 75, 50, 25, 0, 25, 50, 75, 100, 100));
}

// The morphs that the baked faces give, each face's and each face's own open eyes, by the list that the game reads.
struct face_morphs {
    // A set, so the shapes are visited in rising order and lists made from it can be compared
    // directly.
    std::set<int> shapes;
    std::map<std::string, int> eyes;
};

face_morphs baked_face_morphs() {
    face_morphs found;
    const auto file = load_asset<json_file>("cast/faces");
    // If the list cannot be loaded the result is empty, and the tests that count shapes or look up
    // eyes then fail.
    if (!file) return found;
    for (const json::member& each : file->root.members()) {
        // Faces are the whole numbers at the top level. The eyes stand in a nested object and are
        // read below, from the second entry for each name.
        if (each.value.is(json::kind::whole)) found.shapes.insert(each.value.as_int());
    }
    if (const json* eyes = file->root.find("eyes")) {
        for (const json::member& each : eyes->members()) found.eyes[each.key] = each.value.items()[1].as_int();
    }
    return found;
}

// Her face's own morph, and none of the others that follow the body's own.
std::vector<int> face_morphs_shown(const mesh_renderer& mesh) {
    const std::set<int> faces = baked_face_morphs().shapes;
    std::vector<int> shown;
    for (const int each : faces) {
        if (mesh.morph_weight(each) > 0) shown.push_back(each);
    }
    return shown;
}

TEST_F(appearance, each_named_woman_wears_a_face_of_her_own_in_every_mood) {
    std::set<std::vector<int>> shapes;
    for (int girl = girl_slot::first_named; girl <= girl_slot::last_named; ++girl) {
        const object her = make_body(fmt::format("girl{}", girl), girl);
        const auto own = her.get<cs_customize>();
        const std::string face = cs_main::girls[girl].face;
        SCOPED_TRACE(face);
        ASSERT_EQ(own->face, face);
        const mesh_renderer& mesh = *own->rig().mesh;
        const auto shown = face_morphs_shown(mesh);
        // One shape and no more: a second one still at work would blend two faces.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(mesh.morph_weight(shown[0]), morph::full);
        shapes.insert(shown);
        const material& skin = mesh.material_at(body_material::face);
        EXPECT_EQ(skin.main.picture.name(), "cast/tex_face_" + face);
        own->f_emotion("angry");
        // The brows for a mood come from a picture made for this face, not from one that all faces
        // share.
        EXPECT_EQ(mesh.material_at(body_material::face).third.picture.name(),
                  fmt::format("cast/tex_ebrows_{}_angry", face));
    }
    // The set drops equal entries, so as many members as women means that no two share a face.
    EXPECT_EQ(shapes.size(), size_t{girl_slot::last_named - girl_slot::first_named + 1});
}

TEST_F(appearance, each_named_woman_rests_with_eyes_of_her_own_and_shows_a_mood_with_the_shared_ones) {
    const face_morphs baked = baked_face_morphs();
    std::set<int> eyes_shown;
    for (int girl = girl_slot::first_named; girl <= girl_slot::last_named; ++girl) {
        const object her = make_body(fmt::format("girl{}", girl), girl);
        const auto own = her.get<cs_customize>();
        const std::string face = cs_main::girls[girl].face;
        SCOPED_TRACE(face);
        ASSERT_TRUE(baked.eyes.contains(face));
        const int eyes = baked.eyes.at(face);
        const mesh_renderer& mesh = *own->rig().mesh;
        // Reads a shape only after twelve steps, since during a blink even the right one is partly
        // closed.
        const auto open = [&](int shape) {
            run_steps(12);  // past the blink that a change starts
            return mesh.morph_weight(shape);
        };
        EXPECT_EQ(own->eyes_shape, eyes);
        EXPECT_EQ(open(eyes), morph::full);
        EXPECT_EQ(mesh.morph_weight(cs_main::girls[girl].eyes), 0);  // not the shared shape beneath as well
        EXPECT_EQ(mesh.material_at(body_material::eyes).second.picture.name(),
                  fmt::format("cast/tex_eyes_{}_std", face));
        eyes_shown.insert(eyes);

        // A mood borrows the shared wide eyes, and her own have to give way fully while it lasts.
        // Going back to "std" must reverse both weights.
        own->f_emotion("shock");
        EXPECT_EQ(open(morph::wide_eyes), morph::full);
        EXPECT_EQ(mesh.morph_weight(eyes), 0);
        EXPECT_EQ(mesh.material_at(body_material::eyes).second.picture.name(),
                  fmt::format("cast/tex_eyes_{}_small", face));
        own->f_emotion("std");
        EXPECT_EQ(open(eyes), morph::full);
        EXPECT_EQ(mesh.morph_weight(morph::wide_eyes), 0);
    }
    EXPECT_EQ(eyes_shown.size(), size_t{girl_slot::last_named - girl_slot::first_named + 1});
}

TEST_F(appearance, her_own_eyes_go_with_her_face_and_not_with_another_shape_of_eye) {
    const object her = make_body("girl1", 1);
    const auto own = her.get<cs_customize>();
    const int eyes = baked_face_morphs().eyes.at(own->face);
    const mesh_renderer& mesh = *own->rig().mesh;
    ASSERT_EQ(own->eyes_shape, eyes);
    own->f_eyes_type(morph::round_eyes);  // not the shape that her eyes stand for
    EXPECT_EQ(own->eyes_shape, morph::round_eyes);
    EXPECT_EQ(mesh.morph_weight(eyes), 0);
    // Asking for the shape in her record brings her own eyes back, since they stand in for that
    // one shape and for no other.
    own->f_eyes_type(cs_main::girls[1].eyes);
    EXPECT_EQ(own->eyes_shape, eyes);
    own->f_face_type("soft");  // a face without eyes of her own shows the shape of her record
    EXPECT_EQ(own->eyes_shape, cs_main::girls[1].eyes);
    EXPECT_EQ(mesh.morph_weight(eyes), 0);
    EXPECT_EQ(mesh.material_at(body_material::eyes).second.picture.name(), "cast/tex_eyes_soft_std");
    EXPECT_EQ(mesh.morph_weight(morph::closed_eyes), morph::full);
}

TEST_F(appearance, townspeople_wear_the_towns_faces_each_always_the_same_by_her_name) {
    std::set<std::string> own_faces;
    for (int girl = girl_slot::first_named; girl <= girl_slot::last_named; ++girl)
        own_faces.insert(cs_main::girls[girl].face);
    std::set<std::string_view> worn;
    for (const std::string_view name : cs_npc_create::name_array) {
        // The result depends on the name alone, so nothing needs to be stored for her face to stay
        // the same.
        const std::string_view face = townsperson_face(name);
        SCOPED_TRACE(name);
        ASSERT_FALSE(face.empty());
        EXPECT_FALSE(own_faces.contains(std::string{face}));
        // Asks again with a copy of the name at another address, so the choice must go by its
        // letters.
        EXPECT_EQ(townsperson_face(std::string{name}), face);
        look->f_face_type(face);
        EXPECT_EQ(look->face, face);  // a face that the body has a morph for
        // The set keeps only views, so the face names must be text that outlives this loop.
        worn.insert(face);
    }
    // Fifty-odd visitors are not a handful of sisters.
    EXPECT_GE(worn.size(), 8u);
}

TEST_F(appearance, a_face_that_is_not_known_gives_the_plain_one) {
    // Begins with a face that has a shape of its own, so that the first odd name has something to
    // clear away.
    look->f_face_type("soft");
    ASSERT_EQ(face_morphs_shown(*look->rig().mesh).size(), 1u);
    for (const std::string_view odd : {"", "../x", "cast/tex_face", "SOFT"}) {
        look->f_face_type(odd);
        EXPECT_EQ(look->face, "");
        EXPECT_TRUE(face_morphs_shown(*look->rig().mesh).empty()) << odd;
        EXPECT_EQ(look->rig().mesh->material_at(body_material::face).main.picture.name(), "cast/tex_face");
        EXPECT_EQ(look->rig().mesh->material_at(body_material::face).third.picture.name(), "cast/tex_ebrows_std");
    }
}

// Neck, arms and legs take her face's skin with it, and a body that changes face changes skin.
TEST_F(appearance, a_face_brings_a_skin_of_its_own_to_the_whole_body) {
    const auto skin = [&](int part) { return look->rig().mesh->material_at(part).main.tint.to_html(); };
    // Checks that the other two parts match the face and returns the common tint, so that faces
    // can be compared by one value.
    const auto whole_body = [&] {
        EXPECT_EQ(skin(body_material::skin), skin(body_material::face));
        EXPECT_EQ(skin(body_material::legs), skin(body_material::face));
        return skin(body_material::face);
    };
    look->f_face_type("");
    const std::string plain = whole_body();
    look->f_face_type("elke");
    const std::string hers = whole_body();
    EXPECT_NE(hers, plain);
    look->f_face_type("yuki");
    EXPECT_NE(whole_body(), hers);
    look->f_face_type("soft");  // a face of the creation screen keeps the plain skin
    EXPECT_EQ(whole_body(), plain);
    // A named face is put on again first. Without it the body would already be plain, and the
    // unknown name would not have to change anything.
    look->f_face_type("elke");
    look->f_face_type("no such face");
    EXPECT_EQ(whole_body(), plain);
}

// A colour that the game does not know shows as its first, grey, whatever her record says.
TEST_F(appearance, each_named_woman_has_an_eye_colour_that_the_game_knows) {
    look->f_eye_color("no such colour");
    // Asking for an unknown colour gives the tint to compare with, without writing it into the
    // test.
    const std::string unknown = look->rig().mesh->material_at(body_material::eyes).second.tint.to_html();
    for (int girl = girl_slot::first_named; girl <= girl_slot::last_named; ++girl) {
        const object her = make_body(fmt::format("girl{}", girl), girl);
        const std::string& named = cs_main::girls[girl].ecolor;
        SCOPED_TRACE(named);
        const std::string shown =
            her.get<cs_customize>()->rig().mesh->material_at(body_material::eyes).second.tint.to_html();
        // Grey is left out because there a known colour and the fallback look alike.
        if (named != "gray") EXPECT_NE(shown, unknown);
    }
}

TEST_F(appearance, a_riding_pose_outlasts_expressions_until_she_dismounts) {
    cs_body::sit_state = posture::riding;
    look->f_emotion("bicycle");
    // The face may change while she rides, but the pose must stay, or her body would leave the
    // bicycle's position.
    look->f_emotion("happy");
    EXPECT_EQ(look->pose_shape, "bicycle");
    // The posture is shared by the whole game. Setting it free lets the reset below end the pose,
    // and does not leave later tests riding.
    cs_body::sit_state = posture::free;
    look->f_reset_emotion(3);
    run_steps(2);
    EXPECT_EQ(look->pose_shape, "none");
    EXPECT_EQ(look->emotion_state, "std");
}

TEST_F(appearance, a_body_without_its_model_warns_and_goes_on) {
    // Described without the child that carries the model, so there is neither a mesh nor an
    // animator to work on.
    const object ghost = spawn_described(json::parse(R"({"name": "ghost", "cs_customize": {}, "cs_clothes": {}})"));
    dress_body(ghost);
    ghost.get<cs_clothes>()->f_change_hold("30001");
    run_frames(3);
    // Exactly one warning, although dressing, a prop and three frames each had to do without the
    // body.
    EXPECT_THAT(take_warnings(), testing::ElementsAre("ghost has no body"));
}

}  // namespace
}  // namespace talvik
