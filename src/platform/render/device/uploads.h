// Pictures on their way into the bound texture. There, colours are multiplied by their opacity, so that edges filter
// cleanly.
#pragma once

#include "platform/render/texture_data.h"

namespace talvik::gl {

// With all its mipmaps, or with `halved` only those.
void upload_asset(texture_data& data, bool halved);
// Of a picture that was made in code.
void upload_changes(texture_data& data);

}  // namespace talvik::gl
