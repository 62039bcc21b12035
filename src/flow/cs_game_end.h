#pragma once

#include "platform/scene/component.h"

namespace talvik {

// The rubber stamp that comes down on a notice of expulsion or eviction.
class cs_game_end : public component {
public:
    static constexpr int landing_steps = 20;

    // It lands over `count` physics steps; with 0 it stays away.
    void f_reset(int count);
    void on_step() override;

    object gui_stamp;

private:
    void show_progress(float landed) const;

    int counter = 0;
};

}  // namespace talvik
