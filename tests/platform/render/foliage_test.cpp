#include "stage.h"

namespace talvik {
namespace {

// A cube of a metre, seen from inside as from outside, as a crown's cards are. What sways is foliage.
mesh_data crown(pixel tint, bool sways) {
    json material = json::parse(R"({"shader": "unlit", "two_sided": true})");
    if (sways) material["wind"] = 0.03f;
    mesh_data mesh{.parts = {{.material = material}}};
    mesh_part& part = mesh.parts[0];
    for (int corner = 0; corner < 8; ++corner) {
        part.positions.emplace_back(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f);
        part.normals.push_back(world_up);
        part.uvs.emplace_back(0, 0);
        part.colors.push_back(tint);
        mesh.box.add(part.positions.back());
    }
    // Each face as two triangles, by its corners round it.
    constexpr std::array<std::array<uint32_t, 4>, 6> faces{
        {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}}};
    for (const auto& [a, b, c, d] : faces) part.indices.insert(part.indices.end(), {a, b, c, a, c, d});
    return mesh;
}

struct crown_case {
    std::string_view name;
    float ahead;             // m from the lens to the crown's middle
    float subject_distance;  // m
    bool sways;
    bool drawn;
};

void PrintTo(const crown_case& seen, std::ostream* out) {
    *out << seen.name;
}

class foliage : public stage, public testing::WithParamInterface<crown_case> {};

// The lens is ten metres before the origin and looks along +Z, at a red card beyond everything.
TEST_P(foliage, is_left_out_only_between_the_lens_and_what_it_follows) {
    const crown_case& seen = GetParam();
    show(square(red), {0, 0, 8});
    eye->subject_distance = seen.subject_distance;
    show(crown(green, seen.sways), {0, 0, seen.ahead - 10});
    EXPECT_EQ(seen_at({0, 0, 8}), seen.drawn ? green : red);
}

INSTANTIATE_TEST_SUITE_P(crowns, foliage,
                         testing::Values(crown_case{"round_the_lens", 0, 0, true, false},
                                         crown_case{"round_the_lens_of_a_follower", 0, 10, true, false},
                                         crown_case{"between_the_lens_and_the_subject", 5, 10, true, false},
                                         crown_case{"beyond_the_subject", 13, 10, true, true},
                                         crown_case{"ahead_of_a_lens_that_follows_nothing", 5, 0, true, true},
                                         crown_case{"solid_round_the_lens", 0, 10, false, true}),
                         [](const auto& info) { return std::string{info.param.name}; });

TEST_F(stage, foliage_beside_the_line_of_sight_stays) {
    eye->subject_distance = 10;
    show(crown(green, true), {2.2f, 0, -5});
    EXPECT_EQ(seen_at({2.2f, 0, -5}), green);
}

}  // namespace
}  // namespace talvik
