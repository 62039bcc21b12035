#pragma once

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace talvik {

// A balloon on a string, free to bob and be knocked about: whenever it has drifted too far from what it is tied to, it
// is put back above it, so that it can never float away for good.
class cs_balloon : public component {
public:
    static constexpr float every = 2;  // s between looks
    static constexpr float leash = 2;  // m from the handle that it may drift
    static constexpr float above = 1;  // m over the handle, where it is put back

    object obj_handle;

private:
    void on_enable() override;
    routine f_keep_near();
};

}  // namespace talvik
