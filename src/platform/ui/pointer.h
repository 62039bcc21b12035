// The mouse and the fingers on the interface. A pointer is over the topmost graphic that blocks it; a press there
// never reaches the world.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/object.h"

namespace talvik {

struct pointer_event {
    int pointer_id = 0;
    vec2 position{0};  // pixels from the screen's bottom left corner
    vec2 delta{0};     // pixels, in this frame
    object over;       // what is under the pointer now
};

// For components that react to the pointer. A press bubbles up to the nearest object with an enabled listener, which
// then gets the drags and the release, wherever they happen. Enter and exit go to the object under the pointer and
// all its ancestors, also during a drag. A finger enters before its press and exits after its release.
class pointer_listener {
public:
    virtual ~pointer_listener() = default;

    virtual void on_pointer_enter(const pointer_event&) {}
    virtual void on_pointer_exit(const pointer_event&) {}
    virtual void on_pointer_down(const pointer_event&) {}
    // In each frame in which the pressed pointer has moved.
    virtual void on_pointer_drag(const pointer_event&) {}
    virtual void on_pointer_up(const pointer_event&) {}
    // After the release, if that was still over the pressed object.
    virtual void on_pointer_click(const pointer_event&) {}
};

// The object whose graphic blocks the pointer at this pixel, if any.
object control_at(vec2 pixels);
// Whether the mouse, or the oldest finger, is over the interface.
bool pointer_over_interface();

}  // namespace talvik
