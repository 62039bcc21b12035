// Where a frame's time goes, for a benchmark that asks: each part of the frame says when it begins, which ends the part
// before. Unless a benchmark listens, that costs the reading of one pointer.
#pragma once

#include <string_view>

namespace talvik {

inline void (*frame_part_listener)(std::string_view part, std::string_view of) = nullptr;

inline void frame_part(std::string_view part, std::string_view of = {}) {
    if (frame_part_listener) [[unlikely]]
        frame_part_listener(part, of);
}

}  // namespace talvik
