#pragma once

#include "platform/scene/component.h"

namespace talvik {

// The phone and its camera.
class cs_phone : public component {
public:
    void f_appear();
    void f_phone_reset();
    void f_pcamera_disable();
    void f_camera_btn();
    static void f_quit_btn();
};

}  // namespace talvik
