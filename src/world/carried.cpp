/*
 * Parents loose bodies to a moving ride and releases them again; both calls do nothing unless
 * loose_body finds a non-kinematic body.
 */
#include "world/carried.h"

#include "platform/physics/rigid_body.h"

namespace talvik {
namespace {

ref<rigid_body> loose_body(object thing) {
    const auto body = thing.get<rigid_body>();
    return body && !body->kinematic() ? body : ref<rigid_body>{};
}

}  // namespace

void board(object rider, object ride) {
    const auto body = loose_body(rider);
    if (!body) return;
    body->interpolate = false;
    rider.set_parent(ride);
}

void alight(object rider, object ride) {
    const auto body = loose_body(rider);
    if (!body) return;
    // Restored even when another parent holds the rider by now; only the unparenting depends on
    // the ride.
    body->interpolate = true;
    if (rider.parent() == ride) rider.set_parent({});
}

}  // namespace talvik
