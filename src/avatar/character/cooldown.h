#pragma once

#include "platform/core/math.h"
#include "platform/scene/time.h"

namespace talvik {

// Blocks something for a while. Unlike a routine, it also runs out while its owner is inactive.
class cooldown {
public:
    void start(float duration) { last_frame_ = frame_count() + round_to_int(duration / frame_time); }
    bool running() const { return frame_count() < last_frame_; }

private:
    int64_t last_frame_ = 0;
};

}  // namespace talvik
