#pragma once

#include <string>

#include "platform/scene/component.h"

namespace talvik {

// The activity that a seat offers: a bubble that shows while the player sits there. A tap on it, or the use key,
// proposes the activity or says why not. Its cost is the `stamina` of a `cs_action` on the same object.
class cs_trigger_menu : public component {
public:
    void on_start() override;
    void on_frame() override;
    void f_trigger_action();

    std::string action;     // "date", "rc", "wslide", "kanji", or an activity's offer
    bool first_run = true;  // it has yet to hide itself
};

}  // namespace talvik
