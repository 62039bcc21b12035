#include "stage.h"

namespace talvik {
namespace {

struct block {
    vec3 middle;
    vec3 size;  // m
};

// Boxes in one part, seen from inside as from outside, as a crown's cards are. What sways is foliage.
mesh_part boxes(const std::vector<block>& blocks, pixel tint, bool sways) {
    json material = json::parse(R"({"shader": "unlit", "two_sided": true})");
    if (sways) material["wind"] = 0.03f;
    mesh_part part{.material = material};
    // Each face as two triangles, by its corners round it.
    constexpr std::array<std::array<uint32_t, 4>, 6> faces{
        {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}}};
    for (const block& each : blocks) {
        const auto first = static_cast<uint32_t>(part.positions.size());
        for (int corner = 0; corner < 8; ++corner) {
            const vec3 side{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
            part.positions.push_back(each.middle + side * each.size);
            part.normals.push_back(world_up);
            part.uvs.emplace_back(0, 0);
            part.colors.push_back(tint);
        }
        for (const auto& [a, b, c, d] : faces) {
            part.indices.insert(part.indices.end(), {first + a, first + b, first + c, first + a, first + c, first + d});
        }
    }
    return part;
}

mesh_data mesh_of(std::vector<mesh_part> parts) {
    mesh_data mesh{.parts = std::move(parts)};
    for (const mesh_part& part : mesh.parts) {
        for (const vec3& position : part.positions) mesh.box.add(position);
    }
    return mesh;
}

constexpr vec3 cube{1, 1, 1}, post{0.3f, 3, 0.3f}, pillar{0.4f, 4, 0.4f}, lamp{0.54f, 1, 0.54f};
constexpr vec3 board{1.5f, 2, 0.3f}, hood{0.8f, 0.62f, 0.8f}, sofa{2, 1, 0.8f}, wall_between_windows{0.12f, 2.3f, 1.8f};

// How much of a thing a picture shows.
enum class shown { whole, veiled, none };

struct sight_case {
    std::string_view name;
    vec3 size;               // m
    bool sways;              // foliage, or else solid
    vec3 place;              // m beside the line, above it, and ahead of the lens
    float subject_distance;  // m
    shown drawn;
    vec3 look{INFINITY};  // where the picture shows it, if not at its middle; as `place`
};

// By four pixels in the middle that show all of it, or none of sixteen round them.
shown shown_of(float share, float middle) {
    constexpr float rounding = 0.002f;  // of a channel's 255 steps
    return middle > 1 - rounding ? shown::whole : share < rounding ? shown::none : shown::veiled;
}

// A veil lets most of what is behind it through, and still reads as the thing. It is even: a pattern of drawn and
// open pixels would show as a lattice on the screen.
void expect_veil(const colour_mix& seen) {
    EXPECT_GT(seen.mean, 0.15f);
    EXPECT_LT(seen.mean, 0.4f);
    EXPECT_LT(seen.spread, 0.02f);
}

void PrintTo(const sight_case& seen, std::ostream* out) {
    *out << seen.name;
}

class sight : public stage, public testing::WithParamInterface<sight_case> {};

// The lens is ten metres before the origin and looks along +Z, at a red card beyond everything.
TEST_P(sight, is_cleared_of_what_stands_between_the_lens_and_what_it_follows) {
    const sight_case& seen = GetParam();
    show(square(red), {0, 0, 8});
    eye->subject_distance = seen.subject_distance;
    const vec3 place = seen.place - vec3{0, 0, 10};
    show(mesh_of({boxes({{{}, seen.size}}, green, seen.sways)}), place);
    const vec3 looked_at = std::isinf(seen.look.x) ? place : seen.look - vec3{0, 0, 10};
    const colour_mix share = mix_seen(looked_at, green);
    EXPECT_EQ(shown_of(share.mean, mix_seen(looked_at, green, 2).mean), seen.drawn) << share.mean;
    if (seen.drawn == shown::veiled) expect_veil(share);
}

INSTANTIATE_TEST_SUITE_P(
    things, sight,
    testing::Values(
        sight_case{"crown_round_the_lens", cube, true, {}, 0, shown::none},
        sight_case{"crown_round_the_lens_of_a_follower", cube, true, {}, 10, shown::none},
        sight_case{"crown_between_the_lens_and_the_subject", cube, true, {0, 0, 5}, 10, shown::none},
        sight_case{"crown_beside_the_line", cube, true, {1.9f, 0, 5}, 10, shown::whole},
        sight_case{"crown_beyond_the_subject", cube, true, {0, 0, 13}, 10, shown::whole},
        sight_case{"crown_ahead_of_a_lens_that_follows_nothing", cube, true, {0, 0, 5}, 0, shown::whole},
        // A metre behind her in a thicket, the bush that she stands in reaches back past the lens below it: what of
        // it lies behind the lens is out of the picture, and the rest is the bush before her.
        sight_case{"bush_that_she_stands_in_reaching_back_past_the_lens", vec3(2, 1, 3), true, vec3(0, -1.15f, 1), 1,
                   shown::whole, vec3(0, -0.65f, 1.6f)},
        sight_case{"solid_round_the_lens", cube, false, {}, 10, shown::none},
        sight_case{"post_between_the_lens_and_the_subject", post, false, {0, 0, 5}, 10, shown::none},
        sight_case{"post_that_covers_half_of_her", post, false, {0.4f, 0, 9}, 10, shown::none},
        sight_case{"post_beside_the_line", post, false, {1.2f, 0, 5}, 10, shown::whole},
        sight_case{"post_right_beside_the_lens", post, false, {0.35f, 0, 1}, 10, shown::none},
        // A gate's pillar that she has just walked past fills a band of the picture, though its far side is nearly
        // level with her, and goes: veiled, the band read as a pane of glass. One that she is level with is beside her.
        sight_case{"pillar_a_step_beside_her_nearer_the_lens", pillar, false, {0.7f, 0, 2.8f}, 3.3f, shown::none},
        sight_case{"pillar_a_step_beside_her_level_with_her", pillar, false, {0.7f, 0, 3.4f}, 3.3f, shown::whole},
        sight_case{"post_that_she_leans_on", post, false, {0.4f, 0, 10}, 10, shown::whole},
        sight_case{"post_beyond_the_subject", post, false, {0, 0, 12}, 10, shown::whole},
        sight_case{"wall_between_the_lens_and_the_subject", {4, 3, 0.3f}, false, {0, 0, 5}, 10, shown::whole},
        sight_case{"stump_between_the_lens_and_the_subject", {0.3f, 1, 0.3f}, false, {0, 0, 5}, 10, shown::veiled},
        sight_case{"counter_between_the_lens_and_the_subject", {2, 1, 0.6f}, false, {0, 0, 5}, 10, shown::veiled},
        sight_case{"counter_beside_the_line", {2, 1, 0.6f}, false, {2, 0, 5}, 10, shown::whole},
        sight_case{"board_that_looms_beside_the_lens", board, false, vec3(0.85f, 0, 0.8f), 10, shown::none,
                   vec3(0.2f, 0, 0.65f)},
        sight_case{"wall_between_two_windows_beside_the_lens", wall_between_windows, false, vec3(0.45f, 0, 1.5f), 10,
                   shown::whole, vec3(0.4f, 0, 1.4f)},
        // A pendant lamp, which has no collider to keep the lens off: two steps from the lens it fills a corner of
        // the picture while she is farther on; over her head it is a lamp of the room.
        sight_case{"lamp_that_hangs_between_the_lens_and_her", lamp, false, vec3(0.6f, 0.75f, 1.9f), 3.3f, shown::none,
                   vec3(0.45f, 0.6f, 1.63f)},
        sight_case{"lamp_that_hangs_just_before_her_face", lamp, false, vec3(0.5f, 1, 1.2f), 2.2f, shown::none,
                   vec3(0.4f, 0.5f, 1.2f)},
        sight_case{"lamp_that_hangs_over_her_head", lamp, false, vec3(0.6f, 1, 2.3f), 2.6f, shown::whole,
                   vec3(0.6f, 0.5f, 2.3f)},
        // A cooker's hood just over her head as she stands at the hob, at the lens's height beside the line, fills the
        // picture's top corner.
        sight_case{"hood_that_hangs_just_over_her_head", hood, false, vec3(0.7f, 0.52f, 2.5f), 2.5f, shown::none,
                   vec3(0.45f, 0.3f, 2.15f)},
        sight_case{"board_beside_a_lens_that_follows_nothing", board, false, vec3(0.85f, 0, 0.8f), 0, shown::whole,
                   vec3(0.2f, 0, 0.65f)},
        sight_case{"sofa_that_reaches_to_her", vec3(2, 1, 2.5f), false, vec3(0, -0.9f, 1), 1.2f, shown::whole,
                   vec3(0, -0.4f, 1.8f)},
        sight_case{"sofa_past_whose_front_she_leans", sofa, false, vec3(0, -0.9f, 2.15f), 2.6f, shown::whole,
                   vec3(0, -0.4f, 1.8f)}),
    [](const auto& info) { return std::string{info.param.name}; });

// A potted plant before her, whose lowest leaf reaches back beside her hip to just short of her, under her head as it
// leans. Standing beside it, she is covered by it and it is veiled; sat on it, with her feet under that leaf and her
// head leaning out past it, it holds her and stays.
TEST_F(stage, a_thing_that_reaches_out_beside_her_is_veiled_and_one_that_she_sits_on_stays) {
    show(square(red), {0, 0, 8});
    eye->subject_distance = 10;
    const block pot{{0, -1, -0.7f}, {0.5f, 1, 0.5f}}, leaf{{0, -0.6f, -0.3f}, {0.3f, 0.1f, 0.5f}};
    show(mesh_of({boxes({pot, leaf}, green, false)}));
    const object her = object::create("her");
    eye->subject = her;
    her.set_position({0, -1.5f, 0});
    expect_veil(mix_seen({0, -1, -0.7f}, green));
    her.set_position({0, -1.5f, -0.3f});
    EXPECT_EQ(share_seen({0, -1, -0.7f}, green), 1);
}

// A veil keeps the outline of what it veils and lets the room through its body: even out to its edges, it read as a
// pane of tinted glass.
TEST_F(stage, a_veil_keeps_the_outline_of_what_it_veils) {
    show(square(red), {0, 0, 8});
    eye->subject_distance = 10;
    show(mesh_of({boxes({{{}, {1, 1, 0.3f}}}, green, false)}), {0, 0, -5});
    const image screen = capture_screen();
    std::vector<float> across;  // the share of green in each pixel of the middle row that shows any
    const int middle = screen.height / 2;
    for (int x = 0; x < screen.width; ++x) {
        const float share = static_cast<float>(screen.at(x, middle).g) / 255;
        if (share > 0.05f) across.push_back(share);
    }
    ASSERT_GE(across.size(), 10U);
    EXPECT_GT(across.front(), 0.6f);
    EXPECT_GT(across.back(), 0.6f);
    EXPECT_LT(across[across.size() / 2], 0.4f);
}

// Where a veiled counter runs past the picture's edge, that edge is the picture's and no rim of the counter.
TEST_F(stage, a_veil_has_no_rim_at_the_edge_of_the_picture) {
    show(square(red), {0, 0, 8});
    eye->subject_distance = 10;
    show(mesh_of({boxes({{{}, {3, 1, 0.3f}}}, green, false)}), {0, 0, -8});
    const image screen = capture_screen();
    const int middle = screen.height / 2;
    for (const int x : {0, screen.width - 1}) {
        const float share = static_cast<float>(screen.at(x, middle).g) / 255;
        EXPECT_GT(share, 0.1f) << x;
        EXPECT_LT(share, 0.4f) << x;
    }
}

// A level's squares cut a counter in two: the half beside the line is veiled with the half that covers her.
TEST_F(stage, the_halves_of_a_thing_share_their_fate) {
    eye->subject_distance = 10;
    const vec3 counter{2, 1, 0.6f};
    show(mesh_of({boxes({{{}, counter}}, green, false)}), {1.2f, 0, -5});
    EXPECT_EQ(share_seen({2, 0, -5}, green), 1);
    show(mesh_of({boxes({{{}, counter}}, blue, false)}), {0.2f, 0, -5});
    expect_veil(mix_seen({2, 0, -5}, green));
}

// A square cuts a carriage's bench through a pad, whose long triangles reach across the cut from either side. The half
// with the bench's end and its pole is post-shaped, and goes as it covers her; the pads beside the line go with it,
// else the half pad was left along the cut as a row of spikes.
TEST_F(stage, the_halves_of_a_thing_share_their_fate_whatever_their_shapes) {
    eye->subject_distance = 10;
    const block end{{0, -0.2f, 0}, {0.3f, 2, 0.6f}}, halved_pad{{0.5f, -1, 0}, {0.9f, 0.4f, 0.6f}},
        other_half{{1.1f, -1, 0}, {1.2f, 0.4f, 0.6f}};
    show(mesh_of({boxes({other_half}, blue, false)}), {0, 0, -5});
    EXPECT_EQ(share_seen({1.4f, -1, -5.3f}, blue), 1);
    show(mesh_of({boxes({end, halved_pad}, green, false)}), {0, 0, -5});
    EXPECT_NE(seen_at({0, 0.5f, -5.3f}), green);
    EXPECT_EQ(share_seen({1.4f, -1, -5.3f}, blue), 0);
}

// A door hung flat in a wall beside the lens is the wall's: faded or cleared as a thing, it opened the picture onto the
// world outside. Free of the wall, the same panel is a board, and goes.
TEST_F(stage, what_is_set_in_a_wall_beside_the_lens_stays_with_the_wall) {
    eye->subject_distance = 10;
    const block wall{{2.05f, 0, 0.85f}, {4, 2.4f, 0.12f}}, door{{0.85f, 0, 0.8f}, {1.5f, 2, 0.1f}};
    const object hung = show(mesh_of({boxes({wall}, blue, false), boxes({door}, green, false)}), {0, 0, -10})->self();
    EXPECT_EQ(share_seen({0.2f, 0, -9.35f}, green), 1);
    hung.set_active(false);
    show(mesh_of({boxes({door}, green, false)}), {0, 0, -10});
    EXPECT_LT(share_seen({0.2f, 0, -9.35f}, green), 1);
}

// A stump that covers her and a counter beside the line stand on one floorboard: only the stump fades.
TEST_F(stage, what_stands_on_one_floor_fades_alone) {
    eye->subject_distance = 10;
    const block stump{{}, {0.3f, 1, 0.3f}}, counter{{1.9f, 0, 0}, {1.8f, 1, 0.6f}},
        board{{1.35f, -0.5f, 0}, {3, 0, 0.2f}};
    show(mesh_of({boxes({stump}, green, false), boxes({counter, board}, blue, false)}), {0, 0, -5});
    expect_veil(mix_seen({0, 0, -5}, green));
    EXPECT_EQ(share_seen({1.9f, 0, -5}, blue), 1);
}

// A map board just past her, sunk a little into the paving that lies round its foot and reaches out beside her toward
// the lens: the paving is ground, and the board is seen whole as she stands at it.
TEST_F(stage, a_board_with_paving_at_its_foot_stays_whole) {
    eye->subject_distance = 10;
    const block board{{0, 0, 0.6f}, {1.6f, 2.1f, 0.2f}}, paving{{0.8f, -1, -0.05f}, {1.2f, 0.01f, 1.1f}};
    show(mesh_of({boxes({board, paving}, green, false)}));
    EXPECT_EQ(share_seen({0, 0.5f, 0.6f}, green), 1);
}

// A lens that frames what it follows to one side clears what covers that, and not what stands before the lens.
TEST_F(stage, a_lens_that_looks_past_its_subject_clears_what_covers_the_subject) {
    eye->subject_distance = 10;
    eye->subject_bearing = 20;  // degrees to the right: the subject stands 3.4 m to the right, 9.4 m ahead
    const vec3 stump{0.3f, 1, 0.3f};
    const vec3 covering{1.71f, 0, -5.3f}, ahead{-0.6f, 0, -5};
    show(mesh_of({boxes({{covering, stump}}, green, false), boxes({{ahead, stump}}, blue, false)}));
    expect_veil(mix_seen(covering, green));
    EXPECT_EQ(share_seen(ahead, blue), 1);
}

// A person is a card skinned to a bone, and she holds a plain card beside the line.
TEST_F(stage, a_person_between_the_lens_and_the_subject_fades_with_what_she_holds_unless_she_is_the_subject) {
    eye->subject_distance = 10;
    const object person = object::create("person");
    object::create("bone", person).set_position({0, 0, -5});
    show(skinned(square(green)), {}, person);
    show(square(blue), {1.8f, 0, -5}, person);
    expect_veil(mix_seen({0, 0, -5}, green));
    expect_veil(mix_seen({1.8f, 0, -5}, blue));
    eye->subject = person;
    EXPECT_EQ(share_seen({0, 0, -5}, green), 1);
    EXPECT_EQ(share_seen({1.8f, 0, -5}, blue), 1);
}

// One who passes between the lens and her is veiled round her, and never over her: laid over her, the veil read as
// walking through her.
TEST_F(stage, a_person_who_passes_before_the_subject_is_veiled_round_her_and_not_over_her) {
    show(square(red), {0, 0, 8});
    eye->subject_distance = 10;
    const object her = object::create("her");
    object::create("bone", her);
    show(skinned(square(blue)), {}, her);
    eye->subject = her;
    const object passer_by = object::create("passer_by");
    object::create("bone", passer_by).set_position({0, 0, -5});
    show(skinned(square(green)), {}, passer_by);
    EXPECT_EQ(share_seen({}, blue, 8), 1);
    expect_veil(mix_seen({0.75f, 0, -5}, green));
}

// She whom the lens looks at leans towards it, into the line, with a gesture: she holds the point that it looks at, and
// is not veiled, though the camera follows another object there, such as the spot that she stands on.
TEST_F(stage, a_person_who_holds_the_point_looked_at_stays_whole) {
    eye->subject_distance = 10;
    const object person = object::create("person");
    const object bone = object::create("bone", person);
    bone.set_position({0, 0, -0.6f});
    bone.set_euler({0, 90, 0});  // edge on, from behind the point looked at to 1.6 m before it
    show(skinned(square(green)), {}, person);
    show(square(blue), {1.8f, 0, -5}, person);
    EXPECT_EQ(share_seen({1.8f, 0, -5}, blue), 1);
}

// Townspeople share the root that brings them, and each is judged alone: the one in the way fades, her neighbour
// beside the line, and what that neighbour holds, stay whole.
TEST_F(stage, each_of_a_crowd_fades_alone) {
    eye->subject_distance = 10;
    const object crowd = object::create("crowd");
    const auto person_at = [&](vec3 place, pixel tint) {
        const object person = object::create("person", crowd);
        object::create("bone", person).set_position(place);
        show(skinned(square(tint)), {}, person);
        return person;
    };
    person_at({0, 0, -5}, green);
    const object beside = person_at({1.8f, 0, -5}, blue);
    show(square(white), {1.8f, 1.5f, -5}, beside);
    expect_veil(mix_seen({0, 0, -5}, green));
    EXPECT_EQ(share_seen({1.8f, 0, -5}, blue), 1);
    EXPECT_EQ(share_seen({1.8f, 1.5f, -5}, white), 1);
}

// A person at the lens's shoulder fills the picture, though she does not cover the subject.
TEST_F(stage, a_person_at_the_lens_fades) {
    eye->subject_distance = 10;
    const object person = object::create("person");
    const object bone = object::create("bone", person);
    bone.set_position({0.3f, 0, -9.6f});
    bone.set_local_scale(vec3{0.2f});  // a head of 40 cm, 10 cm into the picture's edge
    show(skinned(square(green)), {}, person);
    expect_veil(mix_seen({0.15f, 0, -9.6f}, green));
}

// A head of 40 cm, at that place from the lens.
void show_head(vec3 place) {
    const object person = object::create("person");
    const object bone = object::create("bone", person);
    bone.set_position(place - vec3{0, 0, 10});
    bone.set_local_scale(vec3{0.2f});
    const ref<mesh_renderer> head = object::create("mesh", person).add<mesh_renderer>();
    head->use_mesh(std::make_shared<mesh_data>(skinned(square(green))));
}

// One who passes a step from the lens and wholly nearer it than the subject shows a head or a hat in a corner of the
// picture: she fades as she comes in, rather than looming whole until she covers the subject.
TEST_F(stage, a_person_who_passes_a_step_from_the_lens_fades) {
    show(square(red), {0, 0, 8});
    eye->subject_distance = 4;
    show_head({0.55f, -0.35f, 1.2f});
    expect_veil(mix_seen({0.45f, -0.35f, -8.8f}, green));
}

// One level with the subject, by a lens pulled in close behind her, walks beside her and stays.
TEST_F(stage, a_person_beside_the_subject_of_a_near_lens_stays_whole) {
    show(square(red), {0, 0, 8});
    eye->subject_distance = 1.5f;
    show_head({0.55f, -0.35f, 1.3f});
    EXPECT_EQ(share_seen({0.45f, -0.35f, -8.7f}, green), 1);
}

// The line runs through one card of a crown, and the whole crown goes, out to cards that are far from the line; the
// tree that only grazes it stays.
TEST_F(stage, foliage_goes_by_whole_crowns) {
    eye->subject_distance = 10;
    constexpr vec3 card{0.5f};
    show(mesh_of({boxes({{{0, 0, 0}, card},
                         {{0.35f, 0, 0}, card},
                         {{0.7f, 0, 0}, card},
                         {{1.05f, 0, 0}, card},
                         {{1.4f, 0, 0}, card},
                         {{1.75f, 0, 0}, card},
                         {{2.1f, 0, 0}, card},
                         {{2.45f, 0, 0}, card},
                         {{2.8f, 0, 0}, card},
                         {{3.25f, 0, 0}, card}},
                        green, true)}),
         {0, 0, -2});
    EXPECT_NE(seen_at({2.8f, 0, -2}), green);
    EXPECT_EQ(seen_at({3.4f, 0, -2}), green);
}

// A thicket: a row of bushes between the lens and her and a row that she stands against, joined at their ends, each
// bush overlapping the next. The bushes that cover her go, and the row before her stays.
TEST_F(stage, a_thicket_goes_bush_by_bush) {
    eye->subject_distance = 6;  // she stands 4 m before the origin
    std::vector<block> between, before;
    for (int each = -3; each <= 3; ++each) {
        between.push_back({{1.2f * each, 0, -5.6f}, vec3{1.6f}});
        before.push_back({{1.2f * each, 0, -3}, vec3{1.6f}});
    }
    const std::vector<block> ends{{{-3.6f, 0, -4.3f}, vec3{1.6f}}, {{3.6f, 0, -4.3f}, vec3{1.6f}}};
    show(mesh_of({boxes(between, blue, true), boxes(ends, white, true), boxes(before, green, true)}));
    EXPECT_EQ(seen_at({0, 0, -3}), green);
}

// A card rises from low before her up to the point that the camera follows. Reaching it only within a metre of her,
// it is of the bush that she stands in, though its triangle spans her from the lens, and stays; reaching it two metres
// short of her, it covers her and goes.
TEST_F(stage, a_card_that_rises_into_her_goes_only_if_it_covers_her_short_of_her) {
    eye->subject_distance = 10;
    for (const auto& [top, stays] : {std::pair{0.0f, true}, std::pair{-2.0f, false}}) {
        mesh_part card = boxes({}, green, true);
        for (const vec3 corner : {vec3{-0.2f, -3, -5}, vec3{0.2f, -3, -5}, vec3{0.2f, 0, top}, vec3{-0.2f, 0, top}}) {
            card.positions.push_back(corner);
            card.normals.push_back(world_up);
            card.uvs.emplace_back(0, 0);
            card.colors.push_back(green);
        }
        card.indices = {0, 1, 2, 0, 2, 3};
        const ref<mesh_renderer> shown = show(mesh_of({card}));
        EXPECT_EQ(seen_at({0, -3 + 3 / (top + 5), -4}) == green, stays) << top;
        shown->self().set_active(false);
    }
}

// Its box holds the line, but the line only passes under its arch.
TEST_F(stage, a_crown_that_arches_over_the_line_stays) {
    eye->subject_distance = 10;
    show(mesh_of({boxes({{{-1.15f, 0, 0}, {1.7f, 2, 1}}, {{-0.1f, 1.15f, 0}, {2.2f, 1.7f, 1}}}, green, true)}),
         {0, 0, -5});
    EXPECT_EQ(seen_at({0.5f, 1.5f, -5}), green);
    EXPECT_EQ(seen_at({-1.5f, 0, -5}), green);
}

TEST_F(stage, a_post_goes_with_its_lamp) {
    eye->subject_distance = 10;
    const vec3 lamp{0, 1.7f, 0};
    show(mesh_of({boxes({{{}, post}}, green, false), boxes({{lamp, vec3{0.4f}}}, blue, false)}), {0, 0, -5});
    EXPECT_NE(seen_at(lamp + vec3{0, 0, -5}), blue);
    EXPECT_NE(seen_at({0, -1, -5}), green);
}

// The line runs through the crown alone.
TEST_F(stage, a_trunk_goes_with_its_crown) {
    eye->subject_distance = 10;
    const block crown{{0, 0.5f, 0}, vec3{2}}, trunk{{0, -1.5f, 0}, {0.3f, 2, 0.3f}};
    show(mesh_of({boxes({crown}, green, true), boxes({trunk}, blue, false)}), {0, 0, -5});
    EXPECT_NE(seen_at({0, -2, -5}), blue);
}

// Fruit, too small to be a clump, hang in the crown off the line, and one lies on the ground beyond it.
TEST_F(stage, fruit_go_with_the_crown_that_they_hang_in) {
    eye->subject_distance = 10;
    const vec3 fruit{0.12f}, hung{0.6f, 0.6f, -5}, fallen{1.6f, -1.5f, -5};
    show(mesh_of({boxes({{{}, vec3{2}}}, green, true)}), {0, 0, -5});
    show(mesh_of({boxes({{{}, fruit}}, blue, false)}), hung);
    show(mesh_of({boxes({{{}, fruit}}, blue, false)}), fallen);
    EXPECT_NE(seen_at(hung), blue);
    EXPECT_EQ(seen_at(fallen), blue);
}

// A crown that bends round a corner, as bushes of one scenery square join, has a box that holds a bubble standing in
// the open between its arms; the crown goes, but the bubble hangs in none of its leaves and stays.
TEST_F(stage, what_stands_between_the_arms_of_a_crown_stays) {
    eye->subject_distance = 10;
    constexpr vec3 card{0.5f};
    std::vector<block> cards;
    for (int i = 0; i < 10; ++i) cards.push_back({{0.35f * static_cast<float>(i), 0, 0}, card});
    for (int i = 1; i < 9; ++i) cards.push_back({{3.15f, 0.35f * static_cast<float>(i), 0}, card});
    mesh_part crown = boxes({}, green, true);
    for (const block& each : cards) {
        const mesh_part one = boxes({each}, green, true);
        const auto first = static_cast<uint32_t>(crown.positions.size());
        crown.positions.insert(crown.positions.end(), one.positions.begin(), one.positions.end());
        crown.normals.insert(crown.normals.end(), one.normals.begin(), one.normals.end());
        crown.uvs.insert(crown.uvs.end(), one.uvs.begin(), one.uvs.end());
        crown.colors.insert(crown.colors.end(), one.colors.begin(), one.colors.end());
        for (const uint32_t index : one.indices) crown.indices.push_back(first + index);
    }
    show(mesh_of({crown}), {0, 0, -2});
    const vec3 bubble{1.5f, 1.8f, -2};
    show(mesh_of({boxes({{{}, vec3{0.15f}}}, blue, false)}), bubble);
    EXPECT_NE(seen_at({3.15f, 2.1f, -2}), green);
    EXPECT_EQ(seen_at(bubble), blue);
}

// A clump that has gone must move further off the line to come back than it did to go, so that a slow turn does not
// make it flicker.
TEST_F(stage, a_crown_at_the_edge_of_the_line_does_not_flicker) {
    eye->subject_distance = 10;
    const ref<mesh_renderer> tree = show(mesh_of({boxes({{{}, cube}}, green, true)}));
    const auto drawn_at = [&](float beside) {
        tree->self().set_position({beside, 0, -5});
        return seen_at({beside, 0, -5}) == green;
    };
    EXPECT_TRUE(drawn_at(0.8f));
    EXPECT_FALSE(drawn_at(0.6f));
    EXPECT_FALSE(drawn_at(0.8f));
    EXPECT_TRUE(drawn_at(1));
    EXPECT_TRUE(drawn_at(0.8f));
}

}  // namespace
}  // namespace talvik
