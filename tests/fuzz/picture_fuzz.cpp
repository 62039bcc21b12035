// A picture in the player's folder: a photo, a slot's preview or the portrait.
#include <cstdint>
#include <cstdlib>

#include "platform/core/codec.h"
#include "platform/storage/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace talvik;
    constexpr int longest_side = 8192;          // px, as the decoder allows
    constexpr size_t most_rewritten = 1 << 20;  // pixels; larger ones take too long to encode again
    image picture;
    try {
        picture = image::decode({reinterpret_cast<const char*>(data), size});
    } catch (const data_error&) {
        return 0;
    }
    const bool in_bounds = picture.width > 0 && picture.height > 0 && picture.width <= longest_side &&
                           picture.height <= longest_side &&
                           picture.pixels.size() == static_cast<size_t>(picture.width) * picture.height;
    if (!in_bounds) std::abort();
    if (picture.pixels.size() <= most_rewritten && image::decode(picture.to_png()).pixels != picture.pixels) {
        std::abort();
    }
    return 0;
}
