// Pictures on their way into the bound texture. There, colours are multiplied by their opacity, so that edges filter
// cleanly.
#pragma once

#include "platform/render/texture_data.h"

namespace talvik::gl {

// With all its mipmaps, or with `halved` only those.
void upload_asset(texture_data& data, bool halved);
// The same in two steps: the picture and its mipmaps are decoded on another thread, and uploaded when they are
// ready, so that a picture seen from close by for the first time, or put back to half its size, stops nothing.
// Halved when it has more than `halved_over` pixels.
std::future<picture_levels> decode_in_background(std::string name, int halved_over);
// Of those, into the bound texture, the rows that follow those uploaded before, up to about `pixels`, giving back each
// level once it is in; how many pixels it uploaded.
int64_t upload_some_levels(texture_data::upload_on_its_way& upload, int64_t pixels);
// Of a picture that was made in code.
void upload_changes(texture_data& data);

}  // namespace talvik::gl
