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

}  // namespace
}  // namespace talvik
