#include "platform/render/overlay.h"
#include "stage.h"

namespace talvik {
namespace {

std::vector<overlay_batch> shown;
const screen_overlay showing{
    [](ivec2, std::vector<overlay_batch>& batches) { batches.insert(batches.end(), shown.begin(), shown.end()); }};

// A square with a soft rim, as the interface's shapes have, so that what lies below shows through in part.
void show_square(const texture& picture, vec2 center) {
    shown = {{.picture = picture}};
    overlay_batch& batch = shown[0];
    batch.add_picture({center, 0}, {10, 0, 0}, {0, 10, 0}, color{1, 1, 1, 0.6f});
}

// The same picture, on a sign in the world, which is drawn before the interface and so uploads what changed in it.
std::vector<overlay_batch> signs;
const world_overlay showing_signs{[](const overlay_view&, std::vector<overlay_batch>& batches) {
    batches.insert(batches.end(), signs.begin(), signs.end());
}};

class interface_layer : public stage {
protected:
    ~interface_layer() override { shown.clear(), signs.clear(); }
};

// Once it has stayed the same, the interface is laid over the screen from a layer of its own: that must look as it
// did when drawn directly, and it must never be left showing what has since changed.
TEST_F(interface_layer, looks_as_drawn_and_follows_every_change) {
    eye->background = {0, 0, 1};
    const texture picture{image{2, 2, red}};
    show_square(picture, {30, 30});
    const image drawn = capture_screen();
    for (int again = 0; again < 2; ++again) {
        const image laid = capture_screen();
        for (const ivec2 spot : {ivec2{30, 70}, ivec2{21, 61}, ivec2{60, 30}}) {
            const pixel before = drawn.at(spot.x, spot.y), now = laid.at(spot.x, spot.y);
            const auto apart = [](uint8_t one, uint8_t other) { return std::abs(one - other); };
            EXPECT_LE(std::max({apart(now.r, before.r), apart(now.g, before.g), apart(now.b, before.b)}), 2)
                << spot.x << ", " << spot.y << " in picture " << again;
        }
    }
    EXPECT_GT(drawn.at(30, 70).r, 100);
    EXPECT_GT(drawn.at(30, 70).b, 50) << "the sky shows through";

    show_square(picture, {70, 30});
    EXPECT_EQ(capture_screen().at(30, 70), (pixel{0, 0, 255, 255})) << "where it was";
    EXPECT_GT(capture_screen().at(70, 70).r, 100) << "where it went";

    signs = {{.picture = picture}};
    signs[0].add_picture({-4, 4, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {});
    capture_screen();
    capture_screen();
    picture.replace(image{2, 2, green});
    EXPECT_GT(capture_screen().at(70, 70).g, 100) << "its picture changed, and nothing else";
    EXPECT_EQ(capture_screen().at(70, 70).r, 0);
}

// A button of many triangles, and a notice over its corner that fades: while the notice fades, the button comes from
// the layer, and only where the notice lies, and lay, is drawn anew. Drawn afresh whole in each of those pictures, a
// round button of some six hundred triangles was drawn again for a notice of two.
TEST_F(interface_layer, draws_anew_only_what_changed_while_a_notice_fades) {
    eye->background = {0, 0, 1};
    const texture plain{image{2, 2, white}};
    overlay_batch button{.picture = plain};
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 48; ++x) {
            const vec3 corner{2 * x, 2 * y, 0};
            button.add_quad({corner, {0, 0}, red}, {corner + vec3{2, 0, 0}, {1, 0}, red},
                            {corner + vec3{2, 2, 0}, {1, 1}, red}, {corner + vec3{0, 2, 0}, {0, 1}, red});
        }
    }
    const int button_triangles = std::ssize(button.indices) / 3;
    const auto notice = [&](float opacity, vec2 at) {
        overlay_batch faded{.picture = plain};
        faded.add_picture({at, 0}, {12, 0, 0}, {0, 6, 0}, color{0, 1, 0, opacity});
        return faded;
    };
    shown = {button, notice(0.8f, {88, 66})};
    for (int picture = 0; picture < 3; ++picture) draw_frame();
    const int laid_over = draw_frame().triangles;
    for (const float opacity : {0.7f, 0.5f, 0.3f}) {
        shown[1] = notice(opacity, {88, 66});
        EXPECT_LT(draw_frame().triangles - laid_over, button_triangles / 2)
            << "the button was drawn anew at " << opacity;
    }

    // As drawn directly: an interface of other batches is not the same one, and is drawn afresh.
    shown[1] = notice(0.4f, {88, 66});
    const image laid = capture_screen();
    shown.push_back({});
    const image drawn = capture_screen();
    shown.pop_back();
    for (const ivec2 spot : {ivec2{85, 37}, ivec2{77, 36}, ivec2{85, 30}, ivec2{20, 70}, ivec2{20, 20}}) {
        const pixel before = drawn.at(spot.x, spot.y), now = laid.at(spot.x, spot.y);
        const auto apart = [](uint8_t one, uint8_t other) { return std::abs(one - other); };
        EXPECT_LE(std::max({apart(now.r, before.r), apart(now.g, before.g), apart(now.b, before.b)}), 2)
            << spot.x << ", " << spot.y;
    }
    EXPECT_GT(laid.at(85, 37).r, 100) << "the button under the notice";
    EXPECT_GT(laid.at(85, 37).g, 50) << "the notice over it";

    shown[1] = notice(0.4f, {30, 85});
    EXPECT_EQ(capture_screen().at(85, 30), (pixel{0, 0, 255, 255})) << "where the notice was, beyond the button";
    EXPECT_GT(capture_screen().at(30, 15).g, 50) << "where it went";
}

}  // namespace
}  // namespace talvik
