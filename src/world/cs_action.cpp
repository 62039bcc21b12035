#include "world/cs_action.h"

#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/declare.h"
#include "state/activity.h"
#include "state/cs_main.h"

namespace talvik {

TALVIK_COMPONENT(cs_action) {
    FIELDS(action, obtain, message, stamina, obtain_infinite, obj_ico, parent_obj);
    SHARED(interact_spot, date_spot);
}

void cs_action::on_create() {
    if (const object icon = self().child("obj_ico")) obj_ico = icon;
}

void cs_action::on_frame() {
    constexpr float curtain_speed = 5;  // 1/s
    if (std::abs(cweight - cweight_target) > 0.1f) {
        cweight = lerp(cweight, cweight_target, frame_time * curtain_speed);
        draw_curtain();
    }
    constexpr float full_size_from = 3;  // m; any nearer and a bubble would swell over the picture
    const auto view = obj_ico ? camera::main() : nullptr;
    if (!view) return;
    const vec3 lens = view->self().position();
    obj_ico.look_at(lens);
    // While a screen or the night's card holds the input nothing can be used, and a marker would stand in the picture
    // for nothing, as between the panels of an item screen.
    const float size = !input_is_free(cs_main::gui_state)
                           ? 0
                           : std::clamp(distance(lens, obj_ico.position()) / full_size_from, 0.05f, 1.0f);
    obj_ico.set_local_scale(vec3{size});
}

void cs_action::f_activate() {
    set_usable(true);
}

void cs_action::f_deactivate() {
    set_usable(false);
}

bool cs_action::usable() const {
    const auto volume = sibling<box_collider>();
    return volume && volume->enabled;
}

void cs_action::set_usable(bool usable) {
    const auto volume = sibling<box_collider>();
    if (!volume) return;
    volume->enabled = usable;
    obj_ico.set_active(usable);
}

void cs_action::f_destroy() {
    if (!obtain_infinite) self().parent().destroy();
}

void cs_action::f_curtains(int closure) {
    cweight_target = static_cast<float>(std::clamp(closure, 0, 100));
}

void cs_action::f_curtains_start(int closure) {
    f_curtains(closure);
    cweight = cweight_target;
    draw_curtain();
}

void cs_action::draw_curtain() {
    if (const auto cloth = self().parent().get<mesh_renderer>()) cloth->set_morph_weight(0, cweight);
}

}  // namespace talvik
