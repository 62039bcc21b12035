#include "appearance/cs_clothes.h"
#include "avatar/cs_body.h"
#include "avatar/shortcuts.h"
#include "avatar/yard_test.h"
#include "hud/cs_hud.h"
#include "world/cs_action.h"
#include "world/use_front.h"

namespace talvik {
namespace {

using player_body = yard_test;

TEST_F(player_body, offers_the_point_with_the_strongest_claim) {
    const auto offered = [&](std::string_view name, std::string_view tag, float bearing) {
        add_volume(name, tag, angle_axis(bearing, world_up) * vec3{0, 1, 0.8f});
        run_steps(1);
        return cs_body::action_trigger.name();
    };
    EXPECT_EQ(offered("aside", "tag_action", 60), "");
    EXPECT_EQ(offered("all round", "tag_action360", 180), "all round");
    EXPECT_EQ(offered("close", "tag_action_c", 40), "close");
    // Of points as strong, as she and a table beside her, the one faced more squarely wins, whichever came first.
    EXPECT_EQ(offered("table", "tag_action", -45), "close");
    EXPECT_EQ(offered("first", "tag_action", 10), "first");
    EXPECT_EQ(offered("second", "tag_action", -20), "first");
    EXPECT_EQ(offered("pf_item_obtain", "", 180), "pf_item_obtain");
}

// A drinks machine, used from any side, beside a counter whose volume reaches its front: the one she faces squarely
// wins, as the counter is only faced from the side.
TEST_F(player_body, offers_a_point_of_any_side_that_she_faces_before_one_faced_less_squarely) {
    add_volume("counter", "tag_action", angle_axis(-35.0f, world_up) * vec3{0, 1, 0.8f});
    add_volume("machine", "tag_action360", angle_axis(8.0f, world_up) * vec3{0, 1, 0.8f});
    run_steps(1);
    EXPECT_EQ(cs_body::action_trigger.name(), "machine");
}

// A shelf over a bed, its volume meeting the bed's: E takes the bed, whose marker is in the picture, though the
// shelf is found first and faced more squarely.
TEST_F(player_body, offers_the_point_whose_marker_is_in_the_picture) {
    const auto marked = [&](std::string_view name, float bearing, vec3 marker_offset) {
        const object volume = add_volume(name, "tag_action", angle_axis(bearing, world_up) * vec3{0, 1, 0.8f});
        const object icon = object::create("obj_ico", volume);
        icon.set_position(volume.position() + marker_offset);
        volume.add<cs_action>()->obj_ico = icon;
    };
    marked("shelf", 0, {0, 6, 0});
    marked("bed", 30, {0, 0.2f, 0});
    run_steps(1);
    EXPECT_EQ(cs_body::action_trigger.name(), "bed");
}

// Where the player stands in a fixture mirrored by `side`: her eyes, the heading `turned` degrees from square (toward
// the side), into the thing, and along it toward the side.
struct stance {
    stance(const cs_body& body, float turned, float side)
        : eye(body.obj_h_dummy.position()),
          square(body.self().euler().y - turned * side),
          in(angle_axis(square, world_up) * world_forward),
          along(angle_axis(square + 90, world_up) * world_forward * side) {}

    vec3 eye;
    float square;
    vec3 in, along;
};

// A door in a wall and a shoe cabinet beside it, a hand's breadth apart, as by the flat's front door: the cabinet
// stands out from the wall, so its corner is nearer her than the door's edge. Mirrored, the door lies on her left
// where it lay on her right, so that which side it is on decides nothing.
struct door_beside_cabinet {
    explicit door_beside_cabinet(float side) : side(side) {
        door = thing("door", {side * 0.645f, 1.135f, 0}, {1.29f, 2.27f, 0.1f}, 0.3f, 2.6f);
        cabinet = thing("cabinet", {-side * 0.555f, 0.925f, -0.23f}, {0.74f, 1.85f, 0.32f}, -0.23f, 2.3f);
    }
    ~door_beside_cabinet() { wall.destroy(); }
    door_beside_cabinet(const door_beside_cabinet&) = delete;
    door_beside_cabinet& operator=(const door_beside_cabinet&) = delete;

    // Her eyes `at` m along the wall from the door's edge, toward the door, and `from_wall` m out from it, turned
    // `turned` degrees from facing it squarely, toward the door. The cabinet ends 0.185 m short of the door's edge.
    void place(const cs_body& body, float at, float from_wall, float turned) const {
        const stance her(body, turned, side);
        wall.set_position(vec3{her.eye.x, 0, her.eye.z} + her.in * from_wall - her.along * at);
        wall.set_euler({0, her.square, 0});
    }

    float side;
    object wall = object::create("wall"), door, cabinet;

private:
    // A solid box whose middle lies at `middle` in the wall's frame, +Z into the wall, with its point `origin` m
    // into the wall, reaching `reach` m out.
    object thing(std::string_view name, vec3 middle, vec3 size, float origin, float reach) const {
        const object box = add_box(name, {}, size);
        box.set_parent(wall);
        box.set_local_position(middle);
        const object point = object::create(std::string{"trigger_"}.append(name), box);
        point.set_local_position({0, -middle.y, origin - middle.z});
        point.set_local_euler({0, 180, 0});
        point.set_tag("tag_action");
        const auto volume = point.add<box_collider>();
        volume->set_trigger(true);
        volume->set_size({size.x + 1, 1.4f, reach});
        volume->set_center({0, 0.7f, reach / 2});
        return box;
    }
};

// Turned toward the gap between the two, to neither, she means the one that she stands before; turned to a part of
// either, that one.
TEST_F(player_body, offers_the_one_of_two_things_side_by_side_that_she_stands_before_and_faces) {
    struct stance {
        float at, from_wall, turned;  // as `door_beside_cabinet::place` has them
        std::string_view offered;
    };
    for (const float side : {1.0f, -1.0f}) {
        for (const stance& each : {stance{0.05f, 1, -15, "trigger_door"}, stance{0.1f, 1, -18, "trigger_door"},
                                   stance{0.2f, 1, -20, "trigger_door"}, stance{0.05f, 1, -30, "trigger_cabinet"},
                                   stance{0.65f, 1, 0, "trigger_door"}, stance{0.65f, 1, -40, "trigger_door"},
                                   stance{-0.09f, 1, 0, "trigger_door"}, stance{-0.3f, 0.9f, 15, "trigger_cabinet"},
                                   stance{-0.3f, 0.9f, 35, "trigger_door"}, stance{-0.55f, 1, 0, "trigger_cabinet"},
                                   stance{-0.55f, 1, 40, "trigger_door"}}) {
            {
                const door_beside_cabinet wall{side};
                wall.place(*body, each.at, each.from_wall, each.turned);
                run_steps(1);
                EXPECT_EQ(cs_body::action_trigger.name(), each.offered)
                    << each.at << " m along, " << each.from_wall << " m out, turned " << each.turned << ", side "
                    << side;
            }
            run_steps(1);
        }
    }
}

// Standing still in the gap between the two, where she faces the door's edge about as squarely as the cabinet's
// corner, her head's sway must not pass the button back and forth: the one offered keeps it a little farther round.
TEST_F(player_body, keeps_the_one_of_two_things_side_by_side_offered_a_little_farther_round) {
    for (const float side : {1.0f, -1.0f}) {
        {
            const door_beside_cabinet wall{side};
            // Square to the wall, she is turned 5.4 degrees from the door's edge and 8.9 from the cabinet's corner.
            const auto offered_turned = [&](float turned) {
                wall.place(*body, -0.09f, 1, turned);
                run_steps(1);
                return std::string{cs_body::action_trigger.name()};
            };
            EXPECT_EQ(offered_turned(2), "trigger_door") << side;
            EXPECT_EQ(offered_turned(-3), "trigger_door") << side;
            EXPECT_EQ(offered_turned(-7), "trigger_cabinet") << side;
            EXPECT_EQ(offered_turned(0), "trigger_cabinet") << side;
            EXPECT_EQ(offered_turned(5), "trigger_door") << side;
        }
        run_steps(1);
    }
}

// A capsule machine, taller than she reaches over and as deep as it is wide, its point at the middle of its box and
// its volume before its face. Mirrored, it stands on her left where it stood on her right.
struct tall_machine {
    explicit tall_machine(float side) : side(side) {
        machine = add_box("machine", {}, size);
        const object point = object::create("trigger_machine", machine);
        point.set_local_position({0, -size.y / 2, 0});
        point.set_tag("tag_action");
        const auto volume = point.add<box_collider>();
        volume->set_trigger(true);
        volume->set_size({0.7f, 1.4f, 1});
        volume->set_center({0, 0.7f, 0.6f});
    }
    ~tall_machine() { machine.destroy(); }
    tall_machine(const tall_machine&) = delete;
    tall_machine& operator=(const tall_machine&) = delete;

    // Her eyes `past` m past the end of its face and `out` m out from it (below 0 behind it), turned `turned` degrees
    // from facing it squarely, in toward it.
    void place(const cs_body& body, float past, float out, float turned) const {
        const stance her(body, turned, side);
        const vec3 middle =
            vec3{her.eye.x, 0, her.eye.z} + her.in * (out + size.z / 2) + her.along * (past + size.x / 2);
        machine.set_position(middle + world_up * (size.y / 2));
        machine.set_euler({0, her.square + 180, 0});
    }

    static constexpr vec3 size{0.72f, 1.76f, 0.66f};
    float side;
    object machine;
};

// Against the wall of a recess beside the machine, a few cm behind its face with its front corner at her shoulder,
// and turned in toward it, she is at it, as she is before its face. Behind it, or turned out of the recess past its
// side, she is not.
TEST_F(player_body, offers_a_tall_machine_to_one_beside_its_front_corner_turned_in_to_it) {
    struct stance {
        float past, out, turned;  // as `tall_machine::place` has them
        bool offered;
    };
    for (const float side : {1.0f, -1.0f}) {
        for (const stance& each :
             {stance{0.4f, -0.07f, 45, true}, stance{0.4f, -0.07f, 30, true}, stance{0.4f, -0.15f, 40, true},
              stance{0.45f, -0.07f, 45, true}, stance{0.4f, 0.05f, 45, true}, stance{0.4f, -0.35f, 45, false},
              stance{0.4f, -0.07f, 135, false}, stance{0.8f, -0.07f, 45, false}}) {
            {
                const tall_machine nook{side};
                nook.place(*body, each.past, each.out, each.turned);
                run_steps(1);
                EXPECT_EQ(cs_body::action_trigger.name(), each.offered ? "trigger_machine" : "")
                    << each.past << " m past, " << each.out << " m out, turned " << each.turned << ", side " << side;
            }
            run_steps(1);
        }
    }
}

// Walked up to a seated passenger, the seat beside her lies as squarely before the player as she does: the one she
// faces at talking distance is spoken to, and the seat is offered only to one turned farther toward it.
TEST_F(player_body, offers_a_talk_with_a_person_she_faces_before_the_seat_beside_her) {
    struct bearings {
        float person, seat;  // degrees from the way she faces
        std::string_view offered;
    };
    for (const bearings& each : {bearings{30, 5, "obj_h_dummy"}, bearings{-20, 10, "obj_h_dummy"},
                                 bearings{40, 0, "trigger_action"}, bearings{45, -5, "trigger_action"}}) {
        const object person =
            add_volume("obj_h_dummy", "tag_action", angle_axis(each.person, world_up) * vec3{0, 1, 0.8f});
        const object seat =
            add_volume("trigger_action", "tag_action", angle_axis(each.seat, world_up) * vec3{0, 1, 0.8f});
        seat.add<cs_action>()->action = "sit";
        run_steps(1);
        EXPECT_EQ(cs_body::action_trigger.name(), each.offered) << each.person << " and " << each.seat;
        person.destroy();
        seat.destroy();
        run_steps(1);
    }
}

// Standing still at the edge of facing it, her head's sway must not take the use button away and give it back.
TEST_F(player_body, keeps_a_point_offered_a_little_farther_round_than_it_offers_one) {
    const object point = add_volume("cart", "tag_action", vec3{0, 1, 0.8f});
    const auto offered_at = [&](float bearing) {
        point.set_position(body->obj_h_dummy.position() + angle_axis(bearing, world_up) * vec3{0, 0, 0.3f});
        point.set_position({point.position().x, 1, point.position().z});
        run_steps(1);
        return cs_body::action_trigger == point;
    };
    EXPECT_FALSE(offered_at(55));
    EXPECT_TRUE(offered_at(45));
    EXPECT_TRUE(offered_at(55));
    EXPECT_TRUE(offered_at(-55));
    EXPECT_FALSE(offered_at(65));
    EXPECT_FALSE(offered_at(55));
}

// A person's point rides on her head: standing still at the edge of reach, her sway must not take the button away.
TEST_F(player_body, keeps_a_point_offered_a_little_farther_out_than_it_offers_one) {
    constexpr float half = 0.1f;  // m
    const object point = add_volume("obj_h_dummy", "tag_action", vec3{0, 1, 0.8f}, vec3{2 * half});
    const auto offered_at = [&](float gap) {
        const vec3 knees = body->self().position() + world_up * use_reach::height;
        point.set_position(knees + body->self().forward() * (use_reach::radius + half + gap));
        run_steps(1);
        return cs_body::action_trigger == point;
    };
    EXPECT_FALSE(offered_at(0.05f));
    EXPECT_TRUE(offered_at(-0.05f));
    EXPECT_TRUE(offered_at(0.05f));
    EXPECT_FALSE(offered_at(0.15f));
    EXPECT_FALSE(offered_at(0.05f));
}

TEST_F(player_body, keeps_a_look_a_little_farther_round_than_it_takes_one) {
    const object thing = object::create("thing");
    body->f_idle_stop();
    const auto head_yaw_for = [&](float bearing) {
        thing.set_position(body->obj_h_dummy.position() + angle_axis(bearing, world_up) * world_forward);
        body->look.obj_look_target = thing;
        body->look.aim();
        return body->look.head_rot_target.y;
    };
    EXPECT_EQ(head_yaw_for(55), 0);
    EXPECT_EQ(head_yaw_for(45), 20);
    EXPECT_EQ(head_yaw_for(55), 20);
    EXPECT_EQ(head_yaw_for(65), 0);
}

TEST_F(player_body, refuses_a_seat_without_any_side_effect) {
    const object seat = add_volume("trigger_unheard_of", "tag_bench", {0, 0, 0.5f}, vec3{1});
    sit_or_rise();
    EXPECT_FALSE(cs_body::bench_spot);

    seat.set_name("trigger_chair");
    seat.set_euler({16, 0, 0});
    sit_or_rise();
    EXPECT_EQ(said(), "notnow");

    cs_hud::f_close_all();
    seat.set_euler({});
    add_box("stranger", seat.position() + vec3{0, 0.5f, 0.3f}, vec3{0.1f}).set_layer(layer::townspeople);
    sit_or_rise();
    EXPECT_EQ(said(), "cantsit");
    EXPECT_FALSE(cs_body::bench_spot);
    EXPECT_EQ(cs_body::sit_state, posture::free);
}

TEST_F(player_body, does_not_sit_down_at_the_edge_of_the_world) {
    body->self().set_position({49.8f, 0, 0});
    sit_or_rise();
    EXPECT_EQ(said(), "cantsit");
}

TEST_F(player_body, slides_to_the_end_of_a_bench_and_leaves_that_bench) {
    add_volume("trigger_bench", "tag_bench", {}, {1.6f, 1, 1});
    sit_or_rise();
    for (int i = 0; i < 4; ++i) {
        body->f_bench_move(0.38f);
        run_seconds(1.5f);
    }
    EXPECT_NEAR(body->self().position().x, 0.5f, 0.001f);

    add_volume("trigger_train", "tag_bench", {0.5f, 0, 0});  // a newer seat in reach, left the other way
    sit_or_rise();
    EXPECT_THAT(body->self().position(), is_near(here + vec3{0.5f, 0, 0.68f}, 0.02f));
}

TEST_F(player_body, stays_seated_when_hidden_and_shown_again) {
    add_volume("trigger_chair", "tag_bench", {});
    for (const bool seated : {false, true}) {
        if (seated) sit_or_rise();
        rig->f_player_hide();
        rig->f_player_hide();
        rig->f_player_unhide();
        EXPECT_EQ(body->rb_comp->kinematic(), seated);
    }
}

TEST_F(player_body, never_loses_an_item_to_the_returning_pillow) {
    player.mode = game_mode::free_pillow;
    player.gfref = girl_slot::pillow;
    bag.fill({});
    put_in_hand("90701");
    body->f_pillow_restore();
    EXPECT_EQ(cs_main::held(), player.pillow);
    EXPECT_EQ(bag[0].id(), "90701");

    bag.fill("31001");
    put_in_hand("90702");
    run_frame();
    body->f_pillow_restore();
    run_seconds(1);
    EXPECT_EQ(cs_main::held(), "90702");
    EXPECT_LT(distance(find_object("pf_pillow").position(), here), 2.5f);
}

// A raised tool fills the hand: nothing at the feet is caught with it, and it is lowered before a catch.
TEST_F(player_body, catches_only_with_a_free_hand) {
    cs_body::wgun = tool_mode::water_gun;
    body->f_catch();
    EXPECT_EQ(cs_body::sit_state, posture::free);
    cs_body::wgun = tool_mode::lowered;
    body->f_catch();
    EXPECT_EQ(cs_body::sit_state, posture::catching);
    run_seconds(1);
    EXPECT_EQ(cs_body::sit_state, posture::free);
}

TEST_F(player_body, leaves_the_stopped_wheel_by_its_exit) {
    const object wheel = object::create("wheel"), gondola = object::create("gondola", wheel);
    object::create("return_spot2", object::create("obj_entrance", wheel)).set_position({5, 0, 5});
    add_volume("trigger_fw", "tag_bench", {}).set_parent(gondola);
    sit_or_rise();
    body->self().set_parent(gondola);
    body->f_fw_end();
    EXPECT_EQ(cs_body::sit_state, posture::free);
    EXPECT_FALSE(cs_body::bench_spot || body->self().parent() || body->rb_comp->kinematic());
    EXPECT_THAT(body->self().position(), is_near({5, 0, 6}));
}

// Walking into the edge of a pillar, the corner of a counter or a wall at a slant, she slides past without stopping;
// a pillar met on her middle slows her, but she steps round it; head on to a wall she stands.
TEST_F(player_body, slides_round_pillars_and_corners_and_along_walls) {
    struct obstacle {
        const char* name;
        vec3 offset, size;     // m
        float yaw;             // degrees
        float least_progress;  // m along +Z in 3 s; below 0, none
        float least_speed;     // m/s, once under way
    };
    const obstacle cases[] = {
        {"pillar on her middle", {0, 1.5f, 1.5f}, {0.4f, 3, 0.4f}, 0, 3.5f, 0},
        {"pillar's edge", {0.2f, 1.5f, 1.5f}, {0.4f, 3, 0.4f}, 0, 4, 0.3f},
        {"counter's corner", {0.7f, 0.45f, 1.8f}, {1.2f, 0.9f, 1.2f}, 45, 4, 0.5f},
        {"counter's end", {0.8f, 0.45f, 1.8f}, {1.2f, 0.9f, 0.6f}, 0, 4, 0.5f},
        {"wall at a slant", {0.6f, 1.5f, 3}, {0.3f, 3, 6}, -30, 3.5f, 0.5f},
        {"wall head on", {0, 1.5f, 1.5f}, {6, 3, 0.3f}, 0, -1, 0},
    };
    for (const obstacle& each : cases) {
        SCOPED_TRACE(each.name);
        body->self().set_pose(here, {});
        body->rb_comp->set_velocity({});
        const object thing = add_box("obstacle", here + each.offset, each.size);
        thing.set_euler({0, each.yaw, 0});
        input::post(input::key_event{"w", true});
        float slowest = INFINITY;
        for (int frame = 0; frame < 180; ++frame) {
            run_frame();
            if (frame > 30) slowest = std::min(slowest, length(body->rb_comp->velocity()));
        }
        input::post(input::key_event{"w", false});
        const vec3 moved = body->self().position() - here;
        if (each.least_progress < 0) {
            EXPECT_LT(moved.z, 1.2f);
            EXPECT_LT(std::abs(moved.x), 0.2f);
        } else {
            EXPECT_GT(moved.z, each.least_progress);
            EXPECT_GT(slowest, each.least_speed);
        }
        thing.destroy();
        run_frames(30);
    }
}

// Townspeople and the companion are solid: she walks round them, never through them.
TEST_F(player_body, walks_round_people_and_never_through_them) {
    for (const char* person : {"templates/npc", "templates/obj_chara"}) {
        SCOPED_TRACE(person);
        player.gfref = girl_slot::created;  // else the companion stays away
        body->self().set_pose(here, {});
        body->rb_comp->set_velocity({});
        const object other = spawn(person, here + vec3{0.1f, 0, 2});
        run_frames(2);
        other.set_position(here + vec3{0.1f, 0, 2});
        const vec3 stands = other.position();
        input::post(input::key_event{"w", true});
        float closest = INFINITY;
        for (int frame = 0; frame < 180; ++frame) {
            run_frame();
            closest = std::min(closest, distance(flattened(body->self().position()), flattened(other.position())));
        }
        input::post(input::key_event{"w", false});
        EXPECT_GT(closest, 0.7f);  // m between the two: their capsules never overlapped
        EXPECT_GT(body->self().position().z, stands.z + 0.5f);
        other.destroy();
        run_frames(30);
    }
}

}  // namespace
}  // namespace talvik
