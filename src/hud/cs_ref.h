#pragma once

#include "platform/scene/component.h"

namespace talvik {

// Marks a body as one of `cs_main::girls`, whose record then dresses and names it.
class cs_ref : public component {
public:
    int ref_id = 0;
};

}  // namespace talvik
