#pragma once

#include <string>

#include "platform/scene/component.h"

namespace talvik {

// Tools for making trailers and checking translations. Its keys work only while `cs_main::debug` is set, which the
// game itself never does. Pictures go to the working folder.
class cs_gui_dev : public component {
public:
    void on_frame() override;
    void on_step() override;

    void f_screenshot_gui();
    // Without the interface, in 4K.
    routine f_screenshot();
    // Shows the next caption over the screen.
    void f_white_begin();
    routine f_360_canvas();
    routine f_time_counter();
    // How complete each language is, counted from the texts.
    static std::string language_figures();

    object gui_white, gui_white_text;  // the caption's card and its words

private:
    enum class caption_step { fading_in, holding, fading_out };

    routine f_white_wait();

    caption_step gui_white_step = caption_step::fading_out;
    float gui_white_alpha = 0;
    float gui_white_scale = 10;
};

}  // namespace talvik
