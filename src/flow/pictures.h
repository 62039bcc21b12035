// The pictures in the player's data folder.
#pragma once

#include <string>
#include <string_view>

#include "platform/render/camera.h"

namespace talvik {

inline constexpr std::string_view portrait_file = "kv9m_portrait.png";
std::string preview_file(int slot);

// Empty when it is missing or cannot be decoded.
image read_picture(std::string_view file);
[[nodiscard]] bool write_picture(std::string_view file, const image& picture);

// The second camera, put where the main one is and given its field of view.
ref<camera> picture_camera();

}  // namespace talvik
