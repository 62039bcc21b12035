#pragma once

#include "hud/cs_message.h"

namespace talvik {

// Moves the banner: its ribbon crosses the screen from the left and its text from the right, easing to a near stop in
// the middle. A standing banner stays there until the screens are restored.
class cs_announce : public component {
public:
    void f_activate(cs_message::banner kind);
    void on_frame() override;

    object gui_img;
    object gui_text;

private:
    enum class motion { still, entering, leaving };

    void place(float x);

    motion action_step = motion::still;
    float ribbon_x = 0;
};

}  // namespace talvik
