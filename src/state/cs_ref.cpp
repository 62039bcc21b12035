/*
 * Finds the record in `cs_main::girls` that a body's marker points to, and gives null when its
 * number lies outside the array.
 */
#include "state/cs_ref.h"

#include "platform/scene/declare.h"
#include "state/cs_main.h"

namespace talvik {

TALVIK_COMPONENT(cs_ref) {
    FIELDS(ref_id);
}

gstats* cs_ref::record_of(object body) {
    const auto marker = body.get<cs_ref>();
    if (!marker || marker->ref_id < 0 || marker->ref_id >= girl_slot::count) return nullptr;
    return &cs_main::girls[static_cast<size_t>(marker->ref_id)];
}

}  // namespace talvik
