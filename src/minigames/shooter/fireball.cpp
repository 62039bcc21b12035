#include "minigames/shooter/cs_wg.h"
#include "platform/physics/queries.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/declare.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

// It bursts on walls and floors, not on whatever moves.
constexpr query_filter walls{.triggers = false, .bodies = false};

void burst(object fireball) {
    const object explosion = fireball.child("ps_expl");
    explosion.set_parent({});
    explosion.set_active(true);
    fireball.destroy();
}

}  // namespace

TALVIK_COMPONENT(cs_fireball) {}

TALVIK_COMPONENT(cs_burst) {
    FIELDS(lifetime);
}

void cs_fireball::on_start() {
    self().destroy_after(lifetime);
}

// Older fireballs once hung where their thrower had last moved them, and outlived the game.
void cs_fireball::on_frame() {
    if (cs_main::vr != event_game::shooter) return self().destroy();
    const float travel = speed * frame_time;
    if (raycast(self().position(), self().forward(), travel, walls)) return burst(self());
    self().move(self().forward() * travel);
}

void cs_burst::on_enable() {
    self().destroy_after(lifetime);
}

bool magic_touches(vec3 middle, float reach) {
    bool touched = false;
    for (const object magic : find_all_named("obj_wand_magic")) {
        const auto effect = magic.get<particle_emitter>();
        if (!effect) continue;
        for (particle& flying : effect->particles()) {
            const vec3 at = effect->local ? magic.to_world(flying.position) : flying.position;
            if (distance(at, middle) > reach || flying.age >= flying.lifetime) continue;
            flying.age = flying.lifetime;  // spent on what it met
            touched = true;
        }
    }
    return touched;
}

}  // namespace talvik
