#include "platform/render/device/commands.h"
#include "platform/render/drawing/prepared_mesh.h"
#include "platform/render/drawing/scenery.h"
#include "platform/render/lights.h"
#include "platform/render/sky.h"
#include "platform/render/texture_data.h"
#include "platform/scene/query.h"
#include "platform/scene/scene_node.h"
#include "platform/storage/assets.h"
#include "stage.h"

namespace talvik {
namespace {

using meshes = stage;

mesh_data skinned_square() {
    return skinned(square(red));
}

TEST_F(meshes, show_their_front_only_also_when_mirrored) {
    const object card = show(square(red), {3, 2, 0})->self();
    EXPECT_EQ(seen_at({3, 2, 0}), red);
    EXPECT_EQ(seen_at({-3, 2, 0}), black);
    card.set_local_scale({-1, 1, 1});
    EXPECT_EQ(seen_at({3, 2, 0}), red);
    card.set_euler({0, 180, 0});
    EXPECT_EQ(seen_at({3, 2, 0}), black);
}

TEST_F(meshes, that_stand_still_share_a_draw_and_can_still_move_hide_and_change) {
    std::vector<ref<mesh_renderer>> cards;
    for (const float x : {-3.0f, 0.0f, 3.0f, 50.0f}) cards.push_back(show(square(), {x, 0, 0}));
    const draw_figures figures = draw_frame();
    EXPECT_EQ(figures.draws, 1);
    EXPECT_EQ(figures.triangles, 6) << "the fourth is out of sight";

    cards[0]->self().move({0, 3, 0});
    cards[1]->enabled = false;
    cards[2]->edit_material().main.tint = {0, 1, 0};
    EXPECT_EQ(seen_at({-3, 0, 0}), black);
    EXPECT_EQ(seen_at({-3, 3, 0}), white) << "a material is copied before it is changed";
    EXPECT_EQ(seen_at({0, 0, 0}), black);
    EXPECT_EQ(seen_at({3, 0, 0}), green);
}

TEST_F(meshes, that_stand_still_keep_no_vertices_and_still_draw_and_move_in_a_shared_draw_or_their_own) {
    // Too large to share a draw, and small enough.
    const ref<mesh_renderer> wall = show(square(red, 60), {3, 2, 0}), card = show(square(green), {-3, 2, 0});
    EXPECT_EQ(seen_at({3, 2, 0}), red);
    EXPECT_EQ(seen_at({-3, 2, 0}), green);
    EXPECT_EQ(wall->drawn().mesh->parts[0].vertices.capacity(), 0);
    EXPECT_EQ(card->drawn().mesh->parts[0].vertices.capacity(), 0);
    card->self().move({0, 1, 0});
    EXPECT_EQ(seen_at({-3, 3, 0}), green);

    // A latecomer shares the prepared mesh, which has only its buffer left.
    const ref<mesh_renderer> copy = object::create("copy").add<mesh_renderer>();
    copy->use_mesh(wall->mesh());
    copy->self().set_position({-3, -2, 0});
    wall->self().move({0, -4, 0});
    EXPECT_EQ(seen_at({-3, -2, 0}), red);
    EXPECT_EQ(seen_at({3, -2, 0}), red);
    EXPECT_EQ(seen_at({3, 2, 0}), black);
}

TEST_F(meshes, lose_triangles_with_distance_but_keep_painted_shade) {
    input::set_screen_size({1000, 1000});
    mesh_data painted = square(white, 20);
    painted.parts[0].colors[10 * 21 + 10] = black;
    const object card = show(painted, {0, 0, -7})->self();
    const int near_triangles = draw_frame().triangles;
    EXPECT_LT(near_triangles, 400);
    EXPECT_LT(seen_at({0, 0, -7}).r, 30);
    EXPECT_EQ(seen_at({0.3f, 0, -7}), white);
    card.set_position({0, 0, 200});
    EXPECT_LT(draw_frame().triangles, near_triangles);
}

TEST_F(meshes, follow_their_own_bones_or_those_that_they_are_bound_to) {
    const object garment = object::create("garment"), body = object::create("body");
    object::create("bone", garment).set_position({3, 0, 0});
    object::create("bone", body).set_position({-3, 0, 0});
    const ref<mesh_renderer> cloth = show(skinned_square(), {0, 90, 0}, garment);
    EXPECT_EQ(seen_at({3, 0, 0}), red) << "it is culled by its bones, not by its object";
    cloth->bind_to(body);
    EXPECT_EQ(seen_at({3, 0, 0}), black);
    EXPECT_EQ(seen_at({-3, 0, 0}), red);
    body.destroy();
    run_frame();
    EXPECT_EQ(seen_at({3, 0, 0}), red);
}

// An arm: a tube of 3 cm that bends at its middle, where its upper half takes over from its lower one.
mesh_data jointed_tube() {
    constexpr int sides = 8, rings = 61, middle = rings / 2;           // the joint's ring
    constexpr float radius = 0.03f, ring_step = 0.01f, joint = 0.04f;  // m; the joint is its half length
    mesh_data mesh{.parts = {{.material = json::parse(R"({"shader": "unlit"})")}}};
    mesh.joint_names = {"lower", "upper"};
    mesh.inverse_binds = {mat4{1}, mat4{1}};
    mesh_part& part = mesh.parts[0];
    for (int ring = 0; ring < rings; ++ring) {
        const float y = (ring - middle) * ring_step;
        const float share = std::clamp((y + joint) / (2 * joint), 0.0f, 1.0f);
        const float upper = share * share * (3 - 2 * share);
        for (int side = 0; side < sides; ++side) {
            const float angle = 2 * pi * static_cast<float>(side) / sides;
            const vec3 outward{std::cos(angle), 0, std::sin(angle)};
            part.positions.push_back(outward * radius + vec3{0, y, 0});
            part.normals.push_back(outward);
            part.uvs.emplace_back(0, 0);
            part.colors.push_back(red);
            part.joints.push_back({0, 1, 0, 0});
            part.weights.emplace_back(1 - upper, upper, 0, 0);
            mesh.box.add(part.positions.back());
            if (ring + 1 == rings) continue;
            const uint32_t here = ring * sides + side, next = ring * sides + (side + 1) % sides;
            part.indices.insert(part.indices.end(), {here, next + sides, next, here, here + sides, next + sides});
        }
    }
    return mesh;
}

// Straight, the tube needs no ring at its joint; bent, it folds open without one, and would show what it covers.
TEST_F(meshes, keep_the_joints_of_a_skin_when_simplified) {
    constexpr float sleeve_ease = 0.008f;  // m; no level that strays less may lose the joint
    const std::shared_ptr<prepared_mesh> prepared = prepare(std::make_shared<const mesh_data>(jointed_tube()));
    finish_preparing();
    const prepared_part& part = prepared->parts[0];
    const auto& levels = part.pieces[0].levels;
    ASSERT_GT(levels.size(), 2u);
    for (const detail_level& level : levels) {
        if (level.error > sleeve_ease) break;
        EXPECT_TRUE(std::ranges::any_of(
            level.indices, [&](uint32_t index) { return std::abs(part.skin[index].weights.y - 0.5f) < 0.25f; }))
            << level.error << " m";
    }
}

TEST_F(meshes, morph_by_weights_out_of_a_hundred) {
    mesh_data mesh = square(red);
    mesh.morph_count = 1;
    mesh.parts[0].morphs = {{{3, {4, 0, 0}}, {1, {4, 0, 0}}}};
    show(mesh)->set_morph_weight(0, 50);
    EXPECT_EQ(seen_at({2.7f, 0, 0}), red);
    EXPECT_EQ(seen_at({3.3f, 0, 0}), black);
}

// A character's large picture is uploaded at half its size while its finest level is never read, which shows the
// same pixels: here a 2 m card whose picture alternates red and blue in every texel, so that its finest level shows
// stripes and the next one purple. At 1000 pixels across, a pixel covers 2.56 of its texels from 10 m and 1.28 from 5.
// Scenery as well as people: a college's atlas of drawings, seen only from afar, held 13 MiB whole.
TEST_F(meshes, halve_a_large_picture_only_where_its_finest_level_is_never_read) {
    input::set_screen_size({1000, 1000});
    image stripes{512, 512};
    for (int y = 0; y < stripes.height; ++y) {
        for (int x = 0; x < stripes.width; ++x) stripes.at(x, y) = (x + y) % 2 ? red : blue;
    }
    const temporary_folder assets;
    // Two for each, as each is uploaded at its size once.
    for (const char* name : {"near_scenery", "far_scenery", "near_character", "far_character"}) {
        ASSERT_TRUE(write_file(assets.path() / fmt::format("{}.png", name), stripes.to_png()));
    }
    set_asset_folder(assets.path());
    const auto card = [&](bool character, const texture& picture) {
        mesh_data mesh = character ? skinned(square()) : square();
        mesh.parts[0].material = json::parse(R"({"shader": "unlit"})");
        const object holder = object::create("holder");
        object::create("bone", holder);
        show(std::move(mesh), {}, holder)->edit_material().main.picture = picture;
        return holder;
    };
    const vec3 far{0, 0, -10}, near{0, 0, -5};  // 2.6 and 1.3 texels to a pixel

    for (const bool character : {false, true}) {
        const std::string kind = character ? "character" : "scenery";
        SCOPED_TRACE(kind);
        eye->self().set_position(near);
        const texture seen_near = texture::load("near_" + kind);
        const object first = card(character, seen_near);
        capture_screen();
        eye->self().set_position(far);
        const image whole = capture_screen();  // kept whole for a while after it was near
        EXPECT_EQ(seen_near.data()->uploaded_size, ivec2(512));
        first.destroy();
        run_frame();

        const texture seen_far = texture::load("far_" + kind);
        const object second = card(character, seen_far);
        const image halved = capture_screen();
        EXPECT_EQ(seen_far.data()->uploaded_size, ivec2(256));
        EXPECT_TRUE(halved.pixels == whole.pixels) << "the same pixels from half the picture";

        eye->self().set_position(near);
        capture_screen();
        EXPECT_EQ(seen_far.data()->uploaded_size, ivec2(512)) << "from closer by its finest level is read";
        second.destroy();
        run_frame();
    }
}

TEST_F(meshes, lay_tinted_layers_over_each_other_and_slide_them) {
    image top_half{1, 16};
    top_half.paste({1, 8, white}, 0, 0);
    material& paint = show(square(blue))->edit_material();
    paint.second = {.picture = texture{top_half}, .tint = {0, 0.5f, 0}, .gain = 2};
    EXPECT_EQ(seen_at({0, 0.5f, 0}), green);
    EXPECT_EQ(seen_at({0, -0.5f, 0}), blue);
    paint.second.offset.y = 0.25f;
    EXPECT_EQ(seen_at({0, -0.2f, 0}), green);
    paint.third.picture = texture{image{1, 1, red}};
    EXPECT_EQ(seen_at({0, -0.2f, 0}), red);
}

// The main picture is placed per vertex, where a mistake would slide every textured surface in the game.
TEST_F(meshes, slide_and_repeat_their_main_picture) {
    image halves{1, 16, green};
    halves.paste({1, 8, red}, 0, 0);
    material& paint = show(square())->edit_material();
    paint.main.picture = texture{halves};
    EXPECT_EQ(seen_at({0, 0.5f, 0}), red);
    EXPECT_EQ(seen_at({0, -0.5f, 0}), green);
    paint.main.offset.y = 0.25f;
    EXPECT_EQ(seen_at({0, -0.2f, 0}), red);
    paint.main.offset.y = 0;
    paint.main.tiling = {1, 2};
    for (const auto& [height, seen] : {std::pair{0.75f, red}, {0.25f, green}, {-0.25f, red}, {-0.75f, green}}) {
        EXPECT_EQ(seen_at({0, height, 0}), seen) << "at " << height;
    }
}

TEST_F(meshes, take_material_changes_from_data_and_refuse_unknown_keys) {
    show(square());
    write_query("@mesh.materials", json::parse(R"([{"_Color": "#0000ff"}])"));
    EXPECT_EQ(seen_at({}), blue);
    EXPECT_THROW(write_query("@mesh.materials", json::parse(R"([{"_Colour": "red"}])")), data_error);
}

// A wall, lit from the camera's left, and a card that throws its shadow on the wall's middle.
class lighting : public stage {
protected:
    lighting() {
        wall->self().set_local_scale(vec3{5});
        for (const auto& lit : {wall, card}) lit->edit_material().shader = shading::toon;
        sun->self().set_rotation(look_rotation({3, -2, 2}));
    }

    bool shaded(vec3 point) const { return seen_at(point).r < 215; }

    ref<mesh_renderer> wall = show(square()), card = show(square(), {-3, 2, -2});
    ref<directional_light> sun = object::create("sun").add<directional_light>();
};

TEST_F(lighting, shadows_follow_what_hides_and_what_starts_to_move) {
    EXPECT_TRUE(shaded({0, 0, 0}));
    EXPECT_FALSE(shaded({3, 0, 0}));
    card->enabled = false;
    EXPECT_FALSE(shaded({0, 0, 0}));
    card->enabled = true;
    card->self().move({3, 0, 0});
    EXPECT_FALSE(shaded({0, 0, 0}));
    EXPECT_TRUE(shaded({3, 0, 0}));
    sun->shadows = false;
    EXPECT_FALSE(shaded({3, 0, 0}));
}

// In a level too wide for the far shadow map to hold whole, a caster that goes is taken out of the map where it lay,
// and the map keeps the shadow of the one beside it.
TEST_F(lighting, a_caster_that_goes_takes_only_its_own_shadow_in_a_wide_level) {
    show(square(), {300, 0, 0})->edit_material().shader = shading::toon;  // far past what the map can hold
    const ref<mesh_renderer> beside = show(square(), {0, 2, -2});         // whose shadow falls at (3, 0, 0)
    beside->edit_material().shader = shading::toon;
    EXPECT_TRUE(shaded({0, 0, 0}));
    EXPECT_TRUE(shaded({3, 0, 0}));
    card->enabled = false;
    EXPECT_FALSE(shaded({0, 0, 0}));
    EXPECT_TRUE(shaded({3, 0, 0}));
    beside->enabled = false;
    EXPECT_FALSE(shaded({3, 0, 0}));
}

// The far shadow map slides along with the camera, drawing only the strips that come into it over those that left.
// A second wall and card stand so far along that the map holds them only after the walk, and the first pair has left
// it by then: both must throw their shadows, and no shadow of one may be left on the other.
TEST_F(lighting, shadows_hold_on_a_walk_far_beyond_the_shadow_map) {
    const vec3 along = normalized(vec3{2, 0, -3});  // level to the sun, so that the map's depths stay where they are
    const vec3 far_off = along * 150.0f;            // m
    const ref<mesh_renderer> far_wall = show(square(), far_off), far_card = show(square(), far_off + vec3{-3, 2, -2});
    far_wall->self().set_local_scale(vec3{5});
    for (const auto& lit : {far_wall, far_card}) lit->edit_material().shader = shading::toon;
    const auto walk_to = [&](vec3 to) {
        const vec3 from = eye->self().position();
        constexpr int steps = 75;  // 2 m a picture, which the map's window outruns
        for (int step = 1; step <= steps; ++step) {
            eye->self().set_position(lerp(from, to, static_cast<float>(step) / steps));
            draw_frame();
        }
    };
    EXPECT_TRUE(shaded({0, 0, 0}));
    walk_to(far_off + vec3{0, 0, -10});
    EXPECT_TRUE(shaded(far_off));
    EXPECT_FALSE(shaded(far_off + vec3{3, 0, 0}));
    EXPECT_FALSE(shaded(far_off + vec3{-3, 3, 0}));
    walk_to({0, 0, -10});
    EXPECT_TRUE(shaded({0, 0, 0}));
    EXPECT_FALSE(shaded({3, 0, 0}));
    EXPECT_FALSE(shaded({-3, 3, 0}));
}

// Once its casters have settled the far shadow map is kept, and one that starts to move is taken out of it where it
// lay: a picture that drew the map anew whole, as the first moves of a clock's hands once did, stopped for a tenth of
// a second.
TEST_F(lighting, the_far_shadow_map_is_drawn_anew_only_where_a_caster_changed) {
    const int64_t whole = draw_frame().far_shadow_texels;
    EXPECT_GT(whole, 0);
    for (int picture = 0; picture < 90; ++picture) draw_frame();  // long enough to settle
    EXPECT_EQ(draw_frame().far_shadow_texels, 0);
    card->self().move({3, 0, 0});
    const int64_t renewed = draw_frame().far_shadow_texels;
    EXPECT_GT(renewed, 0);
    EXPECT_LT(renewed * 4, whole);
    EXPECT_FALSE(shaded({0, 0, 0}));
    EXPECT_TRUE(shaded({3, 0, 0}));
}

TEST_F(lighting, a_glowing_surface_ignores_shadow_and_sun_without_a_program_of_its_own) {
    EXPECT_TRUE(shaded({0, 0, 0}));
    wall->edit_material().emission = 1;
    EXPECT_EQ(seen_at({0, 0, 0}), white);
    // A glow is a uniform, as a switch of its own made twins of some twenty programs, each a megabyte in software GL.
    EXPECT_EQ(gl::figures.programs_made, 0);
    EXPECT_EQ(seen_at({3, 0, 0}), white);
    wall->edit_material().emission = 0;
    EXPECT_TRUE(shaded({0, 0, 0}));
}

TEST_F(lighting, at_night_a_lamp_lights_what_is_in_its_range) {
    object::create("sky").add<sky>()->hour = 2;
    const object lamp = object::create("lamp");
    lamp.set_position({3, -3, -1});
    lamp.add<point_light>()->range = 3;
    EXPECT_FALSE(shaded({3, -3, 0}));
    EXPECT_TRUE(shaded({-3, -3, 0}));
}

// Lamps are listed nearest first, and a draw visits them only as far as the last that reaches it: the nearer lamp
// here reaches the card alone, and the wall must still have the farther one's light.
TEST_F(lighting, a_lamp_lights_what_it_reaches_past_a_nearer_lamp_that_does_not) {
    object::create("sky").add<sky>()->hour = 2;
    const object near_lamp = object::create("near lamp"), far_lamp = object::create("far lamp");
    near_lamp.set_position({-3, 2, -3.5f});
    near_lamp.add<point_light>()->range = 1.6f;  // to the card's face, 0.4 m short of the wall
    far_lamp.set_position({3, -3, -1});
    far_lamp.add<point_light>()->range = 3;
    EXPECT_FALSE(shaded({3, -3, 0}));
    EXPECT_TRUE(shaded({-3, -3, 0}));
}

TEST_F(lighting, a_picture_taken_after_a_hurried_one_has_its_lamps) {
    object::create("sky").add<sky>()->hour = 2;
    const object lamp = object::create("lamp");
    lamp.set_position({3, -3, -1});
    lamp.add<point_light>()->range = 3;
    draw_frame();  // which has had no time to make what only refines it
    EXPECT_FALSE(shaded({3, -3, 0}));
}

TEST_F(meshes, sway_only_while_the_wind_blows) {
    show(square())->edit_material().wind = 1;
    const auto moves = [] {
        const image before = capture_screen();
        run_seconds(0.7f);
        return capture_screen().pixels != before.pixels;
    };
    EXPECT_TRUE(moves());
    object::create("wind").add<wind_zone>()->strength = 0;
    EXPECT_FALSE(moves());
}

// The sway is a uniform: a switch of its own made a twin of each program that leaves drew with, some 8 MiB in a
// level. What does not sway stays where it is beside what does.
TEST_F(meshes, sway_without_programs_of_their_own) {
    show(square(), {-3, 0, 0});
    const ref<mesh_renderer> leaf = show(square(), {3, 0, 0});
    capture_screen();
    leaf->edit_material().wind = 1;
    const image before = capture_screen();
    EXPECT_EQ(gl::figures.programs_made, 0);
    run_seconds(0.7f);
    const image after = capture_screen();
    const auto half = [](const image& screen, bool right) {
        std::vector<pixel> kept;
        for (int y = 0; y < screen.height; ++y) {
            for (int x = right ? screen.width / 2 : 0; x < (right ? screen.width : screen.width / 2); ++x)
                kept.push_back(screen.at(x, y));
        }
        return kept;
    };
    EXPECT_EQ(half(after, false), half(before, false));
    EXPECT_NE(half(after, true), half(before, true));
}

TEST_F(meshes, vanish_in_fog) {
    show(square(red), {-3, 0, 0});
    show(square(blue), {3, 0, 0});
    fog = {.start = 0, .end = 8};
    EXPECT_EQ(seen_at({-3, 0, 0}), seen_at({3, 0, 0}));
}

void expect_same_boxes(const bounds& a, const bounds& b) {
    EXPECT_EQ(a.low, b.low);
    EXPECT_EQ(a.high, b.high);
}

void expect_same(const prepared_mesh& a, const prepared_mesh& b) {
    EXPECT_EQ(a.vertex_count, b.vertex_count);
    ASSERT_EQ(a.parts.size(), b.parts.size());
    for (size_t part = 0; part < a.parts.size(); ++part) {
        const prepared_part &one = a.parts[part], &other = b.parts[part];
        EXPECT_EQ(one.uv_density, other.uv_density);
        EXPECT_EQ(one.clump_of, other.clump_of);
        EXPECT_EQ(one.vertices.size(), other.vertices.size());
        ASSERT_EQ(one.pieces.size(), other.pieces.size());
        for (size_t piece = 0; piece < one.pieces.size(); ++piece) {
            expect_same_boxes(one.pieces[piece].box, other.pieces[piece].box);
            ASSERT_EQ(one.pieces[piece].levels.size(), other.pieces[piece].levels.size());
            for (size_t level = 0; level < one.pieces[piece].levels.size(); ++level) {
                const detail_level &x = one.pieces[piece].levels[level], &y = other.pieces[piece].levels[level];
                EXPECT_EQ(x.error, y.error);
                EXPECT_EQ(x.indices, y.indices);
                EXPECT_EQ(x.planes, y.planes);
            }
        }
    }
    ASSERT_EQ(a.clumps.size(), b.clumps.size());
    for (size_t clump = 0; clump < a.clumps.size(); ++clump) {
        EXPECT_EQ(a.clumps[clump].kind, b.clumps[clump].kind);
        expect_same_boxes(a.clumps[clump].box, b.clumps[clump].box);
        ASSERT_EQ(a.clumps[clump].islands.size(), b.clumps[clump].islands.size());
        for (size_t island = 0; island < a.clumps[clump].islands.size(); ++island) {
            EXPECT_EQ(a.clumps[clump].islands[island].triangles, b.clumps[clump].islands[island].triangles);
        }
    }
}

// The title's town is cut for drawing on other threads while the game opens its window, and its first picture takes
// that, as it would have cut it itself, also after the change to the boot level on the way, which forgets the models
// of levels.
TEST_F(meshes, prepared_ahead_are_taken_as_the_first_picture_would_have_cut_them) {
    constexpr std::string_view town = "levels/scene_start/scenery";
    prepare_ahead(town);
    forget_assets<model>("levels/");
    detail::announce_level_unloaded();
    const asset<model> own = decode_asset<model>(town);  // a copy of its own, cut here
    ASSERT_TRUE(own);
    ASSERT_GT(own->meshes.size(), 10u);
    for (size_t mesh = 0; mesh < own->meshes.size(); ++mesh) {
        SCOPED_TRACE(mesh);
        const std::shared_ptr<prepared_mesh> ahead = prepare(load_mesh(fmt::format("{}#{}", town, mesh)));
        ASSERT_FALSE(ahead->parts.empty()) << "cut before any picture asked for it";
        const std::shared_ptr<prepared_mesh> here = prepare({own, &own->meshes[mesh]});
        finish_preparing();
        expect_same(*ahead, *here);
    }
}

// A script that draws only for a shot has the level's model decoded ahead, and kept over the change to the boot level,
// but cuts nothing of it until a picture asks for a mesh, which is then cut as it would have been ahead.
TEST_F(meshes, decoded_ahead_are_cut_only_when_a_picture_asks_for_them) {
    constexpr std::string_view town = "levels/scene_start/scenery";
    const std::shared_future<asset<model>> decoding = preload_asset<model>(town);
    prepare_ahead(town, false);
    forget_assets<model>("levels/");
    detail::announce_level_unloaded();
    EXPECT_EQ(load_asset<model>(town).get(), decoding.get().get()) << "decoded again";
    const asset<model> own = decode_asset<model>(town);  // a copy of its own, cut here
    ASSERT_TRUE(own);
    const std::shared_ptr<prepared_mesh> later = prepare(load_mesh(fmt::format("{}#0", town)));
    EXPECT_TRUE(later->parts.empty()) << "cut before any picture asked for it";
    EXPECT_FALSE(is_ready(*later));
    const std::shared_ptr<prepared_mesh> here = prepare({own, &own->meshes[0]});
    finish_preparing();
    expect_same(*later, *here);
}

}  // namespace
}  // namespace talvik
