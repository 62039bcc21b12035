#pragma once

#include <future>

#include "platform/render/device/context.h"
#include "platform/render/texture.h"

namespace talvik {

// A picture at its size, and then each of its mipmaps.
using picture_levels = std::vector<image>;

// What the copies of a `texture` share.
struct texture_data {
    void mark_stale(int first_row, int end_row);
    bool is_large() const { return size.x * size.y > halved_over; }

    std::string name;                // of an asset, which is decoded when it is needed and not kept
    std::string shown;               // the asset decoded for it: its form for the language, where it has one
    image picture;                   // of any other
    ivec2 size{0};                   // 0 until known
    int halved_over = never_halved;  // the least of the sizes that it was drawn small with

    gl::name uploaded;
    ivec2 uploaded_size{0};
    int stale_first_row = 0;
    int stale_end_row = 0;
    int64_t changes = 0;             // of its pixels, so that what was drawn with it is known to be out of date
    int64_t last_wanted_whole = -1;  // in `pictures_drawn`
    int64_t last_drawn = -1;         // at either size
    bool has_mipmaps = false;
    int plain = -1;     // 1 for a small asset of one opaque colour, which a surface takes as a tint; -1 until known
    vec3 plain_colour;  // 0..1, as sampled
    // The picture at its other size, on its way, while the one uploaded is still drawn: decoded on another thread,
    // and then uploaded a few rows a picture into a texture of its own, which replaces the one drawn once it is whole.
    std::future<picture_levels> resizing;
    struct upload_on_its_way {
        gl::name texture;
        ivec2 size{0};
        picture_levels levels;  // each given back once it is in
        size_t level = 0;
        int row = 0;
    } incoming;
};

// Gives back every uploaded asset's picture, which is uploaded again when next drawn.
void release_every_picture();

}  // namespace talvik
