/*
 * Gives the animals their shared face, tail, voice and random points. The blinker counts physics
 * steps and swaps sibling faces, while the tail eases towards targets that its owner sets.
 */
#include "world/animals/animal_face.h"

#include "platform/audio/audio.h"
#include "platform/core/random.h"

namespace talvik {

void blinker::step(bool asleep) {
    // Counts 0 to 250 and starts over. The eyes are shut from 246 to 250 and open again at 0,
    // unless the animal sleeps.
    blink_count = blink_count + 1 < cycle ? blink_count + 1 : 0;
    if (blink_count > shut_after) {
        show(shut);
        blink_state = 1;
    } else if (blink_count < shut_after && blink_state == 1 && !asleep) {
        show(open);
        blink_state = 0;
    }
}

// Without a face it changes nothing, so a model that lacks one keeps what it shows.
void blinker::show(object face) const {
    if (!face) return;
    for (const object each : face.parent().children_view()) {
        if (each == open || each == shut || each.name().starts_with("eyes_")) each.set_active(each == face);
    }
}

void blinker::restart(object face) {
    show(face);
    // State 0 keeps step() from showing the open eyes over this face before the next blink.
    blink_state = 0;
    blink_count = 0;
}

void tail_bones::find(object model) {
    const object root = model.find_deep("rig_sq/bone_sq/bone_tail");
    bones = {root, root.child("bone_tail.001"), root.child("bone_tail.001/bone_tail.002")};
}

void tail_bones::bend_after_animation(float dt) {
    tail_x_current = lerp(tail_x_current, tail_x_target, dt * bend_ease);
    tail_z_current = lerp(tail_z_current, tail_z_target, dt * side_ease);
    for (const object bone : bones) bone.turn({bend * tail_x_current, 0, side * tail_z_current});
}

void cry(object animal, std::string_view clip) {
    auto source = animal.get<audio_source>();
    if (!source) source = animal.add<audio_source>([](audio_source& voice) { voice.spatial = true; });
    source->play_one_shot(clip);
}

vec3 random_in_ball() {
    for (;;) {
        // Points of the cube outside the ball are thrown away, which keeps the draw even; about
        // half are kept.
        const vec3 point{random_float(-1, 1), random_float(-1, 1), random_float(-1, 1)};
        if (dot(point, point) <= 1) return point;
    }
}

}  // namespace talvik
