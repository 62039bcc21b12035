#pragma once

#include "platform/scene/component.h"

namespace talvik {

// The title screen and the creation of a new game.
class cs_gui_title : public component {
public:
    void f_title_menu();
    void f_achievements_hide();
    void f_achievements_close();
};

}  // namespace talvik
