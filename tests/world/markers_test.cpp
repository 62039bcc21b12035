#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/query.h"
#include "support/physics_yard.h"
#include "support/rules_test.h"
#include "world/cs_action.h"
#include "world/markers.h"

namespace talvik {
namespace {

// The round of a bubble on a 720 px high screen, from its scale, as a lens of that field of view draws it.
float bubble_pixels(float scale, float distance, float field_of_view) {
    const float view_height = 2 * distance * std::tan(radians(field_of_view) / 2);
    return markers::bubble_across * scale / view_height * 720;
}

// A seat's bubble is tapped: however near the lens, as in a Ferris wheel's cabin, and whatever the lens, a fingertip
// wide by touch. With keys and mouse it keeps its size as before.
TEST(markers, a_bubble_tapped_by_touch_is_never_narrower_than_a_fingertip) {
    for (const float fov : {30.0f, 45.0f, 60.0f}) {
        for (const float away : {0.6f, 1.2f, 2.0f, 2.9f, 5.0f, 12.0f}) {
            EXPECT_GE(bubble_pixels(markers::scale(away, fov, true), away, fov), 48 - 0.01f) << fov << " " << away;
            EXPECT_FLOAT_EQ(markers::scale(away, fov, false), std::clamp(away / 3, 0.05f, 1.0f));
        }
    }
    // Far off, where it is drawn whole, touch leaves it as large as it was.
    EXPECT_FLOAT_EQ(markers::scale(20, 30, true), std::max(1.0f, markers::scale(20, 30, true)));
}

bool clear(vec2 at, float radius, const std::vector<ui_box>& boxes) {
    for (const ui_box& box : boxes) {
        if (box.grown(radius).contains(at)) return false;
    }
    return true;
}

// The layout of the touch controls on a 1280 x 720 screen: the walk button and stick at the left, the zoom button at
// the right edge.
const std::vector<ui_box> controls{{{37, 267}, {112, 341}}, {{37, 43}, {237, 243}}, {{1176, 300}, {1251, 375}}};
constexpr vec2 screen{1280, 720};
constexpr float radius = 24;

TEST(markers, a_marker_under_a_control_is_drawn_just_clear_of_it_and_on_the_screen) {
    struct place {
        vec2 at;
        vec2 near;  // about where it should go
    };
    const place cases[] = {
        {{1240, 338}, {1240, 400}},  // under the zoom button at the edge: over or under it, not off the screen
        {{1200, 330}, {1151, 330}},  // nearer its left side: out to the left
        {{100, 300}, {137, 300}},    // under the walk button: out to its right, where the stick is not
        {{140, 240}, {140, 268}},    // in the stick's corner, beside the walk button: to the side clear of both
        {{640, 360}, {640, 360}},    // clear already: untouched
    };
    for (const auto& [at, near] : cases) {
        const vec2 shown = markers::clear_of(at, radius, controls, screen);
        EXPECT_TRUE(clear(shown, radius, controls)) << at.x << "," << at.y << " -> " << shown.x << "," << shown.y;
        EXPECT_LE(distance(shown, near), 30) << at.x << "," << at.y << " -> " << shown.x << "," << shown.y;
        EXPECT_GE(shown.x, radius);
        EXPECT_LE(shown.x, screen.x - radius);
    }
}

// Her meshes are kept from frame to frame, so they must follow every change below her: what she takes in her hand or
// puts down, a mesh added to a part of her, a part destroyed or put in another order, and a question about another
// thing in between.
class kept_meshes : public scene_test {};

TEST_F(kept_meshes, her_kept_meshes_are_those_gathered_afresh_after_every_change_below_her) {
    const object her = object::create("obj_player");
    const object hand = object::create("hand", her);
    object::create("body", her).add<mesh_renderer>();
    const object cup = object::create("cup");
    cup.add<mesh_renderer>();
    const object other = object::create("other");
    other.add<mesh_renderer>();
    const auto pointers = [](auto&& meshes) {
        std::vector<const mesh_renderer*> all;
        for (const ref<mesh_renderer>& each : meshes) all.push_back(each.get());
        return all;
    };
    struct change {
        const char* name;
        void (*make)(object her, object hand, object cup, object other);
        size_t meshes;
    };
    const change changes[] = {
        {"none", [](object, object, object, object) {}, 1},
        {"a cup taken in her hand", [](object, object hand, object cup, object) { cup.set_parent(hand); }, 2},
        {"a mesh added to her hand", [](object, object hand, object, object) { hand.add<mesh_renderer>(); }, 3},
        {"her hand put before her body", [](object, object hand, object, object) { hand.set_sibling_index(1); }, 3},
        {"another thing asked about",
         [](object, object, object, object other) { EXPECT_EQ(markers::meshes_of(other).size(), 1U); }, 3},
        {"the cup put down", [](object, object, object cup, object) { cup.set_parent({}); }, 2},
        {"a part made with a mesh",
         [](object her, object, object, object) { object::create("bag", her).add<mesh_renderer>(); }, 3},
        {"her body destroyed",
         [](object her, object, object, object) {
             her.child("body").destroy();
             run_frame();
         },
         2},
    };
    EXPECT_EQ(markers::meshes_of(her).size(), 1U);
    for (const change& each : changes) {
        SCOPED_TRACE(each.name);
        each.make(her, hand, cup, other);
        EXPECT_EQ(pointers(markers::meshes_of(her)), pointers(her.get_all_in_children<mesh_renderer>()));
        EXPECT_EQ(markers::meshes_of(her).size(), each.meshes);
    }
}

// A marker that a wall parts both from her and from the lens is hidden; one that either of them sees is drawn, and
// the box of the counter that it hangs before does not hide it.
class walled_markers : public rules_test {
protected:
    // A sale point's bubble 1.6 m up at the origin, with her 4 m before it and a lens behind her; the lens still to be
    // turned.
    void set_up_a_marker_before_her() {
        cs_main::gui_state = "none";
        point = object::create("trigger_sellsq");
        icon = object::create("obj_ico", point);
        icon.set_position(marker);
        point.add<cs_action>();
        cs_main::obj_player = object::create("obj_player");
        cs_main::obj_player.set_position({0, 0, -4});
        lens = object::create("lens");
        lens.add<camera>();
        lens.set_position({0, 2.5f, -7});
    }

    const vec3 marker{0, 1.6f, 0};
    object point, icon, lens;
};

TEST_F(walled_markers, a_marker_is_hidden_by_a_wall_only_from_her_and_the_lens_together) {
    struct layout {
        const char* name;
        float her_z, lens_z;  // m; the marker hangs at z 0, 1.6 m up, before its counter
        float lens_y;         // m
        bool wall_between;    // a wall across at z -1.5, 2 m high
        bool shown;
    };
    const layout cases[] = {
        {"in the open", -4, -7, 3, false, true},
        {"before the counter", -1, -4, 3, false, true},
        {"behind a wall, the lens too", -4, -7, 2.5f, true, false},
        {"behind a wall, the lens looking over it", -4, -7, 6, true, true},
        {"behind the counter, the lens too", 3, 6, 2.5f, false, false},
        {"before the counter, the lens behind it", -1, 6, 2.5f, false, true},
    };
    cs_main::gui_state = "none";
    for (const layout& each : cases) {
        SCOPED_TRACE(each.name);
        // The counter's box stands behind the marker, towards +Z, up to 2.6 m, as a booth's does round its bubble.
        const object counter = add_box("counter", {0, 1.3f, 1.2f}, {3, 2.6f, 2.2f});
        const object wall = each.wall_between ? add_box("wall", {0, 1, -1.5f}, {6, 2, 0.2f}) : object{};
        const object point = object::create("trigger_sellsq");
        object::create("obj_ico", point).set_position({0, 1.6f, 0});
        point.add<cs_action>();
        cs_main::obj_player = object::create("obj_player");
        cs_main::obj_player.set_position({0, 0, each.her_z});
        const object lens = object::create("lens");
        lens.add<camera>();
        lens.set_position({0, each.lens_y, each.lens_z});
        lens.look_at({0, 1.6f, 0});
        run_frame();
        EXPECT_EQ(point.child("obj_ico").local_scale().x > 0, each.shown);
        for (const object made : {counter, wall, point, cs_main::obj_player, lens}) made.destroy();
        run_frame();
    }
}

// The check is kept while she, the lens and the marker stand still, but a wall that comes, moves or goes between them
// counts in the next frame.
TEST_F(walled_markers, a_wall_that_comes_moves_or_goes_before_one_who_stands_still_counts_at_once) {
    set_up_a_marker_before_her();
    lens.look_at(marker);
    const auto shown = [&] {
        run_frame();
        run_frame();
        return icon.local_scale().x > 0;
    };
    EXPECT_TRUE(shown()) << "in the open";
    const object wall = add_box("wall", {0, 1, -1.5f}, {6, 2, 0.2f});
    EXPECT_FALSE(shown()) << "put up between them";
    wall.move(world_up * 3.0f);
    EXPECT_TRUE(shown()) << "lifted over them";
    wall.move(world_up * -3.0f);
    EXPECT_FALSE(shown()) << "lowered again";
    wall.destroy();
    EXPECT_TRUE(shown()) << "taken away";
}

// The wall check is put off for a marker out of the picture, so it must be made afresh as the lens comes round to it,
// made at once for one whose bubble reaches in over the picture's edge, and made before the state is read.
TEST_F(walled_markers, a_marker_walled_off_stays_hidden_as_it_comes_into_view) {
    add_box("wall", {0, 1, -1.5f}, {6, 2, 0.2f});
    set_up_a_marker_before_her();
    const camera& view = *lens.get<camera>();
    // Turned round by `yaw` degrees from looking straight at it.
    const auto turn = [&](float yaw) {
        const vec3 ahead = marker - lens.position();
        const float by = radians(yaw);
        lens.look_at(lens.position() + vec3{ahead.x * std::cos(by) + ahead.z * std::sin(by), ahead.y,
                                            ahead.z * std::cos(by) - ahead.x * std::sin(by)});
    };
    const auto hidden = [&] { return icon.local_scale().x == 0; };

    turn(180);  // behind the lens
    run_frame();
    turn(0);
    run_frame();
    EXPECT_TRUE(hidden()) << "brought round into the middle of the picture";

    // Just past the picture's side, where its bubble still shows.
    const auto off_middle = [&] { return std::abs(view.world_to_viewport(marker).x - 0.5f); };
    float yaw = 0;
    while (off_middle() <= 0.5f && yaw < 90) turn(yaw += 0.25f);
    ASSERT_GT(off_middle(), 0.5f);
    ASSERT_LT(off_middle(), 0.52f);
    run_frame();
    EXPECT_TRUE(hidden()) << "at the edge of the picture, yaw " << yaw;

    // Far out of the picture, though before the lens: what the state says of it is as if it had been checked.
    turn(60);
    run_frame();
    ASSERT_GT(view.world_to_viewport(marker).z, 0);
    EXPECT_EQ(read_query(icon, "scale").items().at(0).as_float(), 0);
}

// Markers that nothing shows changing rest between the frames in which they are judged: one 30 m from her and from
// the lens, as down a street, and one faded out of the picture.
class resting_markers : public walled_markers {
protected:
    void set_up_far_off() {
        set_up_a_marker_before_her();
        cs_main::obj_player.set_position({0, 0, -30});
        lens.set_position({0, 2.5f, -33});
        lens.look_at(marker);
    }
    // How squarely its bubble faces the lens, 1 when it does.
    float facing_lens() const {
        return dot(icon.rotation() * vec3{0, 0, 1}, normalize(lens.position() - icon.position()));
    }
    static constexpr float square = 0.99999f;  // a frame's turn of the lens below takes it to 0.9999

    void fade_out_with_the_lens_turned_away() {
        icon.add<mesh_renderer>();  // which it fades
        lens.look_at(lens.position() * 2.0f - marker);
        run_frames(20);
        ASSERT_EQ(point.get<cs_action>()->marker_opacity, 0) << "faded out";
    }
    // Faded out with the lens turned away, after `frames` more of its rest the lens comes round to it: it must show,
    // turned to the lens, in that very frame.
    void expect_shown_as_the_lens_comes_round(int frames) {
        const auto use = point.get<cs_action>();
        run_frames(frames);
        lens.look_at(marker);
        run_frame();
        EXPECT_FALSE(use->marker_hidden);
        EXPECT_GT(use->marker_opacity, 0);
        EXPECT_GT(facing_lens(), square);
        for (const object made : {point, cs_main::obj_player, lens}) made.destroy();
        run_frame();
    }
};

// Read between its frames, it is as its last frame would have left it: turned to the lens, and hidden as soon as a
// wall stands between.
TEST_F(resting_markers, a_far_marker_reads_as_its_last_frame_would_have_left_it) {
    set_up_far_off();
    run_frames(3);
    int behind = 0;  // frames that left it turned to where the lens had been
    for (int frame = 0; frame < 9; ++frame) {
        lens.move({0.5f, 0, 0});
        lens.look_at(marker);
        run_frame();
        if (facing_lens() < square) ++behind;
        read_query(icon, "scale");
        EXPECT_GT(facing_lens(), square) << frame;
    }
    ASSERT_GT(behind, 0) << "it was judged in every frame";
    add_box("wall", {0, 1, -15}, {6, 4, 0.2f});
    for (int frame = 0; frame < 3; ++frame) {
        run_frame();
        EXPECT_EQ(read_query(icon, "scale").items().at(0).as_float(), 0) << frame;
    }
}

// In whichever frame of its rest she or the lens comes near in a jump, or a screen takes the input, it is judged in
// that frame.
TEST_F(resting_markers, a_far_marker_is_judged_at_once_when_she_comes_near_or_the_input_is_taken) {
    struct change {
        const char* name;
        void (*make)(object lens);
        bool near;  // sized for its distance, else hidden
    };
    const change changes[] = {
        {"she and the lens placed before it",
         [](object lens) {
             cs_main::obj_player.set_position({0, 0, -1.5f});
             lens.set_position({0, 2, -2.4f});
         },
         true},
        {"a screen opened", [](object) { cs_main::gui_state = "shop"; }, false},
    };
    for (const change& each : changes) {
        for (int into_rest = 0; into_rest < 3; ++into_rest) {
            SCOPED_TRACE(each.name + std::string(" in frame ") + std::to_string(into_rest));
            set_up_far_off();
            run_frames(4 + into_rest);
            ASSERT_FLOAT_EQ(icon.local_scale().x, 1);
            each.make(lens);
            lens.look_at(marker);
            run_frame();
            const float sized =
                markers::scale(distance(lens.position(), marker), lens.get<camera>()->field_of_view, false);
            EXPECT_NEAR(icon.local_scale().x, each.near ? sized : 0, 1e-5f);
            if (each.near) ASSERT_LT(sized, 1) << "as near as it is drawn smaller";
            for (const object made : {point, cs_main::obj_player, lens}) made.destroy();
            run_frame();
        }
    }
}

// Faded out behind the lens, it is looked at in the frame in which the lens comes round to it, in whichever frame of
// its rest that comes, as one that had been judged in every frame is.
TEST_F(resting_markers, a_marker_out_of_the_picture_is_judged_in_the_frame_that_it_comes_into_view) {
    for (int into_rest = 0; into_rest < 3; ++into_rest) {
        SCOPED_TRACE("in frame " + std::to_string(into_rest));
        set_up_a_marker_before_her();
        ASSERT_NO_FATAL_FAILURE(fade_out_with_the_lens_turned_away());
        int behind = 0;  // frames that left it turned to where the lens had been
        for (int frame = 0; frame < 6; ++frame) {
            lens.move({0.05f, 0, 0});
            run_frame();
            if (dot(icon.rotation() * vec3{0, 0, 1}, normalize(lens.position() - icon.position())) < 0.99999f) ++behind;
        }
        ASSERT_GT(behind, 0) << "it was judged in every frame";
        expect_shown_as_the_lens_comes_round(into_rest);
    }
}

// Far off and faded out behind the lens, it rests for longer, and still comes back in the frame in which the lens
// comes round to it.
TEST_F(resting_markers, a_far_marker_faded_out_of_the_picture_is_judged_in_the_frame_that_it_comes_into_view) {
    for (int into_rest = 0; into_rest < 12; ++into_rest) {
        SCOPED_TRACE("in frame " + std::to_string(into_rest));
        set_up_far_off();
        ASSERT_NO_FATAL_FAILURE(fade_out_with_the_lens_turned_away());
        expect_shown_as_the_lens_comes_round(into_rest);
    }
}

// A marker fades out where its thing is hidden, by furniture as by a wall, but not by a railing or a chair's back,
// which are seen past, nor by what stands within the thing's own box.
TEST_F(walled_markers, a_thing_behind_furniture_hides_its_marker) {
    struct layout {
        const char* name;
        vec3 size;  // of a solid on the furniture's layer, standing on the floor
        float z;    // m; where it stands, the shelf's front being at z -0.2
        bool hidden;
    };
    const layout cases[] = {
        {"in the open", {0, 0, 0}, 0, false},
        {"behind a sofa", {3, 1.3f, 0.6f}, -1.5f, true},
        {"behind a railing", {3, 1.3f, 0.1f}, -1.5f, false},
        {"with a solid inside its own box", {1, 0.9f, 0.3f}, 0, false},
    };
    cs_main::gui_state = "none";
    for (const layout& each : cases) {
        SCOPED_TRACE(each.name);
        const object shelf = add_box("obj_shelf", {0, 0.5f, 0}, {1.2f, 1, 0.4f});
        const object point = object::create("trigger_shelf", shelf);
        point.set_position({0, 0, -0.2f});
        point.set_rotation(glm::angleAxis(radians(180.0f), world_up));
        object::create("obj_ico", point).set_position({0, 1.3f, -0.2f});
        const auto use = point.add<cs_action>();
        object sofa;
        if (each.size.x > 0) {
            sofa = object::create("sofa");
            sofa.set_layer(9);
            sofa.set_position({0, each.size.y / 2, each.z});
            sofa.add<box_collider>()->set_size(each.size);
        }
        cs_main::obj_player = object::create("obj_player");
        cs_main::obj_player.set_position({0, 0, -4});
        const object lens = object::create("lens");
        lens.add<camera>();
        lens.set_position({0, 2, -7});
        lens.look_at({0, 1.3f, -0.2f});
        run_frame();
        run_frame();
        EXPECT_GT(point.child("obj_ico").local_scale().x, 0);
        EXPECT_EQ(use->marker_hidden, each.hidden);
        for (const object made : {shelf, sofa, cs_main::obj_player, lens}) made.destroy();
        run_frame();
    }
}

}  // namespace
}  // namespace talvik
