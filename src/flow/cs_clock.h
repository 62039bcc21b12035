#pragma once

#include "platform/scene/component.h"

namespace talvik {

// A wall clock that shows the game's time. Its hands are the children "obj_arrow_hour" and "obj_arrow_minute".
class cs_clock : public component {
public:
    void on_enable() override { start(f_arrow_update()); }
    void f_arrow_rotate() const;

private:
    routine f_arrow_update();
};

}  // namespace talvik
