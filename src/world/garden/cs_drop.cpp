#include "world/garden/cs_drop.h"

#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/declare.h"
#include "platform/scene/time.h"
#include "state/cs_main.h"
#include "world/cs_action.h"

namespace talvik {

TALVIK_COMPONENT(cs_drop) {
    FIELDS(kind, chance);
}

namespace {

constexpr float heard_from = 0.5f;  // m/s of landing; a drop that rolls on makes no more sound

// The pick-up is a child of the drop, which is what it gives.
void set_pick_up(object thing, bool usable) {
    for (const object child : thing.children()) {
        if (child.get<cs_action>()) child.set_active(usable);
    }
}

void set_shown(object thing, bool shown) {
    for (const auto& renderer : thing.get_all_in_children<mesh_renderer>()) renderer->enabled = shown;
}

}  // namespace

void cs_drop::on_create() {
    if (kind == "shell") return f_shell();
    // Until it falls, it hangs unseen where it grows.
    marker = self().find_deep("obj_ico");
    if (marker) marker_lift = marker.position().y - self().position().y;
    set_shown(self(), false);
    if (const auto body = self().get<rigid_body>()) body->set_kinematic(true);
    set_pick_up(self(), false);
    start(f_drop());
}

bool cs_drop::finds_left() {
    return cs_main::player.limits[daily::special_pickups] < cs_main::daily_special_finds;
}

void cs_drop::f_shell() {
    const std::vector<object> shells = self().children();
    if (shells.empty()) return;
    for (const object shell : shells) shell.set_active(false);
    const object chosen = random_pick(shells);
    if (finds_left() && random_int(0, 2) == 0) chosen.set_active(true);
}

routine cs_drop::f_drop() {
    co_await seconds(static_cast<float>(random_int(earliest, latest)));
    if (finds_left() && random_int(0, chance) == 0 && self().get<rigid_body>()) show_and_fall();
}

void cs_drop::show_and_fall() {
    set_shown(self(), true);
    self().get<rigid_body>()->set_kinematic(false);
    set_pick_up(self(), true);
    falling = true;
}

// The bubble rides on the pick-up, which rolls with the drop: left alone it would swing round under the ground.
void cs_drop::on_after_animation() {
    if (marker && marker.active()) marker.set_position(self().position() + world_up * marker_lift);
}

void cs_drop::on_contact(const contact& touch) {
    if (!std::exchange(falling, false) || length(touch.relative_velocity) < heard_from) return;
    if (const auto thud = self().get<audio_source>()) thud->play();
}

}  // namespace talvik
