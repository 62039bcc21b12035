/*
 * Renders one mesh at a time in a scene of its own, and tiles finished pictures into a sheet.
 * draw_icon sets up light, subject and camera, takes the picture and passes it to with_rim, which
 * lays a border behind the silhouette. The subject must come centred and within -1 to 1 in x and
 * y, since the camera does not adapt to it.
 */
#include "icons/studio.h"

#include "platform/render/camera.h"
#include "platform/render/lights.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/loop.h"

namespace talvik::icons {
namespace {

constexpr int icon_size = 192;         // pixels
constexpr float camera_distance = 30;  // far enough that perspective hardly changes the subject's fit
constexpr float view_reach = 1.1f;     // from the picture's middle to its edge, where the subject reaches 1
constexpr vec3 light_angles{35, 150, 0};
constexpr color shade = color::from_bytes(214, 200, 214);
constexpr float rim_width = 2.5f;  // pixels
constexpr pixel rim_color{92, 66, 72, 255};

constexpr int sheet_columns = 22;
constexpr int sheet_cell = 96;  // pixels
constexpr pixel card_color{251, 244, 230, 255};

// Colours are weighted by the share of each that shows, then divided by the joint opacity, because
// the pixels' colours are not premultiplied by alpha.
pixel over(pixel top, pixel bottom) {
    const float cover = top.a / 255.0f;
    const float through = bottom.a / 255.0f * (1 - cover);
    // Two clear pixels would otherwise divide by zero.
    if (cover + through == 0) return bottom;
    const auto blend = [&](uint8_t upper, uint8_t lower) {
        return static_cast<uint8_t>(std::lround((upper * cover + lower * through) / (cover + through)));
    };
    return {blend(top.r, bottom.r), blend(top.g, bottom.g), blend(top.b, bottom.b),
            static_cast<uint8_t>(std::lround((cover + through) * 255))};
}

// The opacity at (x, y) of the picture's silhouette when grown by the rim.
uint8_t grown_opacity(const image& picture, int x, int y) {
    // Beyond the rim's width the opacity fades out over one pixel: a solid pixel 2 away gives 255,
    // one 3 away gives 127, one 4 away nothing. A reach of 3 therefore misses none.
    constexpr int reach = static_cast<int>(rim_width) + 1;
    float most = 0;
    for (int row = std::max(y - reach, 0); row <= std::min(y + reach, picture.height - 1); ++row) {
        for (int column = std::max(x - reach, 0); column <= std::min(x + reach, picture.width - 1); ++column) {
            const uint8_t opacity = picture.at(column, row).a;
            if (opacity > most)
                most = std::max(most, opacity * clamp01(rim_width + 1 - std::hypotf(column - x, row - y)));
        }
    }
    return static_cast<uint8_t>(most);
}

// Reads only the untouched picture: rim pixels read back from the result would make the rim grow
// from itself.
image with_rim(const image& picture) {
    image result = picture;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.at(x, y).a == 255) continue;
            pixel rim = rim_color;
            rim.a = grown_opacity(picture, x, y);
            result.at(x, y) = over(picture.at(x, y), rim);
        }
    }
    return result;
}

void add_light() {
    const object sun = object::create("light");
    sun.set_euler(light_angles);
    sun.add<directional_light>([](directional_light& light) {
        light.shadows = false;
        light.shade = shade;
    });
}

ref<camera> add_camera() {
    const object eye = object::create("camera");
    eye.set_pose({0, 0, camera_distance}, from_euler(0, 180, 0));
    return eye.add<camera>([](camera& lens) {
        // Twice the angle whose tangent is 1.1 / 30, about 4.2 degrees. A subject reaching 1 ends
        // some 87 of 96 pixels from the middle, which leaves room for the rim.
        lens.field_of_view = 2 * glm::degrees(std::atan(view_reach / camera_distance));
        lens.near_plane = camera_distance / 2;
        lens.far_plane = camera_distance * 2;
        lens.clear = backdrop::color;
        lens.background = color::from_bytes(rim_color.r, rim_color.g, rim_color.b, 0);
    });
}

}  // namespace

image draw_icon(mesh_data subject) {
    // The scene outlasts the call, so the last icon's subject, light and camera must go first.
    reset_scene();
    add_light();
    object::create("subject").add<mesh_renderer>()->use_mesh(std::make_shared<const mesh_data>(std::move(subject)));
    return with_rim(add_camera()->take_picture({icon_size, icon_size}));
}

image icon_sheet(const std::vector<image>& icons) {
    const int count = static_cast<int>(icons.size());
    // Rows are rounded up: 22 icons take one row, 23 take two.
    image sheet{sheet_columns * sheet_cell, (count + sheet_columns - 1) / sheet_columns * sheet_cell};
    for (int i = 0; i < count; ++i)
        sheet.paste(icons[i].resized(sheet_cell, sheet_cell), i % sheet_columns * sheet_cell,
                    i / sheet_columns * sheet_cell);
    for (pixel& each : sheet.pixels) each = over(each, card_color);
    return sheet;
}

}  // namespace talvik::icons
