// Where a frame's time goes, for a benchmark that asks: each part of the frame says when it begins, which ends the part
// before. Unless a benchmark listens, that costs the reading of one pointer.
#pragma once

#include <cstddef>
#include <string_view>

namespace talvik {

inline void (*frame_part_listener)(std::string_view part, std::string_view of) = nullptr;

inline void frame_part(std::string_view part, std::string_view of = {}) {
    if (frame_part_listener) [[unlikely]]
        frame_part_listener(part, of);
}

// How many callbacks a part of the frame made, told once a part has made them: every call reads a component's line
// and its code, which the picture has pushed out since the last frame.
inline void (*frame_calls_listener)(std::string_view part, std::string_view of, size_t calls) = nullptr;

inline void frame_calls(std::string_view part, std::string_view of, size_t calls) {
    if (frame_calls_listener) [[unlikely]]
        frame_calls_listener(part, of, calls);
}

}  // namespace talvik
