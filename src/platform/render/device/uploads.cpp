#include "platform/render/device/uploads.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <bit>
#include <deque>
#include <mutex>

#include "platform/render/device/commands.h"
#include "platform/storage/assets.h"

namespace talvik::gl {
namespace {

constexpr size_t huge_picture = 4 << 20;  // pixels; decoding one leaves tens of megabytes behind
const image white_dot{1, 1, {255, 255, 255, 255}};

// A few rows at a time, which spares a whole copy of a large picture.
void upload_rows(const image& picture, int level, int first_row, int end_row) {
    constexpr int rows_at_once = 64;
    const auto row = [&](int y) { return picture.pixels.begin() + static_cast<ptrdiff_t>(y) * picture.width; };
    for (int first = first_row; first < end_row; first += rows_at_once) {
        const int end = std::min(first + rows_at_once, end_row);
        std::vector<pixel> rows{row(first), row(end)};
        for (pixel& each : rows) {
            if (each.a == 255) continue;
            const auto faded = [&](int channel) { return static_cast<uint8_t>((channel * each.a + 127) / 255); };
            each = {faded(each.r), faded(each.g), faded(each.b), each.a};
        }
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, first, picture.width, end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                        rows.data());
        figures.uploaded_pixels += std::ssize(rows);
    }
}

// Each counts as much as it is opaque.
pixel mean_of(pixel a, pixel b, pixel c, pixel d) {
    const int opacity = a.a + b.a + c.a + d.a;
    if (opacity == 0) return {0, 0, 0, 0};
    const float share = 1.0f / static_cast<float>(opacity);
    const auto mean = [&](uint8_t pixel::* channel) {
        const int sum = a.*channel * a.a + b.*channel * b.a + c.*channel * c.a + d.*channel * d.a;
        // Only a mean of exactly one half can come out just under it, and that should round up, as it does here.
        return static_cast<uint8_t>(static_cast<float>(sum) * share + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
    };
    return {mean(&pixel::r), mean(&pixel::g), mean(&pixel::b), static_cast<uint8_t>((opacity + 2) / 4)};
}

// Software OpenGL would take far longer, and compile shaders to do it.
image half_of(const image& whole) {
    image half{std::max(whole.width / 2, 1), std::max(whole.height / 2, 1)};
    // Of an odd number, the one in the middle is left out, so that the two ends stay where they are.
    const auto first_source = [](int at, int count) { return 2 * at + (count % 2 == 1 && 4 * at > count); };
    const int right = whole.width > 1, below = whole.height > 1 ? whole.width : 0;
    for (int y = 0; y < half.height; ++y) {
        const pixel* row = &whole.at(0, first_source(y, whole.height));
        for (int x = 0; x < half.width; ++x) {
            const pixel* corner = row + first_source(x, whole.width);
            half.at(x, y) = mean_of(corner[0], corner[right], corner[below], corner[below + right]);
        }
    }
    return half;
}

// Thread-safe: it reads only the asset.
picture_levels decoded_levels(const std::string& name, int halved_over) {
    std::optional<image> picture = decode_owned_asset<image>(name);
    picture_levels levels;
    if (picture) {
        levels.push_back(std::move(*picture));
    } else {
        levels.push_back(white_dot);
    }
    picture.reset();
    if (levels[0].width * levels[0].height > halved_over) levels[0] = half_of(levels[0]);
    while (levels.back().width > 1 || levels.back().height > 1) levels.push_back(half_of(levels.back()));
    return levels;
}

}  // namespace

int64_t upload_some_levels(texture_data::upload_on_its_way& upload, int64_t pixels) {
    int64_t sent = 0;
    for (; upload.level < upload.levels.size() && sent < pixels; ++upload.level, upload.row = 0) {
        image& level = upload.levels[upload.level];
        const int width = std::max(level.width, 1);
        const int rows = static_cast<int>(std::clamp<int64_t>((pixels - sent) / width, 1, level.height - upload.row));
        upload_rows(level, static_cast<int>(upload.level), upload.row, upload.row + rows);
        sent += static_cast<int64_t>(rows) * width;
        upload.row += rows;
        if (upload.row < level.height) break;
        // Given back at once, as the texture fills: a district's atlas of drawings held its 25 MiB of levels twice.
        level = image{};
    }
    return sent;
}

void upload_asset(texture_data& data, bool halved) {
    // Its size is known only once it is decoded, and a large one is halved there.
    std::optional<asset<image>> decoded_ahead = take_preloaded_asset<image>(data.shown);
    asset<image> picture = decoded_ahead ? *decoded_ahead : decode_asset<image>(data.shown);
    ++figures.pictures_first_drawn;
    if (!picture) picture = std::make_shared<const image>(white_dot);
    data.size = {picture->width, picture->height};
    if (picture->pixels.size() > huge_picture) return_freed_memory();
    const auto halve = [&] { picture = std::make_shared<const image>(half_of(*picture)); };
    if (halved && data.is_large()) halve();
    data.uploaded_size = {picture->width, picture->height};
    const auto levels =
        static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(picture->width, picture->height))));
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, picture->width, picture->height);
    for (int level = 0; level < levels; ++level, halve()) upload_rows(*picture, level, 0, picture->height);
    data.has_mipmaps = true;
}

std::future<picture_levels> decode_in_background(std::string name, int halved_over) {
    // One at a time, on one thread while there are any: a crowd that walks across a change of size would otherwise
    // decode a dozen whole pictures at once, each thread into memory of its own that the process keeps.
    struct wanted {
        std::string name;
        int halved_over;
        std::promise<picture_levels> levels;
    };
    static std::mutex guard;
    static std::deque<wanted> queue;
    static bool draining = false;
    std::future<picture_levels> levels;
    const std::scoped_lock adding{guard};
    levels = queue.emplace_back(std::move(name), halved_over).levels.get_future();
    if (std::exchange(draining, true)) return levels;
    asset_folder();  // lists the files, which the other thread must find done
    detail::keep_working(std::async(std::launch::async, [] {
        std::unique_lock taking{guard};
        while (!queue.empty()) {
            wanted next = std::move(queue.front());
            queue.pop_front();
            taking.unlock();
            next.levels.set_value(decoded_levels(next.name, next.halved_over));
            taking.lock();
        }
        draining = false;
    }));
    return levels;
}

void upload_changes(texture_data& data) {
    const int first = std::exchange(data.stale_first_row, 0), end = std::exchange(data.stale_end_row, 0);
    data.has_mipmaps = false;
    if (data.uploaded_size == data.size && !data.picture.empty()) return upload_rows(data.picture, 0, first, end);
    const image& picture = data.picture.empty() ? white_dot : data.picture;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    upload_rows(picture, 0, 0, picture.height);
    data.uploaded_size = data.size;
}

}  // namespace talvik::gl
