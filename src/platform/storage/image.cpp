/*
 * Turns PNG bytes into a list of four-byte pixels and back, and scales and combines such pictures.
 * Decoding reads the header first and checks the size it gives before any pixels are unpacked. The
 * library works directly on the pixel list, so a pixel must stay four bytes in the order red,
 * green, blue, opacity.
 */
#include "platform/storage/image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/core/json.h"

namespace talvik {
namespace {

constexpr int channels = 4;
constexpr int alpha_channel = 3;
constexpr int longest_side = 8192;  // px; a damaged header must not ask for gigabytes

}  // namespace

// The list is sized from the clamped members, not from the parameters of the same name: a width of
// -5 gives 0 pixels. This relies on both sides being declared before the list.
image::image(int width, int height, pixel fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<size_t>(this->width) * this->height, fill) {}

image image::decode(std::string_view png) {
    const auto* bytes = reinterpret_cast<const stbi_uc*>(png.data());
    const auto size = static_cast<int>(png.size());
    int width = 0, height = 0;
    // The library reads other formats too, so the signature is what limits this to PNG.
    if (!png.starts_with("\x89PNG") || !stbi_info_from_memory(bytes, size, &width, &height, nullptr)) {
        throw data_error("not a PNG picture");
    }
    if (std::max(width, height) > longest_side) throw data_error("the picture is too large");
    // Four channels are asked for whatever the file has, so that the copy below fills each pixel.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded{
        stbi_load_from_memory(bytes, size, &width, &height, nullptr, channels), stbi_image_free};
    if (!decoded) throw data_error("the picture is damaged");
    image result{width, height};
    std::memcpy(result.pixels.data(), decoded.get(), result.pixels.size() * channels);
    return result;
}

std::pair<int, int> image::measure(std::string_view png) {
    int width = 0, height = 0;
    if (!png.starts_with("\x89PNG") || !stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(png.data()),
                                                              static_cast<int>(png.size()), &width, &height, nullptr)) {
        return {0, 0};
    }
    return {width, height};
}

std::string image::to_png() const {
    std::string png;
    const auto append = [](void* target, void* bytes, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), size);
    };
    if (empty()) return png;
    // One pixel that is not fully opaque keeps the fourth channel for all; otherwise three bytes a
    // pixel are enough.
    if (std::ranges::any_of(pixels, [](pixel each) { return each.a < 255; })) {
        stbi_write_png_to_func(append, &png, width, height, channels, pixels.data(), 0);
        return png;
    }
    std::vector<std::array<uint8_t, 3>> opaque;
    opaque.reserve(pixels.size());
    for (const pixel each : pixels) opaque.push_back({each.r, each.g, each.b});
    stbi_write_png_to_func(append, &png, width, height, 3, opaque.data(), 0);
    return png;
}

image image::resized(int new_width, int new_height) const {
    image result{new_width, new_height};
    if (empty() || result.empty()) return result;
    // Colors are blended in linear light and weighted by opacity, so that invisible pixels do not
    // tint their neighbors.
    stbir_resize_uint8_srgb(&pixels.front().r, width, height, 0, &result.pixels.front().r, new_width, new_height, 0,
                            channels, alpha_channel, 0);
    return result;
}

void image::paste(const image& source, int left, int top) {
    // With left = -1 and a source 4 wide, x runs from 0 to 2 and takes the source's columns 1 to
    // 3. Opacity is copied, not blended.
    for (int y = std::max(top, 0); y < std::min(top + source.height, height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + source.width, width); ++x) {
            at(x, y) = source.at(x - left, y - top);
        }
    }
}

}  // namespace talvik
