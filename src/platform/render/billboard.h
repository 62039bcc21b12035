#pragma once

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace talvik {

// Turns its object the way the main camera is turned, so that text and pictures below it face the player. It may show
// a picture of its own, unlit and centred on the object.
class billboard : public component {
public:
    void on_after_animation() override;

    bool upright = false;  // turns about the vertical only
    texture picture;
    vec2 size{1};  // m
    color tint;
    bool additive = false;
    bool on_top = false;  // shows through whatever stands before it
};

}  // namespace talvik
