#pragma once

#include <algorithm>
#include <cmath>

#include "platform/scene/time.h"

namespace talvik {

// Turns real time into whole frames. A slow machine gets several frames for one picture, and a fast screen gets none
// until the next is due.
class frame_pacer {
public:
    static constexpr int most_frames = 8;  // for one picture; a longer stall is dropped, so that it never snowballs

    // `elapsed` is the real time since the last call, in seconds.
    int frames_due(double elapsed) {
        owed_ = std::min(owed_ + elapsed / frame_time, double{most_frames});
        // Borrowing a little keeps a jittery 60 Hz screen at one frame a picture, instead of none and then two.
        const int frames = static_cast<int>(std::floor(owed_ + slack));
        owed_ -= frames;
        return frames;
    }

    double seconds_to_next_frame() const { return std::max(0.0, (1 - owed_) * frame_time); }

private:
    static constexpr double slack = 0.25;  // frames

    double owed_ = 0;  // frames
};

}  // namespace talvik
