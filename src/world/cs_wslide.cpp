/*
 * Ends a ride when the player, still a child of the seat, enters the trigger: the seat tells a
 * swim ring from a coaster, and anything else is ignored. Both get the follow camera, while a ring
 * also loses its splash sound and is slowed by a delayed routine.
 */
#include "world/cs_wslide.h"

#include "avatar/character/seats.h"
#include "avatar/shortcuts.h"
#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/declare.h"
#include "state/cs_main.h"
#include "state/interface.h"

namespace talvik {

TALVIK_COMPONENT(cs_wslide) {}

void cs_wslide::on_trigger_enter(object other) {
    constexpr int slide_score = 2, coaster_score = 3;  // intimacy
    if (other.name() != "obj_player") return;
    const object seat = other.parent();
    const bool sliding = is_swim_ring(seat);
    if (!sliding && kind_of(seat) != seat_kind::coaster) return;

    frame_camera(camera_mode::follow);
    if (sliding) {
        if (const auto rush = seat.parent().child("ps_splash").get<audio_source>()) rush->stop();
        start(f_swimring_enable(seat));
    }
    // The ride counts as shared if the seat also holds obj_chara or pf_pillow: 2 for the slide, 3
    // for the coaster.
    if (seat.child("obj_chara") || seat.child("pf_pillow")) ui().count("ride", sliding ? slide_score : coaster_score);
}

// The ring skims on for a moment, and then comes to rest.
routine cs_wslide::f_swimring_enable(object seat) {
    constexpr float water_drag = 3;  // 1/s
    co_await seconds(1);
    if (const auto volume = seat.get<sphere_collider>()) volume->enabled = true;
    if (const auto ring = seat.parent().get<rigid_body>()) ring->drag = ring->angular_drag = water_drag;
}

}  // namespace talvik
