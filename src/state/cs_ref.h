#pragma once

#include "platform/scene/component.h"

namespace talvik {

struct gstats;

// Marks a body as one of `cs_main::girls`, whose record then dresses and names it.
class cs_ref : public component {
public:
    // Null for a body without a marker.
    static gstats* record_of(object body);

    int ref_id = 0;
};

}  // namespace talvik
