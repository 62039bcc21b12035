#include "world/cs_balloon.h"

#include "platform/physics/rigid_body.h"
#include "platform/scene/declare.h"

namespace talvik {

TALVIK_COMPONENT(cs_balloon) {
    FIELDS(obj_handle);
}

// Its routine ends when it is switched off, so it starts again each time it is switched on.
void cs_balloon::on_enable() {
    start(f_keep_near());
}

routine cs_balloon::f_keep_near() {
    for (;;) {
        co_await seconds(every);
        if (!obj_handle || glm::distance(self().position(), obj_handle.position()) <= leash) continue;
        self().set_position(obj_handle.position() + vec3{0, above, 0});
        // Else it would fly on from where it was put.
        if (const auto body = sibling<rigid_body>()) body->set_velocity(vec3{0});
    }
}

}  // namespace talvik
