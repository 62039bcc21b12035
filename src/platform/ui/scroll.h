#pragma once

#include "platform/ui/graphic.h"

namespace talvik {

// A window on content that is taller than itself, moved by the wheel or by dragging. The content is its first child,
// anchored at the top: usually a column or grid that fits its own height. It masks, and draws its bar in its tint.
class ui_scroll : public ui_graphic {
public:
    // Units from the top, clamped to the content.
    float offset() const { return offset_; }
    void scroll_to(float offset);
    // Just far enough to show something inside it.
    void reveal(object control);
    // How far it can scroll.
    float range() const;
    // Follows a pointer that has moved up by this many units, and coasts when the calls end.
    void drag(float distance);

    void paint(ui_painter& painter, const ui_box& box) const override;

private:
    void on_frame() override;

    float offset_ = 0;
    float speed_ = 0;  // units a frame
    bool dragged_ = false;
};

}  // namespace talvik
