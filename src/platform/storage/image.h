#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvik {

struct pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const pixel&) const = default;
};

// A picture in memory: sRGB with straight opacity, top row first.
struct image {
    static constexpr std::string_view ending = ".png";
    // A photo of 1280 x 720 takes under 4 MiB even unpacked; a larger file is damaged or planted.
    static constexpr size_t largest_file = size_t{16} << 20;  // bytes
    // Throws `data_error`.
    static image decode(std::string_view png);
    // Width and height from the file's header alone, {0, 0} if it is not a PNG: cheaper than decoding to ask.
    static std::pair<int, int> measure(std::string_view png);

    image() = default;
    image(int width, int height, pixel fill = {});

    std::string to_png() const;
    image resized(int new_width, int new_height) const;
    // Copies `source` with its top left corner at (left, top); what falls outside is cut off.
    void paste(const image& source, int left, int top);

    bool empty() const { return pixels.empty(); }
    pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const pixel& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<pixel> pixels;
};

}  // namespace talvik
