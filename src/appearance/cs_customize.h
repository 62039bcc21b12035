#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace talvik {

// One body's hair, eyes, height and expression.
class cs_customize : public component {
public:
    void f_initialize();
    void f_body_rebuild();
    void f_emotion(std::string_view id);
    void f_reset_emotion(int counter);
    void f_talk(int length);
    void f_restore_pose();
    void f_hair_type(std::string_view id);
    void f_hair_color(std::string_view id);

    std::string hair;
    std::string hcolor;
    std::string eye_color;
    int eyes_default = 4;
    int mouth_default = 0;
    float bscale = 0;
    std::string emotion_default = "std";
    std::string emotion_state;
    std::string pose_shape;
    bool kiss_activated = false;
};

}  // namespace talvik
