#pragma once

#include "platform/scene/binding.h"
#include "platform/scene/component.h"
#include "platform/storage/assets.h"
#include "platform/ui/pointer.h"
#include "platform/ui/theme.h"

namespace talvik {

// Makes an object a button. Its graphics, and those below it, swell under the pointer and sink when pressed. Each
// finger can hold a button of its own.
class ui_button : public component, public pointer_listener {
public:
    bool held() const { return presses_ > 0; }
    // How it is drawn at the moment, as factors.
    float swell() const;
    float brightness() const;

    binding on_click;
    binding on_press;                    // at once, for game controls
    binding on_release;                  // also when the pointer has slid off, or the button is hidden while held
    asset_name sound = "sfx/sfx_click";  // of a click; "" for none
    bool interactable = true;            // when false it is dimmed, and still blocks the pointer
    float feedback = 1;                  // how strongly it shows hover and press; 0 for a backdrop

private:
    void on_frame() override;
    void on_disable() override;
    void on_pointer_enter(const pointer_event&) override;
    void on_pointer_exit(const pointer_event&) override;
    void on_pointer_down(const pointer_event&) override;
    void on_pointer_up(const pointer_event&) override;
    void on_pointer_click(const pointer_event&) override;

    int hovers_ = 0;
    int presses_ = 0;
    float lift_ = 0;  // eases between -1 pressed, 0 at rest and 1 under the pointer
};

// The on-screen stick. While a finger drags it, it drives the axes "Horizontal" and "Vertical".
class ui_stick : public component, public pointer_listener {
public:
    object knob;
    float reach = 110;  // canvas units from the centre to full deflection

private:
    void on_disable() override;
    void on_pointer_down(const pointer_event& event) override;
    void on_pointer_drag(const pointer_event& event) override;
    void on_pointer_up(const pointer_event&) override;
    void deflect(vec2 deflection);
};

}  // namespace talvik
