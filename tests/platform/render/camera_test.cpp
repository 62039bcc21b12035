#include <chrono>

#include "platform/render/device/commands.h"
#include "platform/render/lights.h"
#include "platform/render/overlay.h"
#include "platform/render/sky.h"
#include "platform/render/texture_data.h"
#include "platform/scene/scene_node.h"
#include "platform/storage/assets.h"
#include "stage.h"

namespace talvik {
namespace {

std::vector<overlay_batch> interface;
const screen_overlay showing_interface{[](ivec2, std::vector<overlay_batch>& batches) { batches = interface; }};

class cameras : public stage {
protected:
    ~cameras() override { interface.clear(); }

    static void cover_screen(texture picture, vec4 scissor) {
        interface = {{.picture = picture, .scissor = scissor}};
        interface[0].add_picture({50, 50, 0}, {50, 0, 0}, {0, 50, 0}, {});
    }
};

TEST_F(cameras, convert_between_world_and_screen_within_their_viewport) {
    eye->viewport = {0.25f, 0, 0.5f, 1};
    eye->self().set_euler({10, 20, 0});
    const vec3 point{3, -1, 2}, on_screen = eye->world_to_screen(point);
    const ray back = eye->screen_ray(vec2{on_screen});
    EXPECT_THAT(back.at(distance(back.origin, point)), is_near(point));
    EXPECT_THAT(eye->viewport_to_world(eye->world_to_viewport(point)), is_near(point));

    eye->background = {0, 0, 1};
    show(square(red), point);
    EXPECT_EQ(seen_at(point), red);
    EXPECT_EQ(capture_screen().at(27, 2), blue);
    EXPECT_EQ(capture_screen().at(22, 2), black);
}

TEST_F(cameras, screen_effects_spare_the_preview_and_the_interface) {
    show(square(red), {-3, 0, 0});
    show(square(green), {3, 0, 5})->self().set_layer(preview_layer);
    show(square(red), {2, 0, 0});
    const ref<camera> overlay = object::create("overlay", eye->self()).add<camera>();
    overlay->clear = backdrop::overlay;
    overlay->layer_mask = 1u << preview_layer;
    overlay->field_of_view = eye->field_of_view;
    cover_screen(texture{image{1, 1, blue}}, {0, 0, 10, 10});

    eye->grayscale = true;
    EXPECT_EQ(seen_at({-3, 0, 0}), (pixel{76, 76, 76, 255}));
    eye->blur = true;
    EXPECT_THAT(seen_at({-3, 1.05f, 0}).g, testing::AllOf(testing::Gt(5), testing::Lt(60)));
    EXPECT_EQ(seen_at({3, 0, 5}), green) << "it is drawn over what is nearer";
    EXPECT_EQ(capture_screen().at(5, 95), blue);
    EXPECT_EQ(capture_screen().at(15, 95), black);
}

TEST_F(cameras, a_picture_has_its_own_size_and_no_interface) {
    show(square(red), {0, 4, 0});
    cover_screen({}, {0, 0, 100, 100});
    eye->self().set_active(false);
    eye->background.a = 0;
    const image picture = eye->take_picture({60, 20}, 64);
    ASSERT_EQ(picture.width, 60);
    EXPECT_EQ(picture.at(30, 2), red);
    EXPECT_EQ(picture.at(30, 17).a, 0);
}

// A game that never draws its screen, as a script or a soak, takes a picture for each save and photo; what those
// uploaded was kept, as nothing of it was seen to leave the screen, and piled up over the levels.
TEST_F(cameras, a_game_without_a_screen_keeps_no_picture_that_it_took) {
    const temporary_folder assets;
    ASSERT_TRUE(write_file(assets.path() / "painted.png", image{8, 8, green}.to_png()));
    set_asset_folder(assets.path());
    const ref<mesh_renderer> shown = show(square());
    material painted = shown->material_at(0);
    painted.main.picture = texture::load("painted");
    shown->set_material(0, painted);
    const texture_data& picture = *painted.main.picture.data();

    const int64_t drawn_before = std::exchange(pictures_drawn, 0);
    EXPECT_EQ(eye->take_picture({20, 20}).at(10, 10), green);
    EXPECT_EQ(picture.uploaded, 0u);
    draw_frame();
    EXPECT_EQ(eye->take_picture({20, 20}).at(10, 10), green);
    EXPECT_NE(picture.uploaded, 0u) << "a game that draws its screen shows the picture again";
    pictures_drawn += drawn_before;
}

TEST_F(cameras, a_texture_shows_what_is_pasted_into_it_later) {
    const texture atlas{image{100, 100, red}};
    cover_screen(atlas, {0, 0, 100, 100});
    draw_frame();
    atlas.paste({4, 4, green}, 10, 98);
    atlas.paste({4, 4, blue}, 10, 20);
    const image screen = capture_screen();
    EXPECT_EQ(screen.at(11, 99), green);
    EXPECT_EQ(screen.at(11, 21), blue);
    EXPECT_EQ(screen.at(11, 50), red);
}

TEST_F(cameras, anti_aliasing_softens_edges_at_any_size) {
    show(square())->self().set_euler({0, 0, 20});
    const auto grays = [] {
        return std::ranges::count_if(capture_screen().pixels, [](pixel each) { return each.r > 20 && each.r < 235; });
    };
    EXPECT_EQ(grays(), 0);
    quality.anti_aliasing = 8;
    EXPECT_GT(grays(), 30);
    eye->blur = true;
    input::set_screen_size({0, 0});
    EXPECT_EQ(capture_screen().pixels.size(), 1u);
}

// Near before far: the hidden square fails the depth test and is never shaded, so each pixel counts once; but it is
// rasterised all the same.
TEST_F(cameras, a_measured_picture_times_its_passes_and_counts_the_fragments_shaded) {
    show(square(green), {0, 0, 2});
    show(square(red));
    measure_next_picture = true;
    const draw_figures measured = draw_frame();
    ASSERT_TRUE(measured.measured);
    EXPECT_EQ(measured.pixels, 100 * 100);
    EXPECT_NEAR(measured.fragments, 20 * 20, 20);  // a 2 m square at ten pixels to the metre
    const float behind = 20 * 10 / 12.0f;          // pixels across the same square 2 m further off
    EXPECT_NEAR(measured.rasterised, 20 * 20 + behind * behind, 40);
    EXPECT_GT(measured.pass_ms[static_cast<size_t>(draw_pass::solid)], 0);

    show(square(blue), {0, 0, -1})->self().set_euler({0, 180, 0});  // turned away, so neither shaded nor hiding
    show(square(white), {3, 0, 0});
    measure_next_picture = true;
    EXPECT_NEAR(draw_frame().fragments, 2 * 20 * 20, 40);
    EXPECT_FALSE(draw_frame().measured);
}

// Each fragment books the samples that the program of its own draw takes: none for a plain surface, one for each layer.
TEST_F(cameras, a_measured_picture_counts_the_texture_samples_of_each_draw) {
    show(square(), {-3, 0, 0});
    material& layered = show(square(), {3, 0, 0})->edit_material();
    for (material_layer* layer : {&layered.main, &layered.second, &layered.third}) {
        layer->picture = texture{image{2, 2, white}};
    }
    measure_next_picture = true;
    const draw_figures measured = draw_frame();
    EXPECT_NEAR(measured.fragments, 2 * 20 * 20, 40);
    EXPECT_NEAR(measured.texture_samples, 3 * 20 * 20, 60);
}

// A garment's plain white stand-in is drawn as its tint, and its fragments take no sample.
TEST_F(cameras, a_small_picture_of_one_colour_is_drawn_as_a_tint_without_sampling_it) {
    const temporary_folder assets;
    image two_tone{3, 4, red};
    two_tone.paste({3, 2, blue}, 0, 0);
    ASSERT_TRUE(write_file(assets.path() / "plain.png", image{3, 4, pixel{200, 100, 50, 255}}.to_png()));
    ASSERT_TRUE(write_file(assets.path() / "two_tone.png", two_tone.to_png()));
    set_asset_folder(assets.path());
    material& plain = show(square(), {-3, 0, 0})->edit_material();
    plain.main.picture = texture::load("plain");
    plain.main.gain = 0.5f;
    show(square(), {3, 0, 0})->edit_material().main.picture = texture::load("two_tone");
    EXPECT_EQ(seen_at({-3, 0, 0}), (pixel{100, 50, 25, 255}));
    EXPECT_EQ(seen_at({3, 0.5f, 0}), blue);
    EXPECT_EQ(seen_at({3, -0.5f, 0}), red);
    measure_next_picture = true;
    EXPECT_NEAR(draw_frame().texture_samples, 20 * 20, 40) << "only the two-tone square is sampled";
}

// What lies hidden is booked to its own kind: a building's wall behind a card in the middle of the view is rasterised
// in full, and the card once.
TEST_F(cameras, a_measured_picture_books_what_it_rasterises_by_kind) {
    show(square(green), {0, 0, -2});
    show(square(red), {0, 0, 2})->self().set_local_scale(vec3{6});  // 12 m across, and so a building
    measure_next_picture = true;
    const draw_figures measured = draw_frame();
    const auto of = [&](drawn_kind kind) { return measured.rasterised_of[static_cast<size_t>(kind)]; };
    EXPECT_NEAR(of(drawn_kind::props), 25 * 25, 60);        // 2 m at 8 m from the lens: 12.5 pixels to the metre
    EXPECT_NEAR(of(drawn_kind::buildings), 100 * 100, 50);  // beyond the edges of the view
    EXPECT_EQ(of(drawn_kind::people) + of(drawn_kind::foliage) + of(drawn_kind::ground), 0);
    EXPECT_NEAR(measured.rasterised, of(drawn_kind::props) + of(drawn_kind::buildings), 0.5);
}

// A floor behind a wall, as in a room seen from the street, comes after the wall and is never shaded.
TEST_F(cameras, a_floor_behind_a_wall_is_drawn_after_it) {
    show(square(), {0, 0, 0})->self().set_local_scale(vec3{3});
    for (const float turn : {90.0f, -90.0f}) {  // one of them faces up, toward the camera
        const ref<mesh_renderer> floor = show(square(red), {0, -1.5f, 6});
        floor->self().set_euler({turn, 0, 0});
        floor->self().set_local_scale(vec3{4});
    }
    EXPECT_EQ(seen_at({0, -1.5f, 6}), white);
    measure_next_picture = true;
    EXPECT_NEAR(draw_frame().fragments, 60 * 60, 60);  // the wall's 6 m at ten pixels to the metre, and no more
}

// Told apart by shape: a large upright square stands for a building, a flat one for ground, a small one for a prop.
TEST_F(cameras, a_picture_books_the_triangles_of_each_pass_by_kind) {
    const auto kind = [](drawn_kind which) { return static_cast<size_t>(which); };
    show(square(), {-3, 0, 0});
    show(square(), {3, 0, 0})->self().set_euler({0, 180, 0});  // turned away, so never sent
    show(square(), {0, 0, 20})->self().set_local_scale(vec3{5});
    for (const float turn : {90.0f, -90.0f}) {  // one of them faces up, toward the camera
        const ref<mesh_renderer> floor = show(square(), {0, -3, 5});
        floor->self().set_euler({turn, 0, 0});
        floor->self().set_local_scale(vec3{3});
    }
    const draw_figures figures = draw_frame();
    const auto& solid = figures.triangles_of[static_cast<size_t>(draw_pass::solid)];
    EXPECT_EQ(solid[kind(drawn_kind::props)], 2);
    EXPECT_EQ(solid[kind(drawn_kind::buildings)], 2);
    EXPECT_EQ(solid[kind(drawn_kind::ground)], 2);
    EXPECT_EQ(solid[kind(drawn_kind::people)] + solid[kind(drawn_kind::foliage)], 0);
    EXPECT_EQ(figures.triangles_of[static_cast<size_t>(draw_pass::outlines)], decltype(solid){});
}

// A level makes the programs of what may be seen from near by behind its loading screen and in its first second:
// made when the player walked up to a wall, software GL stopped that picture for tens of ms to compile it.
TEST_F(cameras, walking_up_to_a_wall_makes_no_shader_program_once_the_level_has_begun) {
    show(square());
    object::create("sky").add<sky>();
    draw_frame();  // the game's first world, which is not rehearsed
    reset_scene();

    object::create("sky").add<sky>();
    object::create("sun").add<directional_light>()->self().set_rotation(look_rotation({3, -2, 2}));
    const ref<mesh_renderer> wall = show(square());
    wall->self().set_local_scale(vec3{5});
    wall->edit_material().shader = shading::toon;
    const ref<camera> lens = object::create("camera").add<camera>();
    lens->self().set_position({0, 0, -10});
    // The level's first 1.2 s at 30 pictures a second, however long software GL takes to compile: on a busy machine
    // the first second of the wall clock went by before it had compiled what the rehearsal holds.
    static std::chrono::steady_clock::time_point picture_time{};
    const auto wall_clock = std::exchange(rehearsal_clock, [] { return picture_time; });
    for (int picture = 0; picture < 36; ++picture, picture_time += std::chrono::milliseconds{33}) draw_frame();
    rehearsal_clock = wall_clock;

    lens->self().set_position({0, 0, -0.8f});  // so near that its shadows are drawn soft
    capture_screen();                          // which waits for no program
    EXPECT_EQ(gl::figures.programs_made, 0);
}

// A townsperson whom the spawner brings in out of sight is cut for drawing on other threads, and drawn once she is
// cut: cut in the picture that first had her, she held it some 5 ms. What comes into sight is cut, or waited for, at
// once, and a photo cuts everything.
TEST_F(cameras, cut_what_arrives_out_of_sight_on_other_threads) {
    show(square());
    draw_frame();                                                          // the level's first picture, which cuts all
    const ref<mesh_renderer> behind = show(square(red, 24), {0, 0, -30});  // the lens looks along +Z from -10
    EXPECT_EQ(draw_frame().meshes_prepared, 0) << "cut in the picture, out of sight";
    const ref<mesh_renderer> beside = show(square(green, 24), {-3, 0, 0});
    EXPECT_EQ(draw_frame().meshes_prepared, 1) << "in sight";
    EXPECT_EQ(beside->shown_in_view, views_drawn()) << "drawn in its first picture";

    const ref<mesh_renderer> coming = show(square(blue, 20), {0, 0, -40});
    draw_frame();
    coming->self().set_position({3, 0, 0});  // before other threads may have cut it
    behind->self().set_position({0, 3, 0});
    draw_frame();
    EXPECT_EQ(coming->shown_in_view, views_drawn()) << "walked into sight, and waited for";
    EXPECT_EQ(behind->shown_in_view, views_drawn());
    EXPECT_EQ(seen_at({3, 0, 0}), blue);

    show(square(green, 22), {0, 0, -30});
    capture_screen();
    EXPECT_EQ(gl::figures.meshes_prepared, 1) << "a photo cuts what is out of sight too";
}

// Software GL holds about a megabyte for each program, so those of the level before that this one never draws with go
// once its rehearsal is over, rather than when it is left in turn.
TEST_F(cameras, a_level_gives_back_the_programs_of_the_one_before_once_it_has_rehearsed) {
    const auto lit_wall = [] {
        object::create("sky").add<sky>();
        object::create("sun").add<directional_light>()->self().set_rotation(look_rotation({3, -2, 2}));
        const ref<mesh_renderer> wall = show(square());
        wall->self().set_local_scale(vec3{5});
        wall->edit_material().shader = shading::toon;
        return wall;
    };
    const auto lens = [] { object::create("camera").add<camera>()->self().set_position({0, 0, -10}); };
    const auto rehearse_level = [] {
        const auto began = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - began < std::chrono::milliseconds{1200}) draw_frame();
    };
    lit_wall();
    capture_screen();
    reset_scene();
    detail::announce_level_unloaded();

    lens();
    object::create("sky").add<sky>();
    show(square());  // unlit, which the wall's programs do not draw
    rehearse_level();
    lit_wall();
    EXPECT_GT(draw_frame().programs_made, 0) << "the wall's programs were given back";

    reset_scene();
    detail::announce_level_unloaded();
    lens();
    lit_wall();
    rehearse_level();
    EXPECT_EQ(draw_frame().programs_made, 0) << "what the level draws with is kept";
}

}  // namespace
}  // namespace talvik
