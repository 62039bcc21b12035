#pragma once

#include <string>

#include "platform/scene/binding.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"

namespace talvik {

// Lets the player edit the `ui_text` of the same object, which shows tags literally. A click gives it the keyboard;
// return, escape or a press elsewhere gives that back to the game.
class ui_input_field : public ui_graphic, public pointer_listener {
public:
    const std::string& text() const;
    // Calls neither binding.
    void set_text(std::string_view text);
    void focus();
    void end_edit();
    bool focused() const;

    void paint(ui_painter& painter, const ui_box& box) const override;
    int paint_order() const override { return 2; }

    int max_length = 0;  // characters; 0 for no limit
    bool multiline = false;
    object placeholder;  // shown while the field is empty and idle
    binding on_change;
    binding on_end_edit;

private:
    void on_create() override;
    void on_frame() override;
    void on_disable() override;
    void on_pointer_down(const pointer_event& event) override;
    void type_in(std::string_view typed, std::string_view key);
    void press_key(std::string_view key, std::u32string& characters);
    void insert(std::string_view typed, std::u32string& characters);

    int caret_ = 0;       // characters before it
    float moved_at_ = 0;  // s; the caret blinks from here
};

}  // namespace talvik
