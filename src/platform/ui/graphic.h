#pragma once

#include "platform/scene/component.h"
#include "platform/ui/rect.h"
#include "platform/ui/theme.h"

namespace talvik {

class ui_painter;

// Something drawn in an object's rectangle. An object may have several: its images are drawn first, then its texts.
class ui_graphic : public component {
public:
    virtual void paint(ui_painter& painter, const ui_box& box) const = 0;
    virtual int paint_order() const { return 0; }

    ui_color tint;               // its opacity is clamped when drawn
    bool blocks_pointer = true;  // even while it is clear
};

}  // namespace talvik
