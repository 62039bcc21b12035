#pragma once

#include "platform/scene/component.h"

namespace talvik {

// The choice before a kiss with her: a biscuit stick from the bag, or a plain kiss once she is close enough. It sits on
// the chooser's panel, whose buttons call it.
class cs_kiss_chooser : public component {
public:
    // Opens the choice, with the stick picked if the bag has one.
    static void f_gui_pocky();
    static void f_gui_pocky1();
    static void f_gui_pocky2();
    // Begins the kiss with what was chosen, or without a choice for the pillow and the practice.
    static void f_gui_kiss();

    static inline object gui_pocky;  // its panel
};

}  // namespace talvik
