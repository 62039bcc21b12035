#pragma once

#include "platform/scene/component.h"

namespace talvik {

// Decides where the companion goes.
class cs_behavior : public component {
public:
    void f_check_apartment();
    void f_navmesh_enable();
    void f_navmesh_enable_delay();
};

}  // namespace talvik
