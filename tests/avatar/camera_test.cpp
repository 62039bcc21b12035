#include <functional>

#include "avatar/yard_test.h"
#include "hud/cs_hud.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/ui/rect.h"
#include "world/cs_action.h"
#include "world/cs_npc.h"

namespace talvik {
namespace {

struct camera_rig : yard_test {
    vec3 lens() const { return rig->self().position(); }

    static void drag(vec2 pixels) {
        const vec2 middle = vec2{input::screen_size()} / 2.0f;
        input::post(input::button_event{input::mouse_id, middle, true});
        run_frames(2);
        input::post(input::motion_event{input::mouse_id, middle, pixels});
        run_frame();
        input::post(input::button_event{input::mouse_id, middle, false});
        run_seconds(2);
    }

    // Walked up to, she is offered the talk with `other`, and E opens it; the view has two seconds to frame it.
    static void open_talk(object other) {
        run_frames(30);
        ASSERT_EQ(cs_body::action_trigger, other.get<cs_npc>()->obj_h_dummy);
        input::post(input::key_event{"e", true});
        run_frame();
        input::post(input::key_event{"e", false});
        run_seconds(2);
    }

    static void end_talk() {
        cs_hud::f_close_all();
        run_seconds(2);
    }

    // Someone who stands a step before her, turned to her, and where the lens frames a talk with her while nothing else
    // stands near.
    struct talk_partner {
        object other, face;
        vec3 open_lens;
    };
    talk_partner partner_before_her() {
        const object other = spawn("templates/npc", here + vec3{0.1f, 0, 1.1f});
        other.set_euler({0, 185, 0});  // turned to her
        open_talk(other);
        const vec3 open_lens = lens();
        end_talk();
        return {other, other.get<cs_npc>()->obj_h_dummy, open_lens};
    }
};

TEST_F(camera_rig, follows_a_runner_without_jitter) {
    input::post(input::key_event{"w", true});
    input::post(input::key_event{"left shift", true});
    run_seconds(3);
    for (int frame = 0; frame < 30; ++frame) {
        const vec3 before = lens();
        run_frame();
        EXPECT_THAT(lens() - before, is_near({0, 0, 6.09f * frame_time}, 0.001f));
    }
}

// A panel beside her changes sides in Arabic, and the view turns aside the other way, so that she stays in sight.
TEST_F(camera_rig, turns_aside_from_a_panel_on_the_side_where_it_lies) {
    const float ahead = rig->self().euler().y;
    std::vector<float> asides;
    for (const ui_direction reading : {ui_direction::left_to_right, ui_direction::right_to_left}) {
        set_ui_direction(reading);
        rig->camera_angled = cs_camera::side_offset::beside_title;
        run_seconds(2);
        asides.push_back(delta_angle(ahead, rig->self().euler().y));
        rig->camera_angled = cs_camera::side_offset::none;
        run_seconds(2);
    }
    set_ui_direction(ui_direction::left_to_right);
    EXPECT_GT(std::abs(asides[0]), 5);
    EXPECT_NEAR(asides[1], -asides[0], 0.1f);
}

TEST_F(camera_rig, turns_with_a_drag_and_zooms_with_the_wheel) {
    drag({180, 0});
    EXPECT_NEAR(rig->self().euler().y, 90, 0.1f);
    input::post(input::wheel_event{-2});
    run_seconds(2);
    EXPECT_NEAR(rig->camera_dist_current, 4.3f, 0.01f);
}

// The same drag turns the view by the same amount however its movement reaches the game: in one event, in many small
// ones each in a frame of its own, or bunched into a few frames, as a loaded machine that runs several frames for each
// picture delivers them, with the release in the same frame as the last of the movement or after it; by the mouse or
// by a finger on the world.
TEST_F(camera_rig, turns_by_the_length_of_a_drag_alone) {
    input::set_screen_size({1024, 576});
    const vec2 middle = vec2{input::screen_size()} / 2.0f;
    struct way {
        int events, frames_between;  // frames run after each event but the last
        bool released_with_last;
    };
    constexpr way ways[] = {{1, 1, false}, {24, 1, false}, {24, 1, true}, {24, 0, true}, {12, 3, true}, {3, 8, true}};
    constexpr float length = 240;  // pixels
    const auto turned = [&](int pointer, way drag) {
        const float before = rig->camera_x_target;
        vec2 at = middle;
        input::post(input::button_event{pointer, at, true});
        run_frames(2);
        const vec2 step{length / static_cast<float>(drag.events), 0};
        for (int each = 0; each < drag.events; ++each) {
            at += step;
            input::post(input::motion_event{pointer, at, step});
            if (each + 1 < drag.events || !drag.released_with_last) run_frames(drag.frames_between);
        }
        input::post(input::button_event{pointer, at, false});
        run_seconds(2);
        return delta_angle(before, rig->camera_x_target);
    };
    for (const int pointer : {input::mouse_id, 7}) {
        const float first = turned(pointer, ways[0]);
        EXPECT_GT(first, 30);  // degrees: the drag did turn it
        for (const way drag : ways) {
            EXPECT_NEAR(turned(pointer, drag), first, 0.5f) << "pointer " << pointer << ", " << drag.events
                                                            << " events, " << drag.frames_between << " frames apart";
        }
    }
}

// Long drags in a real window, each ending past its right edge: the window keeps the mouse until the release, which
// comes from outside it, and the next press comes back in by a jump that moves nothing. Nothing of them may be left to
// turn the view on a mere hover, or to keep the use button and E from what she then faces.
TEST_F(camera_rig, leaves_nothing_held_by_drags_released_past_the_window_edge) {
    input::set_screen_size({1024, 576});
    const vec2 middle = vec2{input::screen_size()} / 2.0f;
    for (int each = 0; each < 3; ++each) {
        const float before = rig->camera_x_target;
        input::post(input::motion_event{input::mouse_id, middle, {}});
        input::post(input::button_event{input::mouse_id, middle, true});
        vec2 at = middle;
        for (int move = 0; move < 20; ++move) {
            at.x += 30;
            input::post(input::motion_event{input::mouse_id, at, {30, 0}});
            run_seconds(0.05f);
        }
        ASSERT_GT(at.x, static_cast<float>(input::screen_size().x));
        input::post(input::button_event{input::mouse_id, at, false});
        run_seconds(1.5f);
        EXPECT_GT(std::abs(delta_angle(before, rig->camera_x_target)), 10);  // degrees: the drag itself turned it
    }
    EXPECT_FALSE(cs_camera::mouse_rb_active);
    const float yaw = rig->camera_x_target;
    input::post(input::motion_event{input::mouse_id, middle, {}});
    input::post(input::motion_event{input::mouse_id, middle + vec2{30, 0}, {30, 0}});
    run_frames(3);
    EXPECT_EQ(rig->camera_x_target, yaw);

    const object door = add_volume("door", "tag_action", {0, 1, 0.8f});
    const auto point = door.add<cs_action>();
    point->action = "message";
    point->message = "doorlock";
    run_frames(10);
    EXPECT_EQ(cs_body::action_trigger, door);
    EXPECT_TRUE(cs_hud::gui_action.active());
    input::post(input::key_event{"e", true});
    input::post(input::key_event{"e", false});
    run_frames(3);
    EXPECT_EQ(said(), "doorlock");
}

// The touch zoom button: the next frames must not take the camera back to where it was.
TEST_F(camera_rig, keeps_the_distance_that_the_zoom_button_chose) {
    for (const float wanted : {cs_camera::nearest_chosen, 3.3f}) {
        cs_hud::f_toggle_zoom();
        run_seconds(2);
        EXPECT_NEAR(rig->camera_dist_current, wanted, 0.01f);
    }
}

// Two fingers on the world: spread apart they bring the view in, pinched together they take it out, and neither way
// do they turn it.
TEST_F(camera_rig, zooms_by_a_pinch_without_turning) {
    const vec2 middle = vec2{input::screen_size()} / 2.0f;
    const auto pinch = [&](float from, float to) {
        const int fingers[] = {1, 2};
        for (const int finger : fingers) {
            const float side = finger == 1 ? -1.0f : 1.0f;
            input::post(input::button_event{finger, middle + vec2{side * from, 0}, true});
        }
        run_frames(2);
        for (const int finger : fingers) {
            const float side = finger == 1 ? -1.0f : 1.0f;
            input::post(input::motion_event{finger, middle + vec2{side * to, 0}, {side * (to - from), 0}});
        }
        run_frame();
        for (const int finger : fingers) {
            const float side = finger == 1 ? -1.0f : 1.0f;
            input::post(input::button_event{finger, middle + vec2{side * to, 0}, false});
        }
        run_seconds(2);
    };
    const float yaw = rig->self().euler().y;
    const float start = rig->camera_dist_current;
    pinch(40, 100);
    const float spread = rig->camera_dist_current;
    EXPECT_LT(spread, start - 0.5f);
    pinch(100, 40);
    EXPECT_NEAR(rig->camera_dist_current, start, 0.01f);
    EXPECT_NEAR(rig->self().euler().y, yaw, 0.1f);
}

// The wheel, turned all the way in, and the zoom button both stop where she is still seen to her shoulders.
TEST_F(camera_rig, comes_no_nearer_by_the_wheel_than_by_the_zoom_button) {
    input::post(input::wheel_event{20});
    run_seconds(2);
    EXPECT_NEAR(rig->camera_dist_current, cs_camera::nearest_chosen, 0.01f);
    input::post(input::wheel_event{-20});
    run_seconds(2);
    cs_hud::f_toggle_zoom();
    run_seconds(2);
    EXPECT_NEAR(rig->camera_dist_current, cs_camera::nearest_chosen, 0.01f);
}

TEST_F(camera_rig, comes_in_before_a_wall_and_goes_out_again) {
    const object wall = add_box("wall", here + vec3{0, 2, -2.1f}, {20, 4, 0.2f});
    run_frame();
    EXPECT_GT(lens().z, here.z - 1.8f);
    wall.destroy();
    run_seconds(2);
    EXPECT_NEAR(rig->camera_dist_current, 3.3f, 0.01f);
}

// A close-up opened while a wall holds the lens in, and a notch of the wheel there, leave the distance that the player
// chose: once the wall is gone the lens stands back to it, not to where the wall held it.
TEST_F(camera_rig, goes_back_to_the_chosen_distance_after_a_wall_and_a_close_up) {
    struct close_up {
        const char* name;
        std::function<void()> open;
        float chosen;  // m that the lens stands back to afterwards
    };
    const object spot = add_box("spot", here + vec3{0, 1, 1}, vec3{0.1f}, true);
    const close_up close_ups[] = {
        {"the phone or a book", [&] { rig->f_camera_lock(camera_mode::close); }, 3.3f},
        {"a talk", [&] { rig->f_zoom_spot(spot); }, 3.3f},
        {"a close look", [&] { rig->f_zoom_simple(spot); }, 3.3f},
        {"a notch of the wheel out", [] { input::post(input::wheel_event{-1}); }, 3.8f},
    };
    for (const auto& [name, open, chosen] : close_ups) {
        SCOPED_TRACE(name);
        const object wall = add_box("wall", here + vec3{0, 2, -1.6f}, {20, 4, 0.2f});
        run_seconds(1);
        ASSERT_LT(rig->camera_dist_current, 1.6f);
        open();
        run_seconds(1);
        cs_hud::f_close_all();
        run_seconds(1);
        wall.destroy();
        run_seconds(2);
        EXPECT_NEAR(rig->camera_dist_remember, chosen, 0.01f);
        EXPECT_NEAR(rig->camera_dist_current, chosen, 0.01f);
        rig->f_zoom_to(3.3f);
        run_seconds(2);
    }
}

TEST_F(camera_rig, never_enters_a_wall_that_the_player_backs_into) {
    add_box("wall", here + vec3{0, 2, -4.5f}, {40, 4, 1});
    input::post(input::key_event{"s", true});
    for (int frame = 0; frame < 400; ++frame) {
        run_frame();
        ASSERT_FALSE(linecast(body->obj_h_dummy.position(), lens(), {only_layers(layer::scenery)})) << frame;
    }
}

// Walking back toward the lens, into a wall behind it, she is seen much as in the open, from her head to her hips, her
// head a seventh of the picture's height, until she is nearly at the wall; and the view keeps its heading, as the keys
// steer by it. Pressed in, a lens that only widened would show her head a sixth of the picture.
TEST_F(camera_rig, keeps_her_in_the_picture_while_she_walks_toward_a_wall_behind_the_lens) {
    constexpr float wall_face = 4;  // m behind her
    add_box("wall", here + vec3{0, 2, -wall_face - 0.5f}, {40, 4, 1});
    const float heading = rig->self().euler().y;
    const auto view = rig->sibling<camera>();
    const auto in_picture = [&](vec3 point) {
        const vec3 seen = view->world_to_viewport(point);
        return seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
    };
    input::post(input::key_event{"s", true});
    int checked = 0;
    for (int frame = 0; frame < 400; ++frame) {
        run_frame();
        const float gap = body->self().position().z - (here.z - wall_face);
        if (gap < 1.2f) break;
        ++checked;
        const vec3 crown = body->head_bone.position() + vec3{0, 0.12f, 0}, chin = crown - vec3{0, 0.25f, 0};
        ASSERT_TRUE(in_picture(crown)) << gap << " m from the wall";
        ASSERT_TRUE(in_picture(body->hips())) << gap << " m from the wall";
        ASSERT_LT(std::abs(view->world_to_viewport(crown).y - view->world_to_viewport(chin).y), 0.155f) << gap;
        ASSERT_NEAR(delta_angle(rig->self().euler().y, heading), 0, 0.5f) << gap;
    }
    EXPECT_GT(checked, 60);
    input::post(input::key_event{"s", false});
}

// Right against the wall behind the lens, which holds it so near that a look down from over her would show the top of
// her head, it stays low and widens instead, or looks down from where it has slid along the wall to some room.
TEST_F(camera_rig, looks_down_on_her_only_from_where_the_wall_leaves_room) {
    add_box("wall", here + vec3{0, 2, -2.5f - 0.5f}, {40, 4, 1});
    input::post(input::key_event{"s", true});
    run_seconds(3);
    ASSERT_LT(body->self().position().z, here.z - 2);  // she is at the wall
    for (int frame = 0; frame < 60; ++frame) {
        run_frame();
        const bool looks_down = rig->self().euler().x > 20 && rig->self().euler().x < 90;
        ASSERT_TRUE(!looks_down || rig->camera_dist_current > 1.35f) << rig->camera_dist_current << " m";
    }
    input::post(input::key_event{"s", false});
}

// A view raised high in the open, carried under a roof, would look down past her onto the floor: it eases down to the
// room's own pitch. Raised again in the room, it stays as far as the room lets it.
TEST_F(camera_rig, comes_down_to_the_rooms_pitch_under_a_ceiling) {
    drag({0, -400});
    ASSERT_GT(rig->camera_y_current, 40);
    const object roof = add_box("roof", here + vec3{0, 3.3f, 0}, {40, 0.2f, 40});
    run_seconds(2);
    EXPECT_NEAR(rig->camera_y_current, 5, 0.5f);
    drag({0, -400});
    const float highest = rig->camera_y_current;
    EXPECT_GT(highest, 15);
    run_seconds(2);
    EXPECT_NEAR(rig->camera_y_current, highest, 0.5f);
    roof.destroy();
}

// With the setting by which the mouse turns the view without a button, it is turning all the while.
TEST_F(camera_rig, comes_down_to_the_rooms_pitch_while_the_mouse_turns_the_view_without_a_button) {
    struct looking_about {
        looking_about() { cs_main::sett.mouse = 1; }
        ~looking_about() { cs_main::sett.mouse = 0; }
        looking_about(const looking_about&) = delete;
        looking_about& operator=(const looking_about&) = delete;
    } const setting;
    const vec2 middle = vec2{input::screen_size()} / 2.0f;
    input::post(input::motion_event{input::mouse_id, middle, {0, -400}});
    run_seconds(2);
    ASSERT_GT(rig->camera_y_current, 40);
    const object roof = add_box("roof", here + vec3{0, 3.3f, 0}, {40, 0.2f, 40});
    run_seconds(2);
    EXPECT_NEAR(rig->camera_y_current, 5, 0.5f);
    roof.destroy();
}

// In a talk the other's face is turned three-quarter to the lens, seen past the player's shoulder, and the player's
// side shows, not the back of her head; both faces stand above the talk's panel, apart, so that neither hides the
// other. Where a wall stands on the side that the lens would take, it takes the other, and is not pressed in onto them.
TEST_F(camera_rig, frames_both_faces_in_a_talk) {
    const auto turned_from_lens = [&](object face) {
        const vec3 to_lens = normalize(flattened(lens() - face.position()));
        return degrees(std::acos(dot(normalize(flattened(face.root().forward())), to_lens)));
    };
    for (const bool walled : {false, true}) {
        SCOPED_TRACE(walled ? "a wall on one side" : "in the open");
        const object other = spawn("templates/npc", here + vec3{0.1f, 0, 1.1f});
        other.set_euler({0, 185, 0});  // turned to her
        const object wall = walled ? add_box("wall", here + vec3{-1.6f, 2, 0.5f}, {0.2f, 4, 8}) : object{};
        ASSERT_NO_FATAL_FAILURE(open_talk(other));
        const auto view = rig->sibling<camera>();
        const object own_face = body->obj_h_dummy, other_face = other.get<cs_npc>()->obj_h_dummy;
        for (const object face : {own_face, other_face}) {
            const vec3 seen = view->world_to_viewport(face.position());
            EXPECT_GT(seen.z, 0);
            EXPECT_THAT(seen.x, ::testing::AllOf(::testing::Gt(0.1f), ::testing::Lt(0.9f)));
            EXPECT_THAT(seen.y, ::testing::AllOf(::testing::Gt(0.4f), ::testing::Lt(0.92f)));  // the panel is below
        }
        const float apart =
            std::abs(view->world_to_viewport(own_face.position()).x - view->world_to_viewport(other_face.position()).x);
        EXPECT_GT(apart, 0.2f);
        EXPECT_LT(turned_from_lens(other_face), 50);
        EXPECT_THAT(turned_from_lens(own_face), ::testing::AllOf(::testing::Gt(90), ::testing::Lt(130)));
        EXPECT_GT(rig->camera_dist_current, 2.3f);
        cs_hud::f_close_all();
        other.destroy();
        if (wall) wall.destroy();
        run_seconds(2);
    }
}

// A bystander who stands where the lens would frame a talk from, between it and the two or just before it, would be
// faded to a ghost before them or fill an edge of the picture: the lens frames the talk from where nobody stands in the
// way.
TEST_F(camera_rig, frames_a_talk_past_a_bystander) {
    const auto [other, other_face, open_lens] = partner_before_her();
    const vec3 middle = (here + other.position()) / 2.0f;
    const vec3 across = normalize(cross(flattened(open_lens - middle), vec3{0, 1, 0}));
    struct stand {
        const char* where;
        vec3 at;
    };
    for (const auto& [where, at] : {stand{"between the lens and the two", lerp(flattened(open_lens), middle, 0.45f)},
                                    stand{"at the edge of the picture, near the lens",
                                          lerp(flattened(open_lens), middle, 0.35f) + across * 0.6f}}) {
        SCOPED_TRACE(where);
        const object bystander = spawn("templates/npc", at);
        bystander.set_euler({0, 90, 0});
        open_talk(other);
        const vec3 seen_from = lens();
        EXPECT_GT(distance(flattened(seen_from), flattened(open_lens)), 1);
        const vec3 stands = flattened(bystander.position());
        EXPECT_GT(distance(flattened(seen_from), stands), 1.5f);
        for (const object face : {body->obj_h_dummy, other_face}) {
            // Along the sight line from the lens to the face, nowhere within her shoulders' reach.
            const vec3 from = flattened(seen_from), to = flattened(face.position());
            const float along = std::clamp(dot(stands - from, to - from) / dot(to - from, to - from), 0.0f, 1.0f);
            EXPECT_GT(distance(stands, lerp(from, to, along)), 0.3f) << face.root().name();
            const vec3 in_view = rig->sibling<camera>()->world_to_viewport(face.position());
            EXPECT_GT(in_view.z, 0);
            EXPECT_THAT(in_view.x, ::testing::AllOf(::testing::Gt(0.1f), ::testing::Lt(0.9f)));
        }
        end_talk();
        bystander.destroy();
        run_seconds(1);
    }
    other.destroy();
}

// A point's bubble hung on the way from the lens to the other's face, as the butcher's counter's would be, comes back
// while the talk's choices wait, and would stand over her face: the lens frames the talk from where it does not.
TEST_F(camera_rig, frames_a_talk_past_a_points_bubble) {
    const auto [other, other_face, open_lens] = partner_before_her();
    const object point = object::create("trigger_counter");
    const object icon = object::create("obj_ico", point);
    icon.set_position(lerp(open_lens, other_face.position(), 0.4f));
    point.add<cs_action>()->obj_ico = icon;
    open_talk(other);
    EXPECT_GT(distance(flattened(lens()), flattened(open_lens)), 1);
    const auto view = rig->sibling<camera>();
    const vec3 bubble = view->world_to_viewport(icon.position()), face = view->world_to_viewport(other_face.position());
    EXPECT_GT(face.z, 0);
    // Behind the lens, farther than her face, or well aside of it in the picture.
    if (bubble.z > 0 && bubble.z < face.z)
        EXPECT_GT(length(vec2{(bubble.x - face.x) * view->aspect(), bubble.y - face.y}), 0.15f);
    end_talk();
    point.destroy();
    other.destroy();
}

// Walking along a wall a step beside her, the lens behind her stands off it toward the open side, where its face no
// longer fills that side of the picture, and keeps its heading, so that she walks on as straight as the keys send her.
// Between two walls as near, leaning toward either leaves it less room, and it stays between them.
TEST_F(camera_rig, stands_off_a_wall_that_she_walks_along) {
    constexpr float face = 0.55f;  // m from her to each wall's face
    for (const bool both_sides : {false, true}) {
        SCOPED_TRACE(both_sides ? "between two walls" : "along one wall");
        const object right = add_box("wall", here + vec3{face + 0.15f, 2, 0}, {0.3f, 4, 40});
        const object left = both_sides ? add_box("wall", here + vec3{-face - 0.15f, 2, 0}, {0.3f, 4, 40}) : object{};
        body->self().set_position(here);
        run_seconds(1);
        const float heading = rig->self().euler().y;
        input::post(input::key_event{"w", true});
        run_seconds(3);
        const float lens_x = lens().x - here.x;
        EXPECT_NEAR(delta_angle(rig->self().euler().y, heading), 0, 0.5f);
        EXPECT_NEAR(body->self().position().x, here.x, 0.1f);
        if (both_sides) {
            EXPECT_NEAR(lens_x, 0, 0.05f);
        } else {
            EXPECT_GT(face - lens_x, 1.0f);
        }
        input::post(input::key_event{"w", false});
        run_seconds(1);
        right.destroy();
        if (left) left.destroy();
    }
}

// Turned toward a wall just beside her, the camera goes where it was turned. Past a thin wall it draws nothing on its
// side of the wall; a thick one, that would hold the lens inside itself, it stays before, on her side.
TEST_F(camera_rig, turns_freely_by_a_wall_and_sees_through_it) {
    struct wall {
        const char* name;
        float face;       // m from her
        float thickness;  // m
    };
    for (const auto& [name, face, thickness] : {wall{"thin", 0.45f, 0.15f}, wall{"thick", 0.5f, 0.9f}}) {
        SCOPED_TRACE(name);
        const object solid = add_box("wall", here + vec3{face + thickness / 2, 2, 0}, {thickness, 4, 20});
        drag({-180, 0});
        EXPECT_NEAR(delta_angle(rig->self().euler().y, -90), 0, 1);
        const float wall_side = dot(here + vec3{face, 0, 0} - lens(), rig->self().forward());
        if (thickness < 0.5f) {
            EXPECT_GT(wall_side, 0);
            EXPECT_GT(rig->sibling<camera>()->near_plane, wall_side);
        } else {
            EXPECT_LT(wall_side, 0);
        }
        drag({180, 0});
        solid.destroy();
        run_seconds(1);
    }
}

// Furniture that the camera passes through is faded by the picture, on the line of sight as beside it: the near plane
// does not cut it, as a cut would leave slivers of it and of its neighbours at the picture's edges.
TEST_F(camera_rig, cuts_no_furniture_with_its_near_plane) {
    struct thing {
        const char* name;
        vec3 offset;
    };
    for (const auto& [name, offset] :
         {thing{"on the line", {0, 1.6f, -1.8f}}, thing{"beside the line", {1.5f, 1.6f, -1.8f}},
          thing{"by the lens", {0.6f, 1.6f, -3.1f}}}) {
        SCOPED_TRACE(name);
        const object wardrobe = add_box("wardrobe", here + offset, {0.6f, 0.6f, 0.3f});
        wardrobe.set_layer(layer::seats);
        run_frames(2);
        const float near_side = dot(here + offset - vec3{0, 0, 0.15f} - lens(), rig->self().forward());
        EXPECT_LT(rig->sibling<camera>()->near_plane, std::max(near_side, 0.1f) + 0.001f);
        EXPECT_EQ(rig->sibling<camera>()->subject, rig->camera_target);
        wardrobe.destroy();
        run_frames(2);
    }
}

TEST_F(camera_rig, opens_no_item_screen_without_room) {
    for (const float side : {-2.0f, 2.0f}) {
        add_box("wall", here + vec3{side, 2, 0}, {0.2f, 4, 5});
        add_box("wall", here + vec3{0, 2, side}, {5, 4, 0.2f});
    }
    rig->f_camera_lock(camera_mode::item_screen);
    EXPECT_EQ(said(), "poslock");
    EXPECT_EQ(cs_camera::camera_lock, camera_mode::follow);
}

TEST_F(camera_rig, shows_her_face_in_the_bag_and_then_turns_back) {
    const float walking_yaw = rig->camera_x_target;
    rig->f_camera_lock(camera_mode::item_screen);
    run_frames(60);
    EXPECT_GT(dot(lens() - here, body->self().forward()), 3);
    cs_hud::f_close_all();
    run_frame();
    EXPECT_NEAR(delta_angle(rig->camera_x_current, walking_yaw), 0, 0.1f);
}

// Someone coming at her from behind, or from her side, is brought into the picture beside her, not hidden by her.
TEST_F(camera_rig, turns_to_show_who_comes_at_her) {
    for (const vec3 from : {vec3{0, 0, -9}, vec3{7, 0, 1}, vec3{-5, 0, 4}}) {
        SCOPED_TRACE(from.x);
        const vec3 coming = here + from + vec3{0, 1.5f, 0};
        rig->f_look_toward(coming);
        run_seconds(3);
        const auto view = rig->sibling<camera>();
        const vec3 seen = view->world_to_viewport(coming), her = view->world_to_viewport(body->hips());
        EXPECT_GT(seen.z, 0);
        EXPECT_THAT(seen.x, ::testing::AllOf(::testing::Gt(0.05f), ::testing::Lt(0.95f)));
        EXPECT_GT(std::abs(seen.x - her.x), 0.08f);
    }
}

TEST_F(camera_rig, widens_its_lens_only_while_a_wall_holds_it_close) {
    const auto view = [&] { return rig->sibling<camera>()->field_of_view; };
    const object wall = add_box("wall", here + vec3{0, 2, -1.6f}, {8, 4, 0.2f});
    run_frames(120);
    EXPECT_GT(view(), 55);
    wall.destroy();
    run_frames(240);
    EXPECT_EQ(view(), cs_camera::usual_field_of_view);
}

TEST_F(camera_rig, never_looks_up_from_below_anybodys_hips) {
    const auto decent = [&](vec3 hips) {
        return rig->self().forward().y < 1e-4f || lens().y >= hips.y || distance(lens(), hips) > 3;
    };
    drag({0, 500});
    EXPECT_GT(rig->self().forward().y, 0.1f);
    EXPECT_TRUE(decent(body->hips()));

    const object spot = object::create("spot");
    spot.set_pose(here + vec3{0, 0.1f, -0.5f}, from_euler(-35, 0, 0));
    rig->f_camera_lock(camera_mode::ending, spot);
    rig->camera_y_target = -15;
    for (int frame = 0; frame < 120; ++frame) {
        run_frame();
        ASSERT_TRUE(decent(body->hips())) << frame;
    }
}

TEST_F(camera_rig, outlives_its_rider) {
    rig->f_camera_lock(camera_mode::coaster, body->head_bone);
    run_frame();
    body->self().destroy();
    run_frames(2);
    spawn("templates/obj_player", here);
    run_frames(2);
    ASSERT_TRUE(rig);
    EXPECT_EQ(cs_camera::camera_lock, camera_mode::follow);
}

TEST_F(camera_rig, keeps_its_bars_while_the_window_has_no_height) {
    cs_main::sett.aratio = 2;
    for (const ivec2 size : {ivec2{1600, 900}, ivec2{1600, 0}}) {
        input::set_screen_size(size);
        run_frame();
        EXPECT_NEAR(rig->sibling<camera>()->viewport.w, 0.889f, 0.001f);
    }
}

}  // namespace
}  // namespace talvik
